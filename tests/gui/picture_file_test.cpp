// Portraits and backgrounds go through one gate with one set of limits: a picture just within
// them loads through both loaders, one just beyond is refused by both, and the decoder's own
// allocation limit never refuses what the stated limits allow.
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "assets/roster_art.h"
#include "roster/gui/profile_picture.h"
#include "settings/gui/background_command.h"
#include "settings/gui/picture_file.h"
#include "settings/picture_checks.h"

using namespace zhombus;

Q_DECLARE_METATYPE(zhombus::PictureVerdict)

namespace {

void PutLe(QByteArray& out, int at, quint32 v, int bytes) {
    for (int k = 0; k < bytes; ++k) out[at + k] = char((v >> (8 * k)) & 0xFF);
}

void AppendBe(QByteArray& out, quint32 v) {
    for (int k = 3; k >= 0; --k) out.append(char((v >> (8 * k)) & 0xFF));
}

// A black-and-white bitmap announcing w x h with `rows` rows of pixels behind its header.
QByteArray MonoBitmap(int w, int h, int rows) {
    const int stride = (w + 31) / 32 * 4;
    QByteArray out(62, '\0');
    out[0] = 'B', out[1] = 'M';
    PutLe(out, 2, quint32(62 + stride * rows), 4), PutLe(out, 10, 62, 4), PutLe(out, 14, 40, 4);
    PutLe(out, 18, quint32(w), 4), PutLe(out, 22, quint32(h), 4), PutLe(out, 26, 1, 2);
    PutLe(out, 28, 1, 2), PutLe(out, 46, 2, 4);
    PutLe(out, 58, 0xFFFFFF, 4);  // palette: black, white
    return out + QByteArray(qsizetype(stride) * rows, char(0x55));
}

// A JPEG of w x w, decoded at 4 bytes a pixel; `announced` is put in its frame header.
QByteArray Jpeg(int w, int announced) {
    QImage picture(w, w, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    if (frame >= 0) {
        for (int at : {5, 7}) {
            bytes[frame + at] = char(announced >> 8);
            bytes[frame + at + 1] = char(announced & 0xFF);
        }
    }
    return bytes;
}

quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    AppendBe(png, quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    png.append(body);
    AppendBe(png, Crc32(body));
}

// A black PNG of 16 bits a channel with alpha, decoded at 8 bytes a pixel: the widest there
// is. Its header announces w x h; the data holds `rows` rows.
QByteArray Png16(int w, int h, int rows) {
    QByteArray png("\x89PNG\r\n\x1A\n");
    QByteArray header;
    AppendBe(header, quint32(w));
    AppendBe(header, quint32(h));
    header.append(char(16)).append(char(6)).append(3, '\0');
    AppendChunk(png, "IHDR", header);
    {
        // Each row: filter byte 0 and zero samples. qCompress puts a length before the stream.
        const QByteArray raw(qsizetype(rows) * (1 + qsizetype(w) * 8), '\0');
        AppendChunk(png, "IDAT", qCompress(raw, 1).mid(4));
    }
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

  private slots:
    void limitsHoldForBothLoaders_data();
    void limitsHoldForBothLoaders();
    void fileSizeLimit();

  private:
    QString Save(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return path;
    }

    QTemporaryDir dir_;
};

void PictureFileTest::limitsHoldForBothLoaders_data() {
    static_assert(kMaxPictureSide == 16384 && kMaxPicturePixels == 16384 * 2048);
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureVerdict>("verdict");
    QTest::addColumn<int>("depth");  // of the decoded picture
    using V = PictureVerdict;
    const int side = kMaxPictureSide;
    const int rows = int(kMaxPicturePixels / side);
    QTest::newRow("longest side") << Save("side.bmp", MonoBitmap(side, 1, 1)) << V::kLoaded << 1;
    QTest::newRow("one pixel longer")
        << Save("side+1.bmp", MonoBitmap(side + 1, 1, 1)) << V::kTooLarge << 0;
    QTest::newRow("most pixels") << Save("pixels.bmp", MonoBitmap(side, rows, rows)) << V::kLoaded
                                 << 1;
    QTest::newRow("one row more") << Save("pixels+row.bmp", MonoBitmap(side, rows + 1, rows + 1))
                                  << V::kTooLarge << 0;
    // Just under the pixel limit as a square: 4 bytes a pixel, over Qt's default allocation limit.
    QTest::newRow("JPEG 5792 x 5792") << Save("square.jpg", Jpeg(5792, 5792)) << V::kLoaded << 32;
    QTest::newRow("JPEG 5793 x 5793")
        << Save("square+1.jpg", Jpeg(5792, 5793)) << V::kTooLarge << 0;
    QTest::newRow("PNG of 16 bits a channel, most pixels")
        << Save("wide.png", Png16(side, rows, rows)) << V::kLoaded << 64;
    QTest::newRow("PNG of 16 bits a channel, one row more")
        << Save("wide+row.png", Png16(side, rows + 1, 1)) << V::kTooLarge << 0;
}

void PictureFileTest::limitsHoldForBothLoaders() {
    QFETCH(QString, file);
    QFETCH(PictureVerdict, verdict);
    QFETCH(int, depth);
    QVERIFY(!file.isEmpty());
    const bool loads = verdict == PictureVerdict::kLoaded;
    QSize size;
    {
        QImage picture;
        const PictureLoad load = LoadPictureFile(QFile::encodeName(file).toStdString(), &picture);
        QCOMPARE(load.verdict, verdict);
        if (loads) QCOMPARE(picture.depth(), depth);
        size = picture.size();
    }
    {
        // The background, as the activation restores it from the settings file.
        const QString ini = dir_.filePath("Vemlik.ini");
        QFile settings(ini);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\r\nBackGround=" + QFile::encodeName(file) + "\r\n");
        settings.close();
        QImage bg(3, 3, QImage::Format_RGB32);
        QCOMPARE(RestoreBackground(ini.toStdString(), &bg), loads);
        QCOMPARE(bg.size(), loads ? size : QSize(3, 3));
    }
    {
        // The portrait in a profile folder.
        const QPixmap portrait = LoadProfilePicture(QFile::encodeName(file).toStdString());
        if (loads) {
            QCOMPARE(portrait.size(), size);
        } else {
            QCOMPARE(portrait.toImage(), PlaceholderPortrait().toImage());
        }
    }
    QFile::remove(file);
}

void PictureFileTest::fileSizeLimit() {
    // Files without holes would cost the disk; the size is all the gate looks at first.
    const QString within = Save("within.gif", "GIF89a");
    const QString over = Save("over.gif", "GIF89a");
    QVERIFY(::truncate(QFile::encodeName(within).constData(), kMaxPictureBytes) == 0);
    QVERIFY(::truncate(QFile::encodeName(over).constData(), kMaxPictureBytes + 1) == 0);
    QImage picture;
    QCOMPARE(LoadPictureFile(QFile::encodeName(within).toStdString(), &picture).verdict,
             PictureVerdict::kDamaged);
    const PictureLoad load = LoadPictureFile(QFile::encodeName(over).toStdString(), &picture);
    QCOMPARE(load.verdict, PictureVerdict::kFileTooLarge);
    QCOMPARE(PictureRefusalText(load), QStringLiteral("файл больше 256 МБ"));
    QCOMPARE(LoadProfilePicture(QFile::encodeName(over).toStdString()).toImage(),
             PlaceholderPortrait().toImage());
}

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
