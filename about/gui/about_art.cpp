/*
 * Paints two pictures from shapes and text, with no image files. The title is built back to front:
 * the fan of cards, the ribbon across their lower part, the lettering on the ribbon, then pips and
 * sparkles. Ribbon, letters and pips are all placed by angle and radius around one centre far
 * below the picture, so they follow the same curve. The icon is a single card drawn in 32 x 32
 * units and scaled to each size. Both need a running QGuiApplication.
 */
#include "about/gui/about_art.h"
#include "assets/fonts.h"
#include "assets/suit_shapes.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QStringList>
#include <QtMath>

namespace zhombus::about {

namespace {

// The values go to the shared suit shapes as plain numbers, so their order must match the
// numbering there.
enum Suit { kSpade, kClub, kDiamond, kHeart };

const QColor kRed(200, 24, 32);
const QColor kBlack(24, 24, 32);
const QColor kGoldLight(255, 236, 140);
const QColor kGold(240, 190, 40);
const QColor kGoldDark(160, 100, 10);
const QColor kInk(70, 30, 10);

QColor SuitColour(int suit) {
    return suit == kHeart || suit == kDiamond ? kRed : kBlack;
}

void DrawSuit(QPainter& g, int suit, QPointF centre, double size) {
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(SuitColour(suit));
    g.drawPath(art::SuitPath(suit, art::SuitBox(suit, centre, size)));
    g.restore();
}

// A card of the fan: cream, rounded, one big suit symbol and a corner pip.
void DrawFanCard(QPainter& g, int suit, double angle, QPointF pivot) {
    // The origin is the pivot, and the card's lower edge lies 30 above it. Turning about that
    // point therefore spreads the cards sideways as well as tilting them.
    const QRectF card(-21, -88, 42, 58);
    g.save();
    g.translate(pivot);
    g.rotate(angle);
    g.setPen(QPen(QColor(0, 0, 0, 60), 1));
    g.setBrush(QColor(0, 0, 0, 50));
    g.drawRoundedRect(card.translated(2, 2), 5, 5);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0, QColor(255, 253, 240));
    face.setColorAt(1, QColor(240, 228, 200));
    g.setBrush(face);
    g.setPen(QPen(QColor(90, 70, 50), 1));
    g.drawRoundedRect(card, 5, 5);
    g.setPen(QPen(QColor(210, 170, 90), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(card.adjusted(3, 3, -3, -3), 3, 3);
    // Raised 9 above the middle, to y = -68, because the ribbon painted later hides the lower part
    // of the card.
    DrawSuit(g, suit, card.center() + QPointF(0, -9), 24);
    DrawSuit(g, suit, card.topLeft() + QPointF(8, 9), 8);
    g.restore();
}

// The name, one letter at a time along a gentle arch.
QPainterPath ArchedName(const QString& name, const QFont& font, QPointF centre, double radius) {
    QPainterPath all;
    QList<QPainterPath> glyphs;
    QList<double> widths;
    double total = 0;
    for (const QChar c : name) {
        QPainterPath p;
        // Each letter is laid out at the origin, so its bounds describe that letter alone and it
        // can be turned by itself.
        p.addText(0, 0, font, QString(c));
        // Spacing comes from the drawn outline plus 1 pixel, not from the font's own advance.
        const double w = p.boundingRect().width() + 1.0;
        glyphs.push_back(p);
        widths.push_back(w);
        total += w;
    }
    double along = -total / 2;
    for (int i = 0; i < glyphs.size(); ++i) {
        const QRectF b = glyphs[i].boundingRect();
        const double mid = along + widths[i] / 2;
        // Arc length divided by radius gives the angle: with radius 226, a letter centred 22.6
        // along the arch leans 0.1 radian.
        const double angle = mid / radius;  // radians off the top of the arch
        QTransform t;
        // The transforms reach the letter in reverse order: it is centred on x = 0, turned, then
        // carried to the arch. Only x is centred, so the letters keep a common baseline on the
        // arch.
        t.translate(centre.x() + radius * qSin(angle), centre.y() - radius * qCos(angle));
        t.rotateRadians(angle);
        t.translate(-b.center().x(), 0);
        all.addPath(t.map(glyphs[i]));
        along += widths[i];
    }
    return all;
}

// A ribbon bent to the same arch, with folded tails.
void DrawRibbon(QPainter& g, QPointF centre, double radius, double half_angle, double h) {
    // Point at angle a from straight up, at distance r from the centre. The cosine is subtracted
    // because y grows downwards.
    auto at = [&](double a, double r) {
        return QPointF(centre.x() + r * qSin(a), centre.y() - r * qCos(a));
    };
    // The band is h thick but not centred on the radius: for radius 230 and h 54 it runs from
    // 209.48 to 263.48.
    const double r_out = radius + h * 0.62;
    const double r_in = radius - h * 0.38;

    // Tails behind the band, folded down and notched.
    for (int side : {-1, 1}) {
        // The tail starts 0.05 radian inside the band's end, so the band painted over it hides the
        // joint.
        const double a0 = side * (half_angle - 0.05);
        const double a1 = side * (half_angle + 0.09);
        QPainterPath tail;
        tail.moveTo(at(a0, r_out - 7));
        tail.lineTo(at(a1, r_out - 13));
        // The notch: this point stops 0.04 radian short of the two outer corners.
        tail.lineTo(at(side * (half_angle + 0.05), (r_out + r_in) / 2 - 10));
        tail.lineTo(at(a1, r_in - 13));
        tail.lineTo(at(a0, r_in - 7));
        tail.closeSubpath();
        g.setPen(QPen(QColor(90, 10, 20), 1.2));
        g.setBrush(QColor(140, 20, 34));
        g.drawPath(tail);
    }

    QPainterPath band;
    const int steps = 40;
    // Out along the outer edge from left to right, then back along the inner one, so the closed
    // outline does not cross itself.
    for (int i = 0; i <= steps; ++i) {
        const double a = -half_angle + 2 * half_angle * i / steps;
        if (i == 0)
            band.moveTo(at(a, r_out));
        else
            band.lineTo(at(a, r_out));
    }
    for (int i = steps; i >= 0; --i)
        band.lineTo(at(-half_angle + 2 * half_angle * i / steps, r_in));
    band.closeSubpath();

    g.setPen(Qt::NoPen);
    g.setBrush(QColor(30, 10, 0, 90));
    g.drawPath(band.translated(0, 3));

    // The gradient is centred on the arch, so its stops are radii divided by r_out and the colour
    // changes across the band, not along it. With the figures above the inner edge falls at about
    // 0.795 and the bright middle at about 0.898.
    QRadialGradient shade(centre, r_out);
    shade.setColorAt(r_in / r_out, QColor(150, 16, 30));
    shade.setColorAt((r_in + r_out) / 2 / r_out, QColor(215, 40, 52));
    shade.setColorAt(1, QColor(150, 16, 30));
    g.setPen(Qt::NoPen);
    g.setBrush(shade);
    g.drawPath(band);
    // Gold hems.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(kGold, 2.2));
    g.drawPath(band);
    QPainterPath hem;
    for (double r : {r_out - 3.5, r_in + 3.5}) {
        for (int i = 0; i <= steps; ++i) {
            // Runs from -half_angle + 0.02 to half_angle - 0.02, which keeps the stitching equally
            // short of both ends.
            const double a = -half_angle + 0.02 + 2 * (half_angle - 0.02) * i / steps;
            if (i == 0)
                hem.moveTo(at(a, r));
            else
                hem.lineTo(at(a, r));
        }
    }
    g.setPen(QPen(QColor(255, 220, 120, 170), 0.8, Qt::DotLine));
    g.drawPath(hem);
}

void DrawSparkle(QPainter& g, QPointF c, double r) {
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    // Using the centre as the control point pulls every side inwards, which makes a four-pointed
    // star.
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 250, 200));
    g.drawPath(s);
}

double ScreenRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

}  // namespace

QPixmap TitlePicture() {
    const double dpr = ScreenRatio();
    QPixmap pic(QSize(256, 170) * dpr);
    // Set before the painter is opened, so all coordinates below are in the 256 x 170 space
    // whatever the screen's density.
    pic.setDevicePixelRatio(dpr);
    pic.fill(Qt::transparent);
    QPainter g(&pic);
    g.setRenderHint(QPainter::Antialiasing);

    // The window shows this 8 pixels higher than its top, so nothing lives up there.
    const QPointF pivot(128, 122);
    const int fan[] = {kClub, kDiamond, kSpade, kHeart};
    // The angles are -36, -12, 12 and 36 degrees; each card overlaps the one before it.
    for (int i = 0; i < 4; ++i) DrawFanCard(g, fan[i], -36 + 24 * i, pivot);

    // The centre lies well below the 170-pixel picture, and only the top of the circle, near y =
    // 100, is seen.
    const QPointF arch(128, 330);
    const double radius = 230;
    DrawRibbon(g, arch, radius, 0.43, 54);

    QFont font(CyrillicFamily({"DejaVu Serif", "Liberation Serif", "DejaVu Sans"}));
    font.setPixelSize(39);
    font.setBold(true);
    const QPainterPath name = ArchedName(QStringLiteral("Жомбус"), font, arch, radius - 4);

    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 0, 0, 140));
    g.drawPath(name.translated(1.5, 2.5));
    // The ink stroke straddles the outline. The gold fill painted later covers its inner half,
    // leaving about 1.6 pixels as a dark rim.
    g.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(name);
    const QRectF nb = name.boundingRect();
    QLinearGradient gold(nb.topLeft(), nb.bottomLeft());
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(0.55, kGoldDark);
    gold.setColorAt(1, kGold);
    g.setPen(QPen(QColor(255, 250, 220), 0.6));
    g.setBrush(gold);
    g.drawPath(name);

    // Pips under the banner and a few sparkles.
    const int row[] = {kSpade, kHeart, kClub, kDiamond};
    for (int i = 0; i < 4; ++i) {
        // The angles run from -0.21 to 0.21. At radius 180 a step of 0.14 is about 25 pixels,
        // enough to keep the 19-pixel discs apart.
        const double a = -0.21 + 0.14 * i;
        const QPointF c(arch.x() + (radius - 50) * qSin(a), arch.y() - (radius - 50) * qCos(a));
        g.setPen(QPen(QColor(255, 240, 200), 2.5));
        g.setBrush(QColor(255, 248, 230));
        g.drawEllipse(c, 9.5, 9.5);
        DrawSuit(g, row[i], c, 13);
    }
    DrawSparkle(g, QPointF(40, 74), 6);
    DrawSparkle(g, QPointF(218, 66), 7);
    DrawSparkle(g, QPointF(70, 30), 4);
    DrawSparkle(g, QPointF(190, 26), 4.5);
    return pic;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap p(size, size);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        // Everything below is in 32-unit coordinates: size 16 gives a scale of 0.5 and size 64 a
        // scale of 2, and the pen widths scale too.
        const double s = size / 32.0;
        g.scale(s, s);
        g.setPen(QPen(QColor(90, 70, 50), 1.2));
        g.setBrush(QColor(255, 250, 235));
        g.drawRoundedRect(QRectF(5, 1.5, 22, 29), 3, 3);
        DrawSuit(g, kHeart, QPointF(16, 19), 15);
        QFont f(CyrillicFamily({"DejaVu Sans", "Liberation Sans"}));
        f.setPixelSize(10);
        f.setBold(true);
        g.setFont(f);
        g.setPen(kGoldDark);
        g.drawText(QRectF(7, 2, 10, 11), Qt::AlignCenter, QStringLiteral("Ж"));
        icon.addPixmap(p);
    }
    return icon;
}

}  // namespace zhombus::about
