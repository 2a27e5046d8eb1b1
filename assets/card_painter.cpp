/*
 * Turns card numbers into finished pictures. A face starts as a copy of the shared ground, takes
 * its pips, court figure or ace according to rank, and gets its corner marks last; backs and suit
 * symbols are painted straight onto transparent pixmaps. Drawing is done in card units, and the
 * device pixel ratio set on each surface turns these into physical pixels.
 */
#include "assets/card_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "assets/card_art.h"
#include "assets/corner_glyphs.h"
#include "assets/suit_shapes.h"

namespace zhombus::art {

namespace {

// Indexed by n / 4, for ranks 6 to 14 in order.
const char* const kLabels[] = {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};

// The label is read in the 20 pixels a covered hand card still shows, so it is large.
constexpr qreal kLabelTop = 3.0;
constexpr qreal kLabelScale = 1.2;
constexpr qreal kColumnCentre = 6.8;
constexpr qreal kCornerSuitHeight = 8.0;
constexpr qreal kCornerSuitY = 19.6;

QPainterPath CardOutline() {
    QPainterPath p;
    p.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 3.5, 3.5);
    return p;
}

void PaintCornerPair(QPainter& p, const QString& label, int suit) {
    const qreal w = LabelWidth(label) * kLabelScale;
    QPen pen(InkOf(suit), kLabelPen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.save();
    // Moved before scaling, so the offset is in card units; w already includes the scale. The
    // scale also thickens the pen.
    p.translate(kColumnCentre - w / 2, kLabelTop);
    p.scale(kLabelScale, kLabelScale);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(LabelStrokes(label));
    p.restore();
    PaintSuit(p, suit, QPointF(kColumnCentre, kCornerSuitY), kCornerSuitHeight);
}

// Paints at dpr onto `surface` (a QPixmap or a QImage of w * dpr x h * dpr), made transparent.
template <typename Surface, typename Paint>
Surface Painted(Surface surface, qreal dpr, Paint paint) {
    surface.setDevicePixelRatio(dpr);
    surface.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the surface is handed back.
        QPainter p(&surface);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    return surface;
}

template <typename Paint>
QPixmap Render(int w, int h, qreal dpr, Paint paint) {
    // Physical sizes are rounded to whole pixels: 15 at a ratio of 1.5 is 22.5 and becomes 23.
    return Painted(QPixmap(qRound(w * dpr), qRound(h * dpr)), dpr, paint);
}

}  // namespace

FaceDescription DescribeFace(int n) {
    // Numbers outside 0..35 are treated as face 0. As an example, 18 gives rank 10, suit 2 and
    // label index 4.
    n = n < 0 || n > 35 ? 0 : n;
    FaceDescription d;
    d.rank = 6 + n / 4;
    d.suit = n % 4;
    d.label = QString::fromUtf8(kLabels[n / 4]);
    d.red = IsRedSuit(d.suit);
    return d;
}

void PaintSuit(QPainter& p, int suit, QPointF centre, qreal height, bool flipped) {
    p.save();
    p.translate(centre);
    if (flipped) p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(InkOf(suit));
    p.drawPath(SuitPath(suit, SuitBox(suit, QPointF(0, 0), height)));
    p.restore();
}

void PaintCardGround(QPainter& p) {
    const QPainterPath outline = CardOutline();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kCream);
    p.drawPath(outline);
    p.setClipPath(outline);
    p.setBrush(kDot);
    for (qreal y = 2.5; y < kCardHeight; y += 3.0) {
        for (qreal x = 2.5; x < kCardWidth; x += 3.0) p.drawEllipse(QPointF(x, y), 0.42, 0.42);
    }
    // The clip kept the dots inside the rounded outline; left on, it would cut off the outer half
    // of the border.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.restore();
}

void PaintCornerMarks(QPainter& p, const QString& label, int suit) {
    PaintBothHeads(p, [&] { PaintCornerPair(p, label, suit); });
}

QRect CornerMarkRect() {
    // Encloses the upper left label and symbol: the label starts at y = 3 and the symbol ends at
    // 19.6 + 4 = 23.6, inside the bottom edge at 24.
    return QRect(1, 2, 12, 22);
}

QImage GroundImage(qreal dpr) {
    return Painted(QImage(qRound(kCardWidth * dpr), qRound(kCardHeight * dpr),
                          QImage::Format_ARGB32_Premultiplied),
                   dpr, [](QPainter& p) { PaintCardGround(p); });
}

QPixmap FacePixmap(int n, const QImage& ground) {
    const FaceDescription d = DescribeFace(n);
    // A separate copy, so the ground stays unmarked for the next face.
    QImage face = ground.copy();
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        if (d.rank <= 10) {
            PaintPips(p, d.rank, d.suit);
        } else if (d.rank <= 13) {
            PaintCourt(p, d.rank, d.suit);
        } else {
            PaintAce(p, d.suit);
        }
        PaintCornerMarks(p, d.label, d.suit);
    }
    return QPixmap::fromImage(std::move(face));
}

QPixmap FacePixmap(int n, qreal dpr) {
    // Paints a new ground on every call; for many faces, share one through the other overload.
    return FacePixmap(n, GroundImage(dpr));
}

QPixmap BackPixmap(qreal dpr) {
    return Render(kCardWidth, kCardHeight, dpr, [](QPainter& p) { PaintBack(p); });
}

QPixmap DeckPilePixmap(qreal dpr) {
    return Render(kCardHeight, kCardWidth, dpr, [](QPainter& p) {
        // The quarter turn sends card point (x, y) to (-y, x), left of the surface; this shift
        // brings it back to (kCardHeight - y, x).
        p.translate(kCardHeight, 0);
        p.rotate(90);
        PaintBack(p);
    });
}

QPixmap SuitPixmap(int suit, qreal dpr) {
    // Suit 2 has a narrower picture and a fixed symbol width of 12, which leaves 0.5 at each side
    // of 13. The other suits take their width from the shape's aspect.
    const int w = (suit & 3) == 2 ? 13 : 15;
    return Render(w, 15, dpr, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(InkOf(suit));
        const qreal h = 14.0;
        const qreal sw = (suit & 3) == 2 ? 12.0 : h * SuitAspect(suit);
        p.drawPath(SuitPath(suit, QRectF((w - sw) / 2, 0.5, sw, h)));
    });
}

}  // namespace zhombus::art
