// The card picture store: one face per card code, each labelled and coloured as its card.
#include <QCryptographicHash>
#include <QPainter>
#include <QtTest>

#include "assets/base.h"
#include "assets/card_painter.h"
#include "assets/roster_art.h"
#include "assets/textures.h"
#include "engine/cards.h"

using namespace zhombus;

namespace {

// Corner labels by rank 6..14, written out here rather than taken from the painter.
const char* const kExpectedLabel[] = {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};

QImage ToImage(const QPixmap& pix) {
    return pix.toImage().convertToFormat(QImage::Format_RGB32);
}

// A blank face with only the corner marks of `label` in `suit`, at the store's density.
QImage ExpectedCorners(const QString& label, int suit, qreal dpr) {
    QPixmap pix(QSize(art::kCardWidth, art::kCardHeight) * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    art::PaintCardGround(p);
    art::PaintCornerMarks(p, label, suit);
    p.end();
    return ToImage(pix);
}

QRect Scaled(const QRect& r, qreal dpr) {
    return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                 qRound(r.height() * dpr));
}

// The top left corner region, and the same region turned round to the bottom right.
QList<QRect> CornerRegions(const QImage& img, const QRect& r) {
    return {r, QRect(img.width() - r.right() - 1, img.height() - r.bottom() - 1, r.width(),
                     r.height())};
}

// A digest of pictures' sizes, densities and pixels, in one fixed pixel format.
QByteArray Digest(const QList<QImage>& pictures) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QImage& picture : pictures) {
        const QImage img = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        hash.addData(QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()) +
                     '@' + QByteArray::number(picture.devicePixelRatio()) + ';');
        for (int y = 0; y < img.height(); ++y) {
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)),
                                        img.width() * 4));
        }
    }
    return hash.result().toHex().left(32);
}

QByteArray Digest(const QList<QPixmap>& pictures) {
    QList<QImage> images;
    for (const QPixmap& pix : pictures) images << pix.toImage();
    return Digest(images);
}

struct Ink {
    int red = 0;
    int black = 0;
};

Ink CountInk(const QImage& img, const QRect& r) {
    Ink ink;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 140 && c.green() < 90 && c.blue() < 90) ++ink.red;
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++ink.black;
        }
    }
    return ink;
}

}  // namespace

class BaseGuiTest : public QObject {
    Q_OBJECT

  private slots:
    void sizes();
    void drawnForTheScreenDensity();
    void everyCodeHasItsOwnFace();
    void cornerShowsRankAndSuit_data();
    void cornerShowsRankAndSuit();
    void labelsDifferFromEachOther();
    void sheetStaysAsItWas_data();
    void sheetStaysAsItWas();
    void paintedPicturesStayAsTheyWere_data();
    void paintedPicturesStayAsTheyWere();
};

void BaseGuiTest::sizes() {
    const Base& base = Base::Get();
    for (int n = 0; n < 36; ++n) QCOMPARE(base.Card(n).deviceIndependentSize(), QSizeF(71, 96));
    QCOMPARE(base.Back().deviceIndependentSize(), QSizeF(71, 96));
    QCOMPARE(base.DeckPile().deviceIndependentSize(), QSizeF(96, 71));
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(base.Masti(s).deviceIndependentSize(), QSizeF(s == Diamonds ? 13 : 15, 15));
    }
}

void BaseGuiTest::drawnForTheScreenDensity() {
    const QPixmap face = art::FacePixmap(20, 2.0);
    QCOMPARE(face.size(), QSize(142, 192));
    QCOMPARE(face.deviceIndependentSize(), QSizeF(71, 96));
    QCOMPARE(art::DeckPilePixmap(2.0).size(), QSize(192, 142));
    // The sharper picture is the same card: the jack of spades' corners.
    const QImage sharp = ToImage(face);
    const QImage expected = ExpectedCorners(QStringLiteral("В"), Spades, 2.0);
    const QRect corner = Scaled(art::CornerMarkRect(), 2.0);
    QCOMPARE(sharp.copy(corner), expected.copy(corner));
}

void BaseGuiTest::everyCodeHasItsOwnFace() {
    QList<QImage> faces;
    for (int code = kFirstCard; code <= kLastCard; ++code) {
        faces.append(ToImage(Base::Get().Card(code - kFirstCard)));
    }
    for (int a = 0; a < faces.size(); ++a) {
        for (int b = a + 1; b < faces.size(); ++b) {
            QVERIFY2(faces[a] != faces[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
    }
    QVERIFY(ToImage(Base::Get().Back()) != faces[0]);
}

void BaseGuiTest::cornerShowsRankAndSuit_data() {
    QTest::addColumn<int>("code");
    for (int code = kFirstCard; code <= kLastCard; ++code) {
        QTest::addRow("code %d", code) << code;
    }
}

// The card of code c is face c - 24; its corners must read its rank and suit in its colour.
void BaseGuiTest::cornerShowsRankAndSuit() {
    QFETCH(int, code);
    const int rank = code / 4;
    const int suit = code % 4;
    const QString label = QString::fromUtf8(kExpectedLabel[rank - 6]);
    const QPixmap pix = Base::Get().Card(code - kFirstCard);
    const qreal dpr = pix.devicePixelRatio();
    const QImage face = ToImage(pix);
    const QImage expected = ExpectedCorners(label, suit, dpr);
    const QRect corner = Scaled(art::CornerMarkRect(), dpr);
    for (const QRect& r : CornerRegions(face, corner)) {
        QCOMPARE(face.copy(r), expected.copy(r));
        const Ink ink = CountInk(face, r);
        const bool red = suit == Diamonds || suit == Hearts;
        QVERIFY2(red ? ink.red > 20 && ink.black == 0 : ink.black > 20 && ink.red == 0,
                 qPrintable(QStringLiteral("red %1 black %2").arg(ink.red).arg(ink.black)));
    }
    // The label itself has ink, above the small suit symbol.
    const QRect label_part(corner.x(), corner.y(), corner.width(), corner.height() / 2);
    const Ink label_ink = CountInk(face, label_part);
    QVERIFY(label_ink.red + label_ink.black > 10);
}

void BaseGuiTest::labelsDifferFromEachOther() {
    QList<QImage> corners;
    for (const char* label : kExpectedLabel) {
        corners.append(
            ExpectedCorners(QString::fromUtf8(label), Spades, 1.0).copy(art::CornerMarkRect()));
    }
    for (int a = 0; a < corners.size(); ++a) {
        for (int b = a + 1; b < corners.size(); ++b) QVERIFY(corners[a] != corners[b]);
    }
}

void BaseGuiTest::sheetStaysAsItWas_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("faces, 1x") << "faces" << 1.0 << QByteArray("b09d138576d52fe5a84b00b7034fe4da");
    QTest::newRow("back, 1x") << "back" << 1.0 << QByteArray("12e94a56d49b19e8b50b993059be0a5e");
    QTest::newRow("deck pile, 1x")
        << "deck pile" << 1.0 << QByteArray("cc5e9cdec8c6338828579aa616d9ae32");
    QTest::newRow("faces, 2x") << "faces" << 2.0 << QByteArray("1e1eb3579f68a70b6338037daddf694b");
    QTest::newRow("back, 2x") << "back" << 2.0 << QByteArray("78b6145e292831a90eb649e390b37eda");
    QTest::newRow("deck pile, 2x")
        << "deck pile" << 2.0 << QByteArray("6d465e4497642aa0bda3ed3778631996");
}

// The painting may be reorganised for speed, but every picture must come out as it was,
// pixel for pixel: these digests were taken from the sheet as first drawn.
void BaseGuiTest::sheetStaysAsItWas() {
    QFETCH(QString, part);
    QFETCH(qreal, dpr);
    QFETCH(QByteArray, digest);
    QList<QPixmap> pictures;
    if (part == "faces") {
        // As the store paints them: all on copies of one ground.
        const QImage ground = art::GroundImage(dpr);
        for (int n = 0; n < 36; ++n) pictures << art::FacePixmap(n, ground);
    } else if (part == "back") {
        pictures << art::BackPixmap(dpr);
    } else {
        pictures << art::DeckPilePixmap(dpr);
    }
    QCOMPARE(Digest(pictures), digest);
    // The store, at the screen's density, holds the same pictures.
    if (dpr == Base::Get().Back().devicePixelRatio()) {
        QList<QPixmap> stored;
        if (part == "faces") {
            for (int n = 0; n < 36; ++n) stored << Base::Get().Card(n);
        } else {
            stored << (part == "back" ? Base::Get().Back() : Base::Get().DeckPile());
        }
        QCOMPARE(Digest(stored), digest);
    }
}

void BaseGuiTest::paintedPicturesStayAsTheyWere_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("wood tile") << WoodTile() << QByteArray("5c199029c73a9b11a836e9a2f9d41f3c");
    QTest::newRow("frosted plate")
        << FrostedPlate() << QByteArray("1260c77dcd3a2ebb4202958f5a2d109f");
    QTest::newRow("figure row") << FigureRow().toImage()
                                << QByteArray("ca2fd8edad56cdb2deab283e62376c4d");
}

// Likewise the table's textures and the chooser's border, taken as first painted.
void BaseGuiTest::paintedPicturesStayAsTheyWere() {
    QFETCH(QImage, picture);
    QFETCH(QByteArray, digest);
    QCOMPARE(Digest(QList<QImage>{picture}), digest);
}

QTEST_MAIN(BaseGuiTest)
#include "base_gui_test.moc"
