/*
 * Paints the decorations from shapes and gradients in code, without image files or fonts. Rows,
 * columns and plate suits start from a transparent double-density canvas; the strips are then
 * filled by calling one figure or pumpkin painter along them, with a running number that picks the
 * variant. Window icons take another path: a lambda draws in a 64-unit square and is run once for
 * each icon size. Apart from constant tables nothing is kept between calls, so a caller that needs
 * a picture often should hold on to it. QPixmap needs a running QGuiApplication, so these
 * functions must not be called before one exists.
 */
#include "assets/roster_art.h"

#include "assets/suit_shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <iterator>

namespace zhombus {

namespace {

// Both the canvas size and the pixel arithmetic of the copied strip in FigureRow depend on this
// value. There, six steps of 21 units must come to a whole number of pixels: 6 * 21 * 2 = 252.
constexpr qreal kRatio = 2.0;

// A transparent canvas of w x h device-independent pixels at kRatio.
QPixmap Canvas(int w, int h) {
    QPixmap p(qRound(w * kRatio), qRound(h * kRatio));
    // Set before a painter is opened on the pixmap, so that all drawing is in units: a 23 x 265
    // canvas has 46 x 530 pixels, yet is painted as 23 x 265.
    p.setDevicePixelRatio(kRatio);
    // A new pixmap has undefined content, so it must be cleared before shapes are laid on it.
    p.fill(Qt::transparent);
    return p;
}

// --- Walking people ---------------------------------------------------------------------

struct Look {
    QColor skin, hair, shirt, legs;
    int hat;  // 0 none, 1 cap, 2 bow, 3 pointed hat
};

// FigureRow repeats its figures every six and relies on there being six looks here. With another
// count, its kRound has to change as well.
const Look kLooks[] = {
    {{255, 214, 170}, {120, 70, 30}, {220, 50, 50}, {40, 60, 140}, 1},
    {{240, 190, 150}, {240, 200, 60}, {60, 150, 230}, {70, 70, 70}, 2},
    {{200, 140, 100}, {30, 30, 30}, {60, 180, 80}, {120, 80, 40}, 0},
    {{255, 220, 185}, {200, 90, 30}, {250, 170, 30}, {60, 60, 160}, 3},
    {{170, 110, 75}, {20, 20, 20}, {170, 70, 200}, {50, 50, 50}, 1},
    {{250, 205, 165}, {90, 50, 20}, {240, 110, 170}, {30, 110, 120}, 2},
};

// One figure standing on foot (the middle between its feet), h pixels tall.
void DrawFigure(QPainter& g, QPointF foot, qreal h, int n) {
    // The number alone fixes the variant: n = 4 gives look 4, a wide stride (4 is even) and a
    // mirrored figure (4 % 3 is 1).
    const Look& look = kLooks[n % std::size(kLooks)];
    const bool stride = n % 2 == 0;
    // The feet are at y = 0 and up is negative. A bare head ends at about -19.3, but the pointed
    // hat's ball reaches -23.8, so a figure can be taller than h.
    const qreal u = h / 20.0;  // drawn on a 20-unit grid
    g.save();
    g.translate(foot);
    g.scale(u, u);
    // Comes after the move to the foot, so the figure is mirrored about its own middle and stays
    // in place.
    if (n % 3 == 1) g.scale(-1, 1);  // some walk the other way

    // Limbs are painted first, so that the shirt covers the ends where they meet at the hip (y =
    // -7.5) and the shoulder (y = -12.5).
    QPen limb(look.legs, 2.2, Qt::SolidLine, Qt::RoundCap);
    g.setPen(limb);
    const qreal spread = stride ? 3.0 : 1.4;
    g.drawLine(QPointF(0, -7.5), QPointF(-spread, -0.8));
    g.drawLine(QPointF(0, -7.5), QPointF(spread, -0.8));
    g.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(-spread - 0.9, -0.5), QPointF(-spread + 0.6, -0.5));
    g.drawLine(QPointF(spread - 0.6, -0.5), QPointF(spread + 0.9, -0.5));

    g.setPen(QPen(look.skin.darker(130), 1.8, Qt::SolidLine, Qt::RoundCap));
    const qreal swing = stride ? 3.2 : 1.8;
    g.drawLine(QPointF(0, -12.5), QPointF(-swing, -8.5));
    g.drawLine(QPointF(0, -12.5), QPointF(swing + 0.6, stride ? -15.0 : -9.0));  // a wave

    g.setPen(QPen(look.shirt.darker(150), 0.6));
    g.setBrush(look.shirt);
    g.drawRoundedRect(QRectF(-2.4, -13.5, 4.8, 6.6), 1.6, 1.6);

    g.setPen(QPen(look.skin.darker(160), 0.6));
    g.setBrush(look.skin);
    g.drawEllipse(QPointF(0, -16.4), 2.9, 2.9);
    g.setBrush(look.hair);
    g.setPen(Qt::NoPen);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: 20 to 160
    // degrees is the top of the head. The mouth's arc below, 200 to 320, is the lower side, a
    // smile.
    g.drawChord(QRectF(-2.9, -19.3, 5.8, 5.8), 20 * 16, 140 * 16);
    g.setBrush(Qt::black);
    g.drawEllipse(QPointF(1.2, -16.7), 0.45, 0.55);
    g.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawArc(QRectF(-0.3, -16.6, 2.6, 2.0), 200 * 16, 120 * 16);

    g.setPen(Qt::NoPen);
    switch (look.hat) {
        case 1:
            g.setBrush(look.shirt.darker(120));
            g.drawChord(QRectF(-3.1, -19.8, 6.2, 5.6), 0, 180 * 16);
            g.drawRect(QRectF(0, -17.4, 4.2, 0.9));
            break;
        case 2:
            g.setBrush(QColor(255, 60, 120));
            g.drawPolygon(QPolygonF({{-2.4, -19.8}, {-0.2, -18.8}, {-2.4, -17.6}}));
            g.drawPolygon(QPolygonF({{2.0, -19.8}, {-0.2, -18.8}, {2.0, -17.6}}));
            break;
        case 3:
            g.setBrush(QColor(90, 60, 200));
            g.drawPolygon(QPolygonF({{-3.2, -18.0}, {3.2, -18.0}, {0.4, -23.0}}));
            g.setBrush(QColor(255, 230, 80));
            g.drawEllipse(QPointF(0.4, -23.0), 0.8, 0.8);
            break;
        default:
            break;
    }
    g.restore();
}

// --- Pumpkins ---------------------------------------------------------------------------

void DrawPumpkin(QPainter& g, const QRectF& r, int n) {
    g.save();
    // The top fifth is left free for the stem, and 6% on each side as a margin.
    const QRectF body = r.adjusted(r.width() * 0.06, r.height() * 0.2, -r.width() * 0.06, 0);
    // The gradient lies in painter coordinates, not in each shape's own, so the three lobes share
    // one highlight up and to the left of the middle.
    QRadialGradient shade(body.center() - QPointF(body.width() * 0.15, body.height() * 0.2),
                          body.width() * 0.7);
    shade.setColorAt(0, QColor(255, 170, 60));
    shade.setColorAt(1, QColor(215, 95, 10));
    g.setPen(QPen(QColor(150, 60, 0), 0.8));
    g.setBrush(shade);
    // Ribs: overlapping lobes, the middle one in front.
    const qreal lobe = body.width() * 0.42;
    // Each lobe is 0.42 * 1.2, about half the body's width. The outer two just meet in the middle,
    // and the front one covers that seam.
    g.drawEllipse(QRectF(body.left(), body.top(), lobe * 1.2, body.height()));
    g.drawEllipse(QRectF(body.right() - lobe * 1.2, body.top(), lobe * 1.2, body.height()));
    g.drawEllipse(QRectF(body.center().x() - lobe * 0.6, body.top(), lobe * 1.2, body.height()));

    g.setPen(Qt::NoPen);
    g.setBrush(QColor(70, 130, 30));
    QPainterPath stem;
    const qreal cx = body.center().x();
    stem.moveTo(cx - r.width() * 0.05, body.top() + 1);
    stem.lineTo(cx - r.width() * 0.02, r.top() + 0.5);
    stem.lineTo(cx + r.width() * 0.12, r.top());
    stem.lineTo(cx + r.width() * 0.06, body.top() + 1);
    stem.closeSubpath();
    g.drawPath(stem);
    g.setBrush(QColor(110, 170, 50));
    g.drawEllipse(QRectF(cx + r.width() * 0.04, r.top() + r.height() * 0.04, r.width() * 0.2,
                         r.height() * 0.12));

    if (n % 3 == 1) {  // every third one grins
        g.setBrush(QColor(90, 40, 0));
        const qreal ew = body.width() * 0.14, eh = body.height() * 0.2;
        const qreal ey = body.top() + body.height() * 0.28;
        g.drawPolygon(
            QPolygonF({{cx - ew * 1.6, ey + eh}, {cx - ew * 0.3, ey + eh}, {cx - ew * 0.95, ey}}));
        g.drawPolygon(
            QPolygonF({{cx + ew * 0.3, ey + eh}, {cx + ew * 1.6, ey + eh}, {cx + ew * 0.95, ey}}));
        QPainterPath mouth;
        const qreal my = body.top() + body.height() * 0.62;
        mouth.moveTo(cx - body.width() * 0.3, my);
        // The mouth is a crescent between two curves. A quadratic curve reaches half as far as its
        // control point, so the lower lip sinks 0.18 of the body height and the upper one 0.07.
        mouth.quadTo(cx, my + body.height() * 0.36, cx + body.width() * 0.3, my);
        mouth.quadTo(cx, my + body.height() * 0.14, cx - body.width() * 0.3, my);
        g.drawPath(mouth);
    }
    g.restore();
}

// Runs the same drawing once for each size, scaled from a 64 x 64 square. Each run gets a fresh
// painter, so the drawing must set its own pens and brushes. Strokes shrink too: one of 6.5 units
// is about 1.6 pixels wide at size 16.
QIcon IconFrom(const std::function<void(QPainter&)>& paint) {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap p(size, size);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.scale(size / 64.0, size / 64.0);
        paint(g);
        // Painting is finished before the icon takes the pixmap.
        g.end();
        icon.addPixmap(p);
    }
    return icon;
}

}  // namespace

QPixmap FigureRow() {
    constexpr int kFigures = 23;
    constexpr qreal kStep = 21.0;
    // A figure's look, stride and direction come round every six, and each stands in its own
    // stretch of the row: the first six are painted and copied along, a whole number of
    // pixels at a time.
    constexpr int kRound = 6;
    QPixmap p = Canvas(483, 26);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The foot stands in the middle of its 21-unit stretch, hence 10.5.
    for (int i = 0; i < kRound; ++i) DrawFigure(g, QPointF(10.5 + i * kStep, 24.5), kStep, i);
    g.end();
    // The source rectangle of copy() is in device pixels, not units, hence the factor kRatio. The
    // first painter has been ended, so the strip holds finished figures.
    QPixmap round = p.copy(0, 0, qRound(kRound * kStep * kRatio), p.height());
    round.setDevicePixelRatio(kRatio);
    g.begin(&p);
    // Source mode replaces the pixels, transparent ones included, instead of blending. It is set
    // after begin(), which resets the painter's state.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    // Copies go to x = 126, 252 and 378. The last would end at 504, so its sixth figure falls
    // outside the 483 units and 23 remain.
    for (int k = 1; k * kRound < kFigures; ++k) g.drawPixmap(QPointF(k * kRound * kStep, 0), round);
    return p;
}

QPixmap FigureColumn() {
    QPixmap p = Canvas(23, 265);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Feet are 24 units apart for figures of 20, which leaves room for the hats. Numbering starts
    // at 3, so the column opens with a different look from the row.
    for (int i = 0; i < 11; ++i) DrawFigure(g, QPointF(11.5, 23.0 + i * 24.0), 20.0, i + 3);
    return p;
}

QIcon WalkerIcon() {
    return IconFrom([](QPainter& g) {
        g.fillRect(QRectF(0, 0, 64, 64), Qt::black);
        g.setPen(QPen(Qt::white, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(35, 11), 5.5, 5.5);
        g.drawLine(QPointF(33, 21), QPointF(29, 37));               // body
        g.drawPolyline(QPolygonF({{29, 37}, {35, 46}, {36, 56}}));  // front leg
        g.drawPolyline(QPolygonF({{29, 37}, {24, 47}, {16, 54}}));  // back leg
        g.drawPolyline(QPolygonF({{32, 24}, {40, 30}, {46, 28}}));  // front arm
        g.drawPolyline(QPolygonF({{32, 24}, {24, 29}, {20, 36}}));  // back arm
    });
}

QPixmap PlateSuit(int index) {
    QPixmap p = Canvas(32, 32);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The plate's order: heart, diamond, club, spade.
    static const int kSuitOfPlate[] = {3, 2, 1, 0};
    // The mask keeps the lookup inside the table: index 5 counts as 1, the diamond, which is suit
    // 2 in suit_shapes.
    const int suit = kSuitOfPlate[index & 3];
    // A height of 25 leaves 3.5 units free above and below for the outline.
    const QRectF r = art::SuitBox(suit, QPointF(16, 16), 25);
    const QPainterPath path = art::SuitPath(suit, r);
    const QColor ink = art::IsRedSuit(suit) ? QColor(215, 25, 40) : QColor(20, 20, 30);
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0, ink.lighter(150));
    shine.setColorAt(1, ink);
    g.setPen(QPen(ink.darker(140), 0.8));
    g.setBrush(shine);
    g.drawPath(path);
    return p;
}

QPixmap PumpkinRow() {
    QPixmap p = Canvas(460, 33);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = 460.0 / 14;
    // Each pumpkin gets 460 / 14, about 32.9 units, less one unit of space on each side. Numbers
    // 1, 4, 7, 10 and 13 grin.
    for (int i = 0; i < 14; ++i) DrawPumpkin(g, QRectF(i * w + 1, 1, w - 2, 31), i);
    return p;
}

QPixmap PumpkinColumn() {
    QPixmap p = Canvas(33, 270);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal h = 270.0 / 8;
    // Numbering from 1 makes the top pumpkin grin, followed by the fourth and the seventh.
    for (int i = 0; i < 8; ++i) DrawPumpkin(g, QRectF(1, i * h + 1, 31, h - 2), i + 1);
    return p;
}

QIcon WheelchairIcon() {
    return IconFrom([](QPainter& g) {
        g.fillRect(QRectF(0, 0, 64, 64), QColor(0, 80, 190));
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(25, 10), 5.5, 5.5);
        g.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF({{24, 20}, {26, 36}, {41, 36}, {47, 51}, {52, 49}}));  // body
        g.drawLine(QPointF(25, 27), QPointF(38, 27));                                   // arm
        g.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        // The arc runs from 110 degrees round to 360, leaving the upper right quarter and a little
        // more open.
        g.drawArc(QRectF(10, 28, 30, 30), 110 * 16, 250 * 16);  // the wheel, open at the seat
    });
}

QPixmap PlaceholderPortrait() {
    // Made without Canvas: the device pixel ratio stays 1, so units are pixels here. No clearing
    // is needed because the gradient covers the whole picture.
    QPixmap p(178, 146);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 146);
    ground.setColorAt(0, QColor(226, 230, 236));
    ground.setColorAt(1, QColor(190, 196, 206));
    g.fillRect(p.rect(), ground);
    const QColor figure(150, 158, 172);
    g.setPen(Qt::NoPen);
    g.setBrush(figure);
    g.drawEllipse(QPointF(89, 56), 27, 30);
    QPainterPath shoulders;
    shoulders.moveTo(30, 146);
    shoulders.cubicTo(34, 104, 62, 92, 89, 92);
    shoulders.cubicTo(116, 92, 144, 104, 148, 146);
    shoulders.closeSubpath();
    g.drawPath(shoulders);
    g.setPen(QPen(QColor(236, 238, 242), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    QPainterPath mark;  // a question mark drawn with strokes, so no font is needed
    mark.moveTo(79, 47);
    mark.cubicTo(79, 34, 99, 34, 99, 47);
    mark.cubicTo(99, 56, 89, 56, 89, 66);
    g.drawPath(mark);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(236, 238, 242));
    g.drawEllipse(QPointF(89, 76), 3.4, 3.4);
    g.setPen(QPen(QColor(120, 128, 140), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(1, 1, 176, 144));
    return p;
}

}  // namespace zhombus
