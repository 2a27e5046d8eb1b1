#include "settings/gui/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <cerrno>
#include <climits>
#include <string>

#include "settings/picture_checks.h"

namespace zhombus {

namespace {

// Formats whose decoders were seen to refuse a cut file or to fill in what it lacked. XBM
// hands back missing rows as whatever memory held, and formats from plugins that may or may
// not be installed are untried.
const QByteArrayList kTakenFormats = {"bmp", "jpeg", "gif", "png", "ico",
                                      "cur", "pbm",  "pgm", "ppm", "xpm"};

constexpr int kAllocationLimitMb = static_cast<int>(kMaxPictureBytes >> 20);

bool WithinLimits(QSize size) {
    return PictureSizeWithinLimits(size.width(), size.height());
}

// Reads up to `bytes` bytes at `offset` without moving the file position the decoder uses.
std::string ReadAt(int fd, std::uint64_t offset, std::uint64_t bytes) {
    std::string out(static_cast<std::size_t>(bytes), '\0');
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n =
            ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

bool BitmapComplete(int fd, std::uint64_t file_size) {
    const auto layout = ReadBitmapLayout(ReadAt(fd, 0, 64));
    if (!layout) return true;  // not a header this check knows: the decoder judges it
    std::string pixels;
    if (layout->RunLength() && layout->pixels_at < file_size)
        pixels = ReadAt(fd, layout->pixels_at, file_size - layout->pixels_at);
    return BitmapRowsComplete(*layout, file_size, pixels);
}

// The file opened for reading without blocking; its type is checked on the open descriptor,
// so nothing swapped in between a check and the open can be read.
PictureVerdict Open(const std::filesystem::path& file, int* fd, std::uint64_t* size) {
    const std::string& name = file.native();
    if (name.empty() || name.find('\0') != std::string::npos) return PictureVerdict::kMissing;
    *fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (*fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return PictureVerdict::kMissing;
        return errno == ENXIO ? PictureVerdict::kNotAFile : PictureVerdict::kUnreadable;
    }
    struct stat st {};
    PictureVerdict verdict = PictureVerdict::kLoaded;
    if (::fstat(*fd, &st) != 0) {
        verdict = PictureVerdict::kUnreadable;
    } else if (!S_ISREG(st.st_mode)) {
        verdict = PictureVerdict::kNotAFile;
    } else if (st.st_size == 0) {
        verdict = PictureVerdict::kEmpty;
    } else if (st.st_size > kMaxPictureBytes) {
        verdict = PictureVerdict::kFileTooLarge;
    }
    if (verdict != PictureVerdict::kLoaded) {
        ::close(*fd);
        *fd = -1;
        return verdict;
    }
    ::fcntl(*fd, F_SETFL, ::fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
    *size = static_cast<std::uint64_t>(st.st_size);
    return verdict;
}

}  // namespace

PictureLoad LoadPictureFile(const std::filesystem::path& file, QImage* out) {
    int fd = -1;
    std::uint64_t file_size = 0;
    if (const PictureVerdict opened = Open(file, &fd, &file_size);
        opened != PictureVerdict::kLoaded) {
        return {opened, {}};
    }
    QFile device;
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {PictureVerdict::kUnreadable, {}};
    }
    // The decoder refuses to allocate more than any picture within the limits needs.
    QImageReader::setAllocationLimit(kAllocationLimitMb);

    QImageReader reader(&device);
    const QByteArray format = reader.format();
    if (!kTakenFormats.contains(format) || !reader.canRead())
        return {PictureVerdict::kNotAPicture, {}};
    QSize announced = reader.size();
    if (!announced.isValid() && format == "bmp") {
        // The decoder gives no size for a bitmap far over its own limit; the header still does.
        if (const auto layout = ReadBitmapLayout(ReadAt(fd, 0, 64));
            layout && layout->width <= INT_MAX && layout->rows <= INT_MAX) {
            announced = QSize(int(layout->width), int(layout->rows));
        }
    }
    if (!announced.isValid() || announced.isEmpty()) return {PictureVerdict::kDamaged, announced};
    if (!WithinLimits(announced)) return {PictureVerdict::kTooLarge, announced};
    if (format == "bmp" && !BitmapComplete(fd, file_size))
        return {PictureVerdict::kDamaged, announced};
    QImage picture = reader.read();
    if (picture.isNull()) return {PictureVerdict::kDamaged, announced};
    if (!WithinLimits(picture.size())) return {PictureVerdict::kTooLarge, picture.size()};
    *out = std::move(picture);
    return {PictureVerdict::kLoaded, announced};
}

QString PictureRefusalText(const PictureLoad& load) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    switch (load.verdict) {
        case PictureVerdict::kLoaded:
            return {};
        case PictureVerdict::kMissing:
            return QStringLiteral("файла нет");
        case PictureVerdict::kNotAFile:
            return QStringLiteral("это не файл");
        case PictureVerdict::kUnreadable:
            return QStringLiteral("файл не удаётся прочитать");
        case PictureVerdict::kEmpty:
            return QStringLiteral("файл пуст");
        case PictureVerdict::kFileTooLarge:
            return QStringLiteral("файл больше %1 МБ").arg(kMaxPictureBytes >> 20);
        case PictureVerdict::kNotAPicture:
            return QStringLiteral("это не картинка или её формат незнаком");
        case PictureVerdict::kTooLarge:
            return QStringLiteral(
                       "картинка %1 × %2 точек слишком велика: можно не больше %3 точек "
                       "по стороне и %4 точек всего")
                .arg(load.size.width())
                .arg(load.size.height())
                .arg(kMaxPictureSide)
                .arg(russian.toString(static_cast<qint64>(kMaxPicturePixels)));
        case PictureVerdict::kDamaged:
            return QStringLiteral("картинка повреждена");
    }
    return {};
}

}  // namespace zhombus
