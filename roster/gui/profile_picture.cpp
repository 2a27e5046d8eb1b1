#include "roster/gui/profile_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <string>

#include "assets/roster_art.h"
#include "roster/profile_files.h"

namespace zhombus {

namespace {
// An uncompressed 24-bit picture of 4096 x 4096 pixels fits in both.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr qint64 kMaxPixels = 4096LL * 4096;
}  // namespace

QPixmap LoadProfilePicture(const std::filesystem::path& file) {
    std::string bytes;
    if (ReadRegularFile(file, kMaxFileBytes + 1, &bytes) && bytes.size() <= kMaxFileBytes) {
        QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty() &&
            qint64(size.width()) * size.height() <= kMaxPixels) {
            const QImage image = reader.read();
            if (!image.isNull()) return QPixmap::fromImage(image);
        }
    }
    return PlaceholderPortrait();
}

}  // namespace zhombus
