#include "settings/gui/background_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include "settings/tiling.h"

namespace zhombus {

namespace {

// The decoder may allocate up to one 64-Mpixel picture at 32 bits a pixel, and no more.
constexpr int kAllocationLimitMb = static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024));

bool ReasonableSize(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
           size.height() <= kMaxPictureSide &&
           qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

// Opens a regular, non-empty file without blocking: the type is checked on the open descriptor,
// so nothing swapped in between a check and the open can be read.
int OpenRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

quint32 Le(const QByteArray& b, int at, int bytes) {
    quint32 v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

// Qt's BMP reader stops quietly at the end of a cut file and hands back the missing rows as
// whatever memory held, so an uncompressed bitmap must hold all the rows its header announces.
bool BitmapRowsComplete(QFile& file) {
    const QByteArray head = file.peek(30 + 4);
    if (head.size() < 26 || !head.startsWith("BM")) return true;  // not a bitmap: not ours
    const quint32 offset = Le(head, 10, 4);
    const quint32 header_size = Le(head, 14, 4);
    qint64 width, height, bits, compression = 0;
    if (header_size == 12) {  // the old OS/2 header
        width = Le(head, 18, 2), height = Le(head, 20, 2), bits = Le(head, 24, 2);
    } else if (header_size >= 40 && head.size() >= 34) {
        width = static_cast<qint32>(Le(head, 18, 4));
        height = static_cast<qint32>(Le(head, 22, 4));
        bits = Le(head, 28, 2), compression = Le(head, 30, 4);
    } else {
        return true;  // a header Qt refuses anyway
    }
    // Run-length and embedded JPEG or PNG data have no fixed size.
    if (compression != 0 && compression != 3 && compression != 6) return true;
    if (width <= 0 || width > kMaxPictureSide || bits <= 0 || bits > 64) return true;
    const qint64 rows = height < 0 ? -height : height;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return file.size() >= qint64(offset) + stride * rows;
}

}  // namespace

bool LoadBackgroundPicture(const QString& path, QImage* out) {
    if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const int limit = QImageReader::allocationLimit();
    if (limit == 0 || limit > kAllocationLimitMb)
        QImageReader::setAllocationLimit(kAllocationLimitMb);

    if (!BitmapRowsComplete(file)) return false;
    QImageReader reader(&file);
    if (!reader.canRead()) return false;
    // Formats that can't tell their size up front are checked once decoded.
    const QSize announced = reader.size();
    if (announced.isValid() && !ReasonableSize(announced)) return false;
    QImage picture = reader.read();
    if (picture.isNull() || !ReasonableSize(picture.size())) return false;
    *out = std::move(picture);
    return true;
}

void TileBackground(QPainter& surface, const QImage& tile, QSize inner_px) {
    if (!tile.isNull()) TileBackground(surface, QPixmap::fromImage(tile), inner_px);
}

void TileBackground(QPainter& surface, const QPixmap& tile, QSize inner_px) {
    if (tile.isNull()) return;
    const QSizeF tile_size = tile.deviceIndependentSize();
    const TileGrid grid =
        TileGridFor(inner_px.width(), inner_px.height(), tile_size.width(), tile_size.height());
    if (grid.rows == 0 || grid.columns == 0) return;
    // One tiled draw paints the same copies as drawing the tile at each (c * w, r * h).
    const QRectF covered(0, 0, grid.columns * tile_size.width(), grid.rows * tile_size.height());
    surface.drawTiledPixmap(covered, tile);
}

}  // namespace zhombus
