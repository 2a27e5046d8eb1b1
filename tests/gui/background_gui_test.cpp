// The background picture: loading, tiling, the menu command with its dialog answered by the
// test, and the activation's restore from the settings file.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "settings/gui/background_command.h"
#include "settings/gui/background_dialog.h"
#include "settings/gui/background_picture.h"
#include "settings/gui/picture_file.h"
#include "settings/ini_worker.h"

using namespace zhombus;

// Lets the verdict travel as a column type in the data tables, where addColumn and QFETCH look a
// type up by its metatype.
Q_DECLARE_METATYPE(zhombus::PictureVerdict)

namespace {

// The order matters: a colour's position here is its index in the GIF and run-length data, and
// both writers emit their colour tables in this order. The GIF writer also relies on there being
// exactly four.
const QList<QRgb> kPalette = {qRgb(200, 30, 30), qRgb(30, 160, 40), qRgb(20, 40, 210),
                              qRgb(250, 250, 240)};

// A picture of the four palette colours, so GIF can hold it and any misplaced pixel shows.
QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Pixel (4, 2) takes 4 / 3 + 2 + 8 = 11, and 11 % 4 = 3, the last colour. Row 0 begins 0 0
        // 0 1 1 1 and row 1 begins 1 2 3 1, so the run-length writer meets both longer runs and
        // single pixels.
        for (int x = 0; x < w; ++x) img.setPixel(x, y, kPalette[(x / 3 + y + x * y) % 4]);
    }
    return img;
}

// Qt reads GIF but can't write it. A clear code before every second pixel keeps the LZW codes
// at three bits, which makes a valid GIF without any compression logic.
QByteArray Gif(const QImage& img) {
    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers low byte first, so a width of 40 goes out as 0x28 0x00.
    auto u16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    u16(img.width());
    u16(img.height());
    // The top bit of 0x81 announces a global colour table, and the low bits, value 1, give its
    // length as 2^(1 + 1) = 4. The two zero bytes are the background index and the aspect ratio.
    out.append(char(0x81)).append('\0').append('\0');  // four-colour global table
    for (QRgb c : kPalette)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append(',');
    // The image descriptor puts the one frame at 0, 0 with the full size of the picture.
    u16(0), u16(0), u16(img.width()), u16(img.height());
    out.append('\0').append(char(2));  // no local table; minimum code size 2
    QByteArray codes;
    quint32 acc = 0;
    int bits = 0;
    // Packs three-bit codes from the low bit up and moves out each full byte. The codes 4, 0, 0
    // make nine bits: the byte 0x04 goes out and one bit stays in acc for the next code.
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        for (bits += 3; bits >= 8; bits -= 8, acc >>= 8) codes.append(char(acc & 0xFF));
    };
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x, ++n) {
            // With a minimum code size of 2, code 4 clears the table and 5 ends the data. Two
            // pixels after a clear add at most entry 6, so the decoder doesn't fill entry 7, after
            // which codes would widen to four bits.
            if (n % 2 == 0) put(4);
            put(int(kPalette.indexOf(img.pixel(x, y))));
        }
    }
    put(5);
    // The end code may leave a partly filled byte, which has to be written or the tail of the data
    // is lost.
    if (bits > 0) codes.append(char(acc & 0xFF));
    // GIF data comes in blocks led by a one-byte length, hence at most 255 bytes each. The 40 x 24
    // pattern has 960 pixels, 480 clears and one end code, 4323 bits in 541 bytes, so its blocks
    // hold 255, 255 and 31.
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    // A block of length zero closes the image data, and the semicolon closes the file.
    return out.append('\0').append(';');
}

// The pattern as an 8-bit run-length coded bitmap: runs of one colour, each row closed by an
// end of line, the last by the end of the bitmap.
QByteArray RunLengthBitmap(const QImage& img) {
    QByteArray codes;
    // A bitmap with a positive height stores its bottom row first, so row 0 is written last and is
    // the one that gets the end of bitmap mark.
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width();) {
            const int index = int(kPalette.indexOf(img.pixel(x, y)));
            int run = 1;
            // The run count is a single byte, so a longer run is split at 255 pixels.
            while (x + run < img.width() && run < 255 && img.pixel(x + run, y) == img.pixel(x, y))
                ++run;
            codes.append(char(run)).append(char(index));
            x += run;
        }
        codes.append('\0').append(y == 0 ? '\1' : '\0');
    }
    // The codes start after the 14-byte file header, the 40-byte info header and four bytes per
    // colour: 54 + 4 * 4 = 70.
    const int offset = 54 + 4 * int(kPalette.size());
    QByteArray out(offset, '\0');
    auto put = [&out](int at, quint32 v, int bytes) {
        for (int k = 0; k < bytes; ++k) out[at + k] = char((v >> (8 * k)) & 0xFF);
    };
    out[0] = 'B', out[1] = 'M';
    // The fields are written at fixed offsets, low byte first: the file size at 2, the start of
    // the pixel data at 10 and the info header's own length at 14.
    put(2, quint32(offset + codes.size()), 4), put(10, quint32(offset), 4), put(14, 40, 4);
    put(18, quint32(img.width()), 4), put(22, quint32(img.height()), 4), put(26, 1, 2);
    // Eight bits per pixel with compression 1 is what tells the decoder that the data is
    // run-length coded.
    put(28, 8, 2), put(30, 1, 4), put(34, quint32(codes.size()), 4);
    put(46, quint32(kPalette.size()), 4);
    for (int i = 0; i < kPalette.size(); ++i) {
        const QRgb c = kPalette[i];
        // A table entry is blue, green, red and a zero byte. For the first colour, 200, 30, 30,
        // the value is laid out as 1E 1E C8 00.
        put(54 + 4 * i, quint32(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16), 4);
    }
    return out + codes;
}

// A bitmap header announcing a size, with no pixel data behind it.
QByteArray BitmapHeader(qint32 w, qint32 h, quint16 bits, quint32 compression) {
    QByteArray out(54, '\0');
    auto put = [&out](int at, quint32 v, int bytes) {
        for (int k = 0; k < bytes; ++k) out[at + k] = char((v >> (8 * k)) & 0xFF);
    };
    out[0] = 'B', out[1] = 'M';
    // The file size and the data offset both say 54, the header alone, even where the caller
    // appends bytes.
    put(2, 54, 4), put(10, 54, 4), put(14, 40, 4), put(18, quint32(w), 4), put(22, quint32(h), 4);
    put(26, 1, 2), put(28, bits, 2), put(30, compression, 4);
    return out;
}

// QVERIFY returns from the function it stands in, so this helper must return void, and a failed
// open is recorded without stopping the calling test. The file is closed on return, so its bytes
// can be read back at once.
void Save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker for a file that can't be opened keeps a missing file apart from an empty one. The
// restore test uses the same marker in its table, so both can be compared directly.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

PictureLoad Load(const QString& path, QImage* out) {
    return LoadPictureFile(QFile::encodeName(path).toStdString(), out);
}

// Encodes in memory rather than straight to disk, so that a test can cut the bytes before saving
// them.
QByteArray Encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

bool SamePixels(const QImage& a, const QImage& b) {
    // QImage counts two images of different formats as unequal, and decoders return different
    // formats, so both sides are brought to one format first.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The tile the window holds before any test picture: a colour no test picture has.
QImage Marker() {
    // The 7 x 5 size differs from the 40 x 24 pattern too, so a size check alone tells whether the
    // tile was replaced.
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    return img;
}

}  // namespace

// The tests share one folder of good and bad pictures, written once by initTestCase, and then run
// row by row over their _data tables. Tests that need a settings file make their own folder for
// each row, so no row sees what another one stored.
class BackgroundTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void loadsPictures_data();
    void loadsPictures();
    void refusesBadFiles_data();
    void refusesBadFiles();

    void tilesTheGrid_data();
    void tilesTheGrid();

    void commandTilesAndStoresAGoodPicture_data();
    void commandTilesAndStoresAGoodPicture();
    void commandChangesNothingOnCancelOrBadFile_data();
    void commandChangesNothingOnCancelOrBadFile();

    void restoreFollowsTheStoredSetting_data();
    void restoreFollowsTheStoredSetting();

    void dialogHasTitleAndFilters();

  private:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void AddBadFiles();

    // Lives as long as the test object and deletes the folder with it, so the picture files stay
    // available to each test.
    QTemporaryDir dir_;
    QImage pattern_ = Pattern(40, 24);
};

// Qt Test runs this once before the other tests. The files named in the data tables must be made
// here, apart from gone.bmp, which has to stay absent.
void BackgroundTest::initTestCase() {
    QVERIFY(dir_.isValid());
    Save(Path("pic.bmp"), Encoded(pattern_, "BMP"));
    Save(Path("pic.jpg"), Encoded(pattern_, "JPEG"));
    Save(Path("pic.gif"), Gif(pattern_));
    Save(Path("pic.png"), Encoded(pattern_, "PNG"));
    Save(Path("pic-rle.bmp"), RunLengthBitmap(pattern_));
    // PNG data under a .bmp name shows whether the format is found from the content.
    Save(Path("png-named.bmp"), Encoded(pattern_, "PNG"));

    Save(Path("empty.bmp"), {});
    Save(Path("text.jpg"), "[Settings]\r\nBackGround=not a picture\r\n");
    const QByteArray bmp = Encoded(pattern_, "BMP");
    // Half the bytes still hold the whole header, so the announced size is fine and only the
    // missing rows give the file away.
    Save(Path("cut.bmp"), bmp.left(bmp.size() / 2));
    const QByteArray rle = RunLengthBitmap(pattern_);
    // Three quarters leaves the header and colour table whole, but drops the last rows' codes and
    // the end of bitmap mark.
    Save(Path("cut-rle.bmp"), rle.left(rle.size() * 3 / 4));
    // Not taken: its decoder hands back the missing rows of a cut file as whatever memory held.
    Save(Path("pic.xbm"), Encoded(pattern_, "XBM"));
    Save(Path("cut-header.jpg"), Encoded(pattern_, "JPEG").left(100));
    // Only 40,000 pixels, so the limit on the pixel count can't be what refuses it: the side of
    // 20000 is over 16384.
    Save(Path("wide.bmp"), BitmapHeader(20000, 2, 24, 0) + QByteArray(64, '\0'));
    // The product is 10,000,000,000, more than 32 bits can hold, so a pixel count kept in 32 bits
    // would wrap.
    Save(Path("huge.bmp"), BitmapHeader(100000, 100000, 24, 0));
    // Run-length coded, so only the size check can refuse it: 9000 x 9000 is 81 Mpixel.
    Save(Path("many-pixels.bmp"), BitmapHeader(9000, 9000, 8, 1) + QByteArray(1024 + 4, '\0'));
    QVERIFY(QDir(dir_.path()).mkdir("folder.bmp"));
    // Opening a pipe that has no writer normally blocks, so a loader that opened it before
    // checking the file's kind would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(Path("fifo.gif")).constData(), 0600), 0);
}

void BackgroundTest::loadsPictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exact");
    QTest::newRow("bmp") << "pic.bmp" << true;
    // JPEG is lossy, so for this row only the size is compared.
    QTest::newRow("jpeg") << "pic.jpg" << false;
    QTest::newRow("gif") << "pic.gif" << true;
    QTest::newRow("png") << "pic.png" << true;
    QTest::newRow("bmp, run-length coded") << "pic-rle.bmp" << true;
    QTest::newRow("known by content, not name") << "png-named.bmp" << true;
}

void BackgroundTest::loadsPictures() {
    QFETCH(QString, file);
    QFETCH(bool, exact);
    QImage tile = Marker();
    QVERIFY(Load(Path(file), &tile));
    QCOMPARE(tile.size(), pattern_.size());
    if (exact) QVERIFY(SamePixels(tile, pattern_));
}

// Adds the rows shared by the loader test and the command test. The caller must first have
// declared the columns path, verdict and says, in that order, because the values are streamed by
// position.
void BackgroundTest::AddBadFiles() {
    using V = PictureVerdict;
    QTest::newRow("text file") << Path("text.jpg") << V::kNotAPicture << "это не картинка";
    QTest::newRow("zero size") << Path("empty.bmp") << V::kEmpty << "файл пуст";
    QTest::newRow("bitmap cut short") << Path("cut.bmp") << V::kDamaged << "повреждена";
    QTest::newRow("run-length bitmap cut short")
        << Path("cut-rle.bmp") << V::kDamaged << "повреждена";
    QTest::newRow("jpeg cut in its header")
        << Path("cut-header.jpg") << V::kDamaged << "повреждена";
    QTest::newRow("xbm, whose cut rows would show")
        << Path("pic.xbm") << V::kNotAPicture << "это не картинка";
    QTest::newRow("side over the limit")
        << Path("wide.bmp") << V::kTooLarge << "картинка 20000 × 2 точек слишком велика";
    QTest::newRow("huge size in header") << Path("huge.bmp") << V::kTooLarge << "велика";
    // Both sides of 9000 pass the side limit, so the count of 81,000,000 against 33,554,432
    // decides. The message groups its digits with no-break spaces, and the expected text has to
    // match them.
    QTest::newRow("too many pixels") << Path("many-pixels.bmp") << V::kTooLarge
                                     << "не больше 16384 точек по стороне и 33\u00A0554\u00A0432";
    QTest::newRow("folder") << Path("folder.bmp") << V::kNotAFile << "это не файл";
    QTest::newRow("pipe") << Path("fifo.gif") << V::kNotAFile << "это не файл";
    // Reading this device never comes to an end, so it must be refused by kind and not by content.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << V::kNotAFile << "это не файл";
    QTest::newRow("missing") << Path("gone.bmp") << V::kMissing << "файла нет";
}

void BackgroundTest::refusesBadFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<PictureVerdict>("verdict");
    QTest::addColumn<QString>("says");
    AddBadFiles();
    // Kept out of the shared rows because the command takes an empty path as a cancelled dialog,
    // not as a bad file.
    QTest::newRow("empty path") << QString() << PictureVerdict::kMissing << "файла нет";
}

void BackgroundTest::refusesBadFiles() {
    QFETCH(QString, path);
    QFETCH(PictureVerdict, verdict);
    QFETCH(QString, says);
    QImage tile = Marker();
    const PictureLoad load = Load(path, &tile);
    QCOMPARE(load.verdict, verdict);
    QVERIFY2(PictureRefusalText(load).contains(says), qPrintable(PictureRefusalText(load)));
    // A refusal must leave the caller's picture as it was, not blank or half decoded.
    QVERIFY(SamePixels(tile, Marker()));
}

void BackgroundTest::tilesTheGrid_data() {
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QSize>("covered");  // what the grid paints, when the surface allows
    // The surface is larger than the inner area, so the grid's own extent can be seen.
    QTest::newRow("W/w = 2.5: columns 0 to 2")
        << QSize(40, 24) << QSize(100, 48) << QSize(200, 100) << QSize(120, 72);
    // The last column is W/w rounded, with a half going to the even number. Above, 100 / 40 = 2.5
    // ends at column 2 and covers 3 * 40 = 120; here 140 / 40 = 3.5 ends at column 4 and covers 5
    // * 40 = 200. Cutting off the fraction would fail here, and rounding halves up would fail
    // above.
    QTest::newRow("W/w = 3.5: columns 0 to 4")
        << QSize(40, 24) << QSize(140, 48) << QSize(240, 100) << QSize(200, 72);
    // An exact fit still gets one more tile: 96 / 24 = 4 paints rows 0 to 4, 120 high, and 40 / 40
    // = 1 paints columns 0 and 1, 80 wide.
    QTest::newRow("H/h = 4: rows 0 to 4")
        << QSize(40, 24) << QSize(40, 96) << QSize(100, 150) << QSize(80, 120);
    QTest::newRow("picture larger than the window")
        << QSize(40, 24) << QSize(30, 20) << QSize(30, 20) << QSize(40, 24);
}

void BackgroundTest::tilesTheGrid() {
    QFETCH(QSize, tile);
    QFETCH(QSize, inner);
    QFETCH(QSize, surface);
    QFETCH(QSize, covered);
    const QImage picture = Pattern(tile.width(), tile.height());
    // Not a palette colour, so a pixel the grid left alone can't pass for a painted one.
    const QRgb before = qRgb(1, 2, 3);
    QImage target(surface, QImage::Format_RGB32);
    target.fill(before);
    {
        // The inner scope ends the painter before the target's pixels are read.
        QPainter painter(&target);
        TileBackground(painter, QPixmap::fromImage(picture), inner);
    }
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const bool inside = x < covered.width() && y < covered.height();
            // Inside the grid, each pixel must be the tile's pixel at the remainders, so with a
            // 40-wide tile column 45 shows the tile's column 5. Outside it, the fill colour must
            // have survived.
            const QRgb want = inside ? picture.pixel(x % tile.width(), y % tile.height()) : before;
            if (target.pixel(x, y) != want) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void BackgroundTest::commandTilesAndStoresAGoodPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("bmp") << "pic.bmp";
    QTest::newRow("jpeg") << "pic.jpg";
    QTest::newRow("gif") << "pic.gif";
}

void BackgroundTest::commandTilesAndStoresAGoodPicture() {
    QFETCH(QString, file);
    QTemporaryDir program_dir;
    const std::string ini = program_dir.filePath("Vemlik.ini").toStdString();
    QImage bg = Marker();
    QPixmap surface(100, 60);
    surface.fill(Qt::black);
    int retiles = 0;
    QWidget* asked_parent = nullptr;
    QWidget window;
    BackgroundCommand command(
        &bg,
        [&] {
            // Draws whatever bg holds when the command calls back, so the surface shows the new
            // picture only if the command replaced bg before asking for the redraw.
            QPainter painter(&surface);
            TileBackground(painter, QPixmap::fromImage(bg), surface.size());
            ++retiles;
        },
        ini,
        [&](QWidget* parent) {
            asked_parent = parent;
            return Path(file);
        });

    command.OnMenuBackground(&window);
    QCOMPARE(asked_parent, &window);
    QCOMPARE(retiles, 1);
    QCOMPARE(bg.size(), pattern_.size());
    const QImage shown = surface.toImage();
    // The tile pixel is 45 - 40 = 5 across and 30 - 24 = 6 down.
    QCOMPARE(shown.pixel(45, 30), bg.pixel(5, 6));  // second column, second row
    QCOMPARE(ReadIniValue(ini, "Settings", "BackGround", "None"), Path(file).toStdString());

    // The same choice again draws again and stores the same path.
    command.OnMenuBackground(&window);
    QCOMPARE(retiles, 2);
    QCOMPARE(ReadIniValue(ini, "Settings", "BackGround", "None"), Path(file).toStdString());

    // The next activation finds it.
    QImage next_game = Marker();
    QVERIFY(RestoreBackground(ini, &next_game));
    // Compared with bg and not with the pattern, because the JPEG row doesn't reproduce the
    // pattern exactly.
    QVERIFY(SamePixels(next_game, bg));
}

void BackgroundTest::commandChangesNothingOnCancelOrBadFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<PictureVerdict>("verdict");
    QTest::addColumn<QString>("says");
    // The verdict is only a filler here: the column exists for the shared rows, and the test reads
    // just path and says.
    QTest::newRow("dialog cancelled") << QString() << PictureVerdict::kLoaded << QString();
    AddBadFiles();
}

// A refused choice is said in a modal message over the table, naming the file and why.
void BackgroundTest::commandChangesNothingOnCancelOrBadFile() {
    QFETCH(QString, path);
    QFETCH(QString, says);
    QTemporaryDir program_dir;
    const QString ini = program_dir.filePath("Vemlik.ini");
    // The second section and the CRLF line ends are there so that even a rewrite with the same
    // picture path would show in the byte comparison below.
    const QByteArray stored = "[Settings]\r\nBackGround=" + QFile::encodeName(Path("pic.bmp")) +
                              "\r\n[Other]\r\nKey=1\r\n";
    Save(ini, stored);
    QImage bg = Marker();
    int retiles = 0;
    QWidget table;
    BackgroundCommand command(
        &bg, [&] { ++retiles; }, ini.toStdString(), [&](QWidget*) { return path; });
    QString title, text, informative;
    QWidget* over = nullptr;
    int messages = 0;
    // Polls until the message is up, reads it and closes it as the user would.
    QTimer closer;
    // The command doesn't return while its modal message is up, but the message's own event loop
    // still runs this timer. Without it the test would wait forever on a bad file.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        ++messages;
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        over = box->parentWidget();
        QVERIFY(box->isModal());
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    command.OnMenuBackground(&table);
    closer.stop();
    // An empty path stands for a cancelled dialog, which must pass without any message.
    if (path.isEmpty()) {
        QCOMPARE(messages, 0);
    } else {
        QCOMPARE(messages, 1);
        QCOMPARE(over, &table);
        QCOMPARE(title, QStringLiteral("Фон"));
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(
            text.startsWith(QStringLiteral("Картинку «%1» нельзя поставить фоном: ").arg(name)),
            qPrintable(text));
        QVERIFY2(text.contains(says), qPrintable(text));
        QCOMPARE(informative, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    }
    QCOMPARE(retiles, 0);
    QVERIFY(SamePixels(bg, Marker()));
    QCOMPARE(FileBytes(ini), stored);
    // The settings file must be the only entry, so a leftover temporary or backup file would be
    // noticed too.
    QCOMPARE(QDir(program_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

void BackgroundTest::restoreFollowsTheStoredSetting_data() {
    QTest::addColumn<QByteArray>("ini");  // "<none>" for no settings file
    QTest::addColumn<bool>("loads");
    const QByteArray head = "[Settings]\r\nBackGround=";
    auto stored = [&](const QString& path) { return head + QFile::encodeName(path) + "\r\n"; };
    QTest::newRow("no settings file") << QByteArray("<none>") << false;
    QTest::newRow("no key") << QByteArray("[Settings]\r\nOther=1\r\n") << false;
    QTest::newRow("None") << stored("None") << false;
    QTest::newRow("empty value") << stored("") << false;
    QTest::newRow("missing file") << stored(Path("gone.bmp")) << false;
    QTest::newRow("folder") << stored(Path("folder.bmp")) << false;
    QTest::newRow("not a picture") << stored(Path("text.jpg")) << false;
    QTest::newRow("pipe") << stored(Path("fifo.gif")) << false;
    QTest::newRow("picture") << stored(Path("pic.gif")) << true;
    // Blanks around the value and the quotes themselves must be stripped before the path is used.
    QTest::newRow("quoted, blanks around")
        << head + " \"" + QFile::encodeName(Path("pic.bmp")) + "\" \r\n"
        << true;
    // Relative to the current folder, which the test sets to the pictures' folder: "None" is
    // never a path even when such a file exists, while "none" is an ordinary file name.
    QTest::newRow("None, with a file of that name") << stored("None") << false;
    QTest::newRow("none is a file name") << stored("none") << true;
}

void BackgroundTest::restoreFollowsTheStoredSetting() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, loads);
    QTemporaryDir program_dir;
    const QString ini_path = program_dir.filePath("Vemlik.ini");
    if (ini != "<none>") Save(ini_path, ini);
    // QFile::copy doesn't overwrite, so from the second row on these calls leave the existing
    // copies in place.
    QFile::copy(Path("pic.bmp"), Path("None"));
    QFile::copy(Path("pic.bmp"), Path("none"));
    const QString old_current = QDir::currentPath();
    // The current folder belongs to the whole process. It is put back before the first comparison,
    // because a failing QCOMPARE returns at once and would leave it changed for later rows.
    QDir::setCurrent(dir_.path());

    QImage bg = Marker();
    // A stored file that doesn't load is passed over without a word.
    int messages = 0;
    QTimer closer;
    // Should a message open after all, it is counted and closed, so the test fails on the count
    // instead of hanging.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++messages;
            box->close();
        }
    });
    closer.start(10);
    const bool replaced = RestoreBackground(ini_path.toStdString(), &bg);
    closer.stop();
    QDir::setCurrent(old_current);
    QCOMPARE(messages, 0);
    QCOMPARE(replaced, loads);
    // Checks both directions: the marker must be gone after a successful load and intact after
    // anything else.
    QCOMPARE(SamePixels(bg, Marker()), !loads);
    if (loads) QVERIFY(SamePixels(bg, pattern_));
    QCOMPARE(FileBytes(ini_path), ini);  // reading never writes
}

void BackgroundTest::dialogHasTitleAndFilters() {
    const auto dialog = MakeBackgroundDialog(nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Выберите картинку"));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    const QStringList patterns = {"Bitmap files(*.bmp)", "Jpeg files(*.jpg)", "Gif files(*.gif)",
                                  "All files (*)"};
    QCOMPARE(dialog->nameFilters(), patterns);
    // This is the type list of Qt's own widget dialog, found by its object name. A native platform
    // dialog would offer no such child.
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types != nullptr);
    QStringList labels;
    for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
    // The last label loses its pattern, while nameFilters above still reports it in full.
    QCOMPARE(labels, QStringList({"Bitmap files(*.bmp)", "Jpeg files(*.jpg)", "Gif files(*.gif)",
                                  "All files"}));
    // Choosing an entry filters by its patterns, whatever its label reads.
    auto* files = dialog->findChild<QFileSystemModel*>();
    QVERIFY(files != nullptr);
    const QStringList listed[] = {{"*.bmp"}, {"*.jpg"}, {"*.gif"}, {"*"}};
    // Going down from the last entry means the bitmap filter is checked after another one was set,
    // not merely as the starting state.
    for (int i = 3; i >= 0; --i) {
        types->setCurrentIndex(i);
        // Setting the index from code doesn't emit activated, which Qt sends for a user's choice,
        // so the signal is raised by hand.
        emit types->activated(i);
        QCOMPARE(files->nameFilters(), listed[i]);
    }
}

// Supplies main with the application object that the widgets and pixmaps need.
QTEST_MAIN(BackgroundTest)
#include "background_gui_test.moc"
