/*
 * Builds the corner labels as centre lines that a caller strokes with its own pen, and gives the
 * width they take. LabelStrokes picks one builder per character; only "10" joins two builders in
 * one path. Each builder takes the left edge x of its cell and keeps to the same units, so glyphs
 * can be set side by side. No state is kept between calls.
 */
#include "assets/corner_glyphs.h"

namespace zhombus::art {

namespace {

// Glyphs sit in a 5.6 x 9 cell; strokes run inside it by half a pen width.
constexpr qreal kW = 5.6;
constexpr qreal kH = 9.0;
// Half of kLabelPen, 1.7 / 2, so a stroke centred here has its outer edge on the cell border.
constexpr qreal kIn = 0.85;

QPainterPath Zero(qreal x) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x + kIn, kIn, kW - 2 * kIn, kH - 2 * kIn), 2.0, 3.0);
    return p;
}

QPainterPath One(qreal x) {
    QPainterPath p;
    p.moveTo(x + 0.6, 2.4);
    p.lineTo(x + 2.6, kIn);
    p.lineTo(x + 2.6, kH - kIn);
    return p;
}

QPainterPath Six(qreal x) {
    QPainterPath p;
    const QRectF bowl(x + kIn, 3.9, kW - 2 * kIn, kH - kIn - 3.9);
    p.addEllipse(bowl);
    p.moveTo(x + kW - 1.1, kIn + 0.2);
    // The second control point has the same x as the end point, so the stem arrives vertically at
    // the bowl's leftmost point and joins it without a kink.
    p.cubicTo(x + 2.2, kIn + 0.4, x + kIn, 3.0, x + kIn, bowl.center().y());
    return p;
}

QPainterPath Seven(qreal x) {
    QPainterPath p;
    p.moveTo(x + kIn, kIn);
    p.lineTo(x + kW - kIn, kIn);
    p.cubicTo(x + 3.4, 3.4, x + 2.4, 6.0, x + 2.3, kH - kIn);
    return p;
}

QPainterPath Eight(qreal x) {
    QPainterPath p;
    p.addEllipse(QRectF(x + 1.1, kIn, kW - 2.2, 3.6));
    p.addEllipse(QRectF(x + kIn, kIn + 3.6, kW - 2 * kIn, kH - 2 * kIn - 3.6));
    return p;
}

QPainterPath Nine(qreal x) {
    QPainterPath six = Six(0);
    QTransform t;
    // Points are rotated first and shifted second, so (a, b) becomes (x + 5.6 - a, 9 - b). The
    // six's tail start (4.5, 1.05) lands at (1.1, 7.95), still inside the cell.
    t.translate(x + kW, kH);
    t.rotate(180);
    return t.map(six);
}

QPainterPath Ve(qreal x) {
    QPainterPath p;
    const qreal l = x + kIn + 0.1;
    const qreal mid = 4.3;
    p.moveTo(l, mid);
    p.lineTo(x + 3.2, mid);
    p.cubicTo(x + 5.3, mid - 0.1, x + 5.3, kIn, x + 3.2, kIn);
    p.lineTo(l, kIn);
    p.lineTo(l, kH - kIn);
    p.lineTo(x + 3.4, kH - kIn);
    p.cubicTo(x + 6.0, kH - kIn, x + 6.0, mid, x + 3.4, mid);
    return p;
}

QPainterPath De(qreal x) {
    // The Cyrillic De with its two little feet below the line.
    QPainterPath p;
    const qreal base = kH - 1.4;
    p.moveTo(x + 0.2, kH + 0.9);
    p.lineTo(x + 0.2, base);
    p.lineTo(x + kW + 0.2, base);
    p.lineTo(x + kW + 0.2, kH + 0.9);
    p.moveTo(x + kW - 0.9, base);
    p.lineTo(x + kW - 0.9, kIn);
    p.lineTo(x + 2.2, kIn);
    p.cubicTo(x + 2.2, 4.0, x + 1.8, 6.6, x + 0.9, base);
    return p;
}

QPainterPath Ka(qreal x) {
    QPainterPath p;
    const qreal l = x + kIn + 0.1;
    p.moveTo(l, kIn);
    p.lineTo(l, kH - kIn);
    p.moveTo(l, 4.6);
    p.lineTo(x + 2.4, 4.6);
    p.lineTo(x + kW - kIn, kIn);
    p.moveTo(x + 2.4, 4.6);
    p.lineTo(x + kW - 0.7, kH - kIn);
    return p;
}

QPainterPath Te(qreal x) {
    QPainterPath p;
    p.moveTo(x + 0.3, kIn);
    p.lineTo(x + kW - 0.3, kIn);
    p.moveTo(x + kW / 2, kIn);
    p.lineTo(x + kW / 2, kH - kIn);
    return p;
}

}  // namespace

QPainterPath LabelStrokes(const QString& label) {
    if (label == QStringLiteral("10")) {
        // The zero's cell starts at 3.0 and is 5.6 wide, which gives the 8.6 in LabelWidth; change
        // the offset and that number together.
        QPainterPath p = One(-0.6);
        p.addPath(Zero(3.0));
        return p;
    }
    // This also turns away an empty label, for which at(0) would be out of range.
    if (label.size() != 1) return {};
    switch (label.at(0).unicode()) {
        case u'6':
            return Six(0);
        case u'7':
            return Seven(0);
        case u'8':
            return Eight(0);
        case u'9':
            return Nine(0);
        case u'\u0412':
            return Ve(0);  // В
        case u'\u0414':
            return De(0);  // Д
        case u'\u041A':
            return Ka(0);  // К
        case u'\u0422':
            return Te(0);  // Т
        default:
            return {};
    }
}

qreal LabelWidth(const QString& label) {
    return label == QStringLiteral("10") ? 8.6 : kW;
}

}  // namespace zhombus::art
