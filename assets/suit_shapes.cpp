/*
 * Builds the suit outlines as vector paths and fits them to a caller's box. A caller usually asks
 * SuitBox for a well-proportioned box and hands it to SuitPath, which maps the stored unit outline
 * into it. Suit numbers are masked to their low two bits throughout, so 4 counts as 0, and the
 * colour test relies on the red suits being 2 and 3.
 */
#include "assets/suit_shapes.h"

#include <QTransform>

namespace zhombus::art {

namespace {

// Each symbol is drawn once in a 100 x 100 box and scaled to where it is needed.
QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(42, 16, 0, 36, 0, 60);
    p.cubicTo(0, 76, 12, 86, 26, 86);
    p.cubicTo(36, 86, 44, 81, 47, 74);
    p.cubicTo(46, 86, 40, 95, 30, 100);
    p.lineTo(70, 100);
    p.cubicTo(60, 95, 54, 86, 53, 74);
    p.cubicTo(56, 81, 64, 86, 74, 86);
    p.cubicTo(88, 86, 100, 76, 100, 60);
    p.cubicTo(100, 36, 58, 16, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(50, 100);
    p.cubicTo(40, 84, 0, 62, 0, 30);
    p.cubicTo(0, 12, 12, 2, 26, 2);
    p.cubicTo(38, 2, 47, 10, 50, 20);
    p.cubicTo(53, 10, 62, 2, 74, 2);
    p.cubicTo(88, 2, 100, 12, 100, 30);
    p.cubicTo(100, 62, 60, 84, 50, 100);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(50, 0);
    // The control points lie slightly inside the straight edges, which makes the sides a little
    // hollow.
    p.quadTo(72, 28, 100, 50);
    p.quadTo(72, 72, 50, 100);
    p.quadTo(28, 72, 0, 50);
    p.quadTo(28, 28, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath Club() {
    QPainterPath leaves;
    leaves.addEllipse(QPointF(50, 24), 23, 23);
    leaves.addEllipse(QPointF(24, 59), 23, 23);
    leaves.addEllipse(QPointF(76, 59), 23, 23);
    QPainterPath middle;
    // Fills the gap between the three circles; the lower two do not touch each other.
    middle.moveTo(36, 40);
    middle.lineTo(64, 40);
    middle.lineTo(60, 62);
    middle.lineTo(40, 62);
    middle.closeSubpath();
    QPainterPath stem;
    stem.moveTo(46, 56);
    stem.cubicTo(46, 80, 40, 94, 28, 100);
    stem.lineTo(72, 100);
    stem.cubicTo(60, 94, 54, 80, 54, 56);
    stem.closeSubpath();
    // The top circle overlaps both lower ones. Under the default odd-even rule those overlaps
    // would be holes.
    leaves.setFillRule(Qt::WindingFill);
    // Merged into one outline, so that a pen does not trace edges inside the symbol.
    return leaves.united(middle).united(stem).simplified();
}

const QPainterPath& Unit(int suit) {
    // Built on the first call and kept, so the returned reference stays valid. The order is the
    // suit numbering.
    static const QPainterPath paths[4] = {Spade(), Club(), Diamond(), Heart()};
    return paths[suit & 3];
}

}  // namespace

qreal SuitAspect(int suit) {
    return (suit & 3) == 2 ? 0.78 : 0.92;
}

QPainterPath SuitPath(int suit, const QRectF& box) {
    QTransform t;
    // Qt applies the later call first: points are scaled, then moved. With left 10 and width 20, x
    // = 50 becomes 20.
    t.translate(box.left(), box.top());
    t.scale(box.width() / 100.0, box.height() / 100.0);
    return t.map(Unit(suit));
}

QRectF SuitBox(int suit, QPointF centre, qreal height) {
    const qreal w = height * SuitAspect(suit);
    return QRectF(centre.x() - w / 2, centre.y() - height / 2, w, height);
}

bool IsRedSuit(int suit) {
    return (suit & 3) >= 2;
}

QColor InkOf(int suit) {
    return IsRedSuit(suit) ? kRedInk : kBlackInk;
}

}  // namespace zhombus::art
