// Jack, queen and king: a framed, double-headed figure. The upper half is painted once and
// the lower half is the same half turned about the card's centre.
#include <QPainter>
#include <QPainterPath>

#include "assets/card_art.h"
#include "assets/suit_shapes.h"

namespace zhombus::art {

namespace {

// Centred on the 71 x 96 card: 13.5 + 44 / 2 = 35.5 and 8.5 + 79 / 2 = 48. A half turned about the
// card's centre therefore lands in the same frame; a frame moved off centre would break the match.
const QRectF kFrame(13.5, 8.5, 44.0, 79.0);
constexpr qreal kHalf = 39.5;  // height of one half, in the frame's own units
constexpr qreal kOutline = 0.6;

struct Dress {
    QColor robe;
    QColor trim;
    QColor accent;
};

// Each suit dresses its court a little differently, all in the deck's red, yellow and black.
Dress DressOf(int suit) {
    // The mask brings any suit value into 0..3, so the default case stands for 3, hearts.
    switch (suit & 3) {
        case 0:
            return {kCourtRed, kCourtYellow, Qt::black};
        case 1:
            return {kCourtYellow, kCourtRed, Qt::black};
        case 2:
            return {kCourtYellow, Qt::black, kCourtRed};
        default:
            return {kCourtRed, Qt::black, kCourtYellow};
    }
}

// Round joins keep the sharp tips of crowns and blades from growing mitre spikes past their
// points.
QPen Line(qreal w = kOutline) {
    QPen pen(Qt::black, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Leaves its pen and brush set in p, so code that draws directly afterwards has to choose its own.
// An outline of 0 must become NoPen, because Qt draws a pen of width 0 as a one-pixel hairline.
void Fill(QPainter& p, const QPainterPath& path, const QColor& c, qreal outline = kOutline) {
    p.setPen(outline > 0 ? Line(outline) : QPen(Qt::NoPen));
    p.setBrush(c);
    p.drawPath(path);
}

// Joins the points in the order given and closes the path, so they have to go round the outline,
// not across it.
QPainterPath Poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first) {
            path.moveTo(pt);
            first = false;
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

// Shoulders and robe down to the middle of the card: a cape over the shoulders, a front
// panel below it and a clasp at the throat.
void Robe(QPainter& p, qreal hx, const Dress& d, bool ermine) {
    QPainterPath robe;
    robe.moveTo(hx - 3.5, 20.5);
    robe.cubicTo(hx - 9, 21, hx - 13.5, 22.5, hx - 14.5, 27);
    // One unit past the half: the bottom outline at 40.5 falls outside the clip that PaintHalf
    // sets at 39.5, so no edge shows across the waist. The front panel ends there for the same
    // reason.
    robe.lineTo(hx - 15.5, kHalf + 1);
    robe.lineTo(hx + 15.5, kHalf + 1);
    robe.lineTo(hx + 14.5, 27);
    robe.cubicTo(hx + 13.5, 22.5, hx + 9, 21, hx + 3.5, 20.5);
    robe.closeSubpath();
    Fill(p, robe, d.robe);

    // The front panel, barred with the accent colour.
    Fill(p, Poly({{hx - 4, 26}, {hx + 4, 26}, {hx + 4.8, kHalf + 1}, {hx - 4.8, kHalf + 1}}),
         d.trim);
    p.setPen(QPen(d.accent, 1.0));
    // Gives four bars, at 29, 32.2, 35.4 and 38.6. They reach 4.2 to each side, within the panel,
    // which is 4 wide at the top and 4.8 at the bottom.
    for (qreal v = 29; v < kHalf; v += 3.2) p.drawLine(QPointF(hx - 4.2, v), QPointF(hx + 4.2, v));
    p.setPen(QPen(d.trim == Qt::black ? kCourtYellow : Qt::black, 0.7));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(hx + side * 9.5, 29), QPointF(hx + side * 10.5, kHalf));
    }

    // The cape over the shoulders, edged and spotted.
    QPainterPath cape;
    // Repeats the robe's shoulder curve point for point so that the two outlines coincide; move
    // one and the other has to follow.
    cape.moveTo(hx - 3.5, 20.5);
    cape.cubicTo(hx - 9, 21, hx - 13.5, 22.5, hx - 14.5, 27);
    cape.cubicTo(hx - 9, 29.5, hx + 9, 29.5, hx + 14.5, 27);
    cape.cubicTo(hx + 13.5, 22.5, hx + 9, 21, hx + 3.5, 20.5);
    cape.closeSubpath();
    Fill(p, cape, ermine ? QColor(Qt::white) : d.trim);
    p.setPen(Qt::NoPen);
    // The spots must differ from the cape under them: black on white ermine, otherwise the accent,
    // or the robe colour if the accent equals the trim.
    p.setBrush(ermine ? QColor(Qt::black) : d.accent == d.trim ? d.robe : d.accent);
    // Seven spots 3.6 apart put the outermost at 10.8 from the axis, inside the cape's tips at
    // 14.5.
    for (int i = -3; i <= 3; ++i) {
        const qreal x = hx + i * 3.6;
        p.drawEllipse(QPointF(x, 25.6 - (i == 0 ? 1.2 : 0)), ermine ? 0.55 : 0.8, 0.9);
    }
    p.setPen(Line(0.45));
    p.setBrush(kCourtGreen);
    p.drawEllipse(QPointF(hx, 22.2), 1.6, 1.6);
}

// An arm reaching from the shoulder to the hand that holds the figure's emblem.
void Arm(QPainter& p, qreal hx, QPointF hand, const Dress& d) {
    // The sign mirrors the sleeve's sideways offsets, so one path serves both arms. The king's
    // hand at 38.5 is right of his axis 24.5 and gives 1; the queen's at 7 is left of 19.5 and
    // gives -1.
    const qreal side = hand.x() < hx ? -1 : 1;
    QPainterPath sleeve;
    sleeve.moveTo(hx + side * 10, 27.5);
    sleeve.cubicTo(hx + side * 12, 31, hand.x() - side * 4, hand.y() + 3, hand.x(), hand.y() + 2.2);
    sleeve.lineTo(hand.x(), hand.y() - 2.2);
    sleeve.cubicTo(hand.x() - side * 4, hand.y() - 1, hx + side * 13, 26, hx + side * 14, 24);
    sleeve.closeSubpath();
    Fill(p, sleeve, d.robe);
    p.setPen(QPen(d.trim, 1.2));
    p.drawLine(QPointF(hand.x() - side * 1.2, hand.y() - 2.2),
               QPointF(hand.x() - side * 1.2, hand.y() + 2.2));
    // The fist comes last so that it covers the sleeve's open end and, as the figures call Arm
    // after painting the emblem, closes over whatever is held.
    QPainterPath fist;
    fist.addEllipse(hand, 2.1, 2.3);
    Fill(p, fist, kSkin, 0.45);
}

constexpr qreal kFaceRx = 5.4;
constexpr qreal kFaceRy = 6.8;

// Takes the centre of the head. For the king and queen the chin is at 13.5 + 6.8 = 20.3, right at
// the collar, where Robe starts at 20.5; the jack's, at 20.8, overlaps it. The figures therefore
// call Face after Robe, and a changed hy has to keep the two touching.
void Face(QPainter& p, qreal hx, qreal hy) {
    QPainterPath f;
    f.addEllipse(QPointF(hx, hy), kFaceRx, kFaceRy);
    Fill(p, f, kSkin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(hx - 2.1, hy - 1.0), 0.75, 0.65);
    p.drawEllipse(QPointF(hx + 2.1, hy - 1.0), 0.75, 0.65);
    p.setPen(Line(0.5));
    p.drawLine(QPointF(hx - 3.3, hy - 2.6), QPointF(hx - 1.1, hy - 2.4));
    p.drawLine(QPointF(hx + 1.1, hy - 2.4), QPointF(hx + 3.3, hy - 2.6));
    p.drawLine(QPointF(hx, hy - 0.8), QPointF(hx - 0.6, hy + 1.6));
    p.drawLine(QPointF(hx - 0.6, hy + 1.6), QPointF(hx + 0.4, hy + 1.8));
    p.setPen(QPen(kCourtRed, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hx - 1.4, hy + 3.6), QPointF(hx + 1.4, hy + 3.6));
}

void King(QPainter& p, const Dress& d) {
    const qreal hx = 24.5;
    const qreal hy = 13.5;
    // The sword, held upright at his left hand.
    const qreal sx = 38.5;
    // The blade ends at 29, behind the guard that spans 28.5 to 30.4. The fist, centred at 32.5,
    // reaches up to 30.2, so guard and hand meet and no grip is drawn.
    Fill(p, Poly({{sx - 1.3, 29}, {sx - 1.3, 5.5}, {sx, 2.5}, {sx + 1.3, 5.5}, {sx + 1.3, 29}}),
         QColor(226, 228, 236));
    p.setPen(Line(0.35));
    p.drawLine(QPointF(sx, 6), QPointF(sx, 28));
    Fill(p, Poly({{sx - 4.5, 28.5}, {sx + 4.5, 28.5}, {sx + 4.5, 30.4}, {sx - 4.5, 30.4}}),
         kCourtYellow);

    // Hair behind the face, then robe, face and beard.
    QPainterPath hair;
    hair.moveTo(hx - 6, 9);
    hair.cubicTo(hx - 8, 14, hx - 7.5, 18, hx - 5, 21);
    hair.lineTo(hx + 5, 21);
    hair.cubicTo(hx + 7.5, 18, hx + 8, 14, hx + 6, 9);
    hair.closeSubpath();
    Fill(p, hair, kCourtYellow);
    Robe(p, hx, d, true);
    Arm(p, hx, {sx, 32.5}, d);
    Face(p, hx, hy);
    // The beard has to follow both Robe and Face: it starts on the cheeks and hangs to 13.5 + 11.5
    // = 25, over the chin and over the clasp that Robe puts at 22.2.
    QPainterPath beard;
    beard.moveTo(hx - 5.2, hy + 1.5);
    beard.cubicTo(hx - 5, hy + 8.5, hx - 2, hy + 11.5, hx, hy + 11.5);
    beard.cubicTo(hx + 2, hy + 11.5, hx + 5, hy + 8.5, hx + 5.2, hy + 1.5);
    beard.cubicTo(hx + 3, hy + 5.2, hx - 3, hy + 5.2, hx - 5.2, hy + 1.5);
    Fill(p, beard, kCourtYellow);
    p.setPen(Line(0.4));
    p.drawLine(QPointF(hx - 2, hy + 7), QPointF(hx - 1.2, hy + 10));
    p.drawLine(QPointF(hx + 2, hy + 7), QPointF(hx + 1.2, hy + 10));
    p.setPen(QPen(kCourtRed, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hx - 1.2, hy + 5.4), QPointF(hx + 1.2, hy + 5.4));

    // The crown: five points on a jewelled band.
    Fill(p,
         Poly({{hx - 6.2, 8.4},
               {hx - 7.0, 1.6},
               {hx - 3.5, 4.4},
               {hx, 0.6},
               {hx + 3.5, 4.4},
               {hx + 7.0, 1.6},
               {hx + 6.2, 8.4}}),
         kCourtYellow);
    // The band takes the robe's colour, but a yellow robe would make it vanish into the yellow
    // crown, so red replaces it there.
    Fill(p, Poly({{hx - 6.4, 6.2}, {hx + 6.4, 6.2}, {hx + 6.2, 8.6}, {hx - 6.2, 8.6}}),
         d.robe == kCourtYellow ? kCourtRed : d.robe);
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtGreen);
    p.drawEllipse(QPointF(hx, 7.4), 1.0, 0.9);
    p.setBrush(kCourtRed);
    // The middle jewel spans 0.9 either side of y 0.9, so it just touches the clip edge at 0; a
    // higher crown would be cut off.
    for (QPointF tip : {QPointF(hx - 7.0, 1.8), QPointF(hx, 0.9), QPointF(hx + 7.0, 1.8)}) {
        p.drawEllipse(tip, 0.9, 0.9);
    }
}

void Queen(QPainter& p, const Dress& d) {
    const qreal hx = 19.5;
    const qreal hy = 13.5;
    // Long hair falling to the shoulders, behind everything else.
    QPainterPath hair;
    hair.moveTo(hx - 6, 7.5);
    hair.cubicTo(hx - 10, 13, hx - 10, 21, hx - 8.5, 26);
    hair.lineTo(hx + 8.5, 26);
    hair.cubicTo(hx + 10, 21, hx + 10, 13, hx + 6, 7.5);
    hair.closeSubpath();
    Fill(p, hair, kCourtYellow);
    p.setPen(QPen(QColor(200, 150, 20), 0.5));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(hx + side * 7.2, 13), QPointF(hx + side * 7.6, 24));
    }
    Robe(p, hx, d, false);
    // The neckline.
    Fill(p, Poly({{hx - 3.2, 20.6}, {hx + 3.2, 20.6}, {hx, 25}}), kSkin, 0.4);
    Face(p, hx, hy);

    // A flower held up in her right hand.
    const qreal fx = 6.0;
    p.setPen(QPen(kCourtGreen, 1.1, Qt::SolidLine, Qt::RoundCap));
    // An open path is still filled by drawPath, so without this the stem's curve would enclose a
    // patch of the previous brush colour.
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(fx + 1, 33);
    stem.cubicTo(fx + 0.5, 28, fx - 0.8, 24, fx, 17);
    p.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(fx + 0.3, 25);
    leaf.cubicTo(fx + 2.5, 22, fx + 4.5, 22, fx + 5.5, 20.5);
    leaf.cubicTo(fx + 4, 24.5, fx + 2.5, 25, fx + 0.3, 25);
    Fill(p, leaf, kCourtGreen, 0.4);
    // Each petal is built pointing up with its inner end on the origin, then turned by 0, 72, 144,
    // 216 or 288 degrees and moved to the flower's centre. The petals cover the stem's top at y
    // 17, and the yellow disc drawn next hides where they meet.
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(fx, 14.5);
        t.rotate(i * 72);
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -2.3), 1.7, 2.3);
        Fill(p, t.map(petal), kCourtRed, 0.4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtYellow);
    p.drawEllipse(QPointF(fx, 14.5), 1.3, 1.3);
    // Painted after the flower so that the fist, spanning 29.2 to 33.8, wraps the stem and hides
    // its lower end at 33.
    Arm(p, hx, {fx + 1, 31.5}, d);

    // A small crown on her hair.
    QPainterPath crown;
    crown.moveTo(hx - 5.6, 7.6);
    crown.lineTo(hx - 5.9, 3.6);
    crown.quadTo(hx - 4, 1.4, hx - 2.7, 3.6);
    crown.quadTo(hx, -0.4, hx + 2.7, 3.6);
    crown.quadTo(hx + 4, 1.4, hx + 5.9, 3.6);
    crown.lineTo(hx + 5.6, 7.6);
    crown.closeSubpath();
    Fill(p, crown, kCourtYellow);
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtRed);
    p.drawEllipse(QPointF(hx, 4.6), 1.1, 1.1);
    p.setBrush(kCourtGreen);
    p.drawEllipse(QPointF(hx - 3.5, 5.6), 0.7, 0.7);
    p.drawEllipse(QPointF(hx + 3.5, 5.6), 0.7, 0.7);
}

void Jack(QPainter& p, const Dress& d) {
    const qreal hx = 20.5;
    const qreal hy = 14.0;
    // The halberd in his right hand: a yellow shaft and a black blade.
    const qreal sx = 5.0;
    // The shaft runs past the half like the robe, so at the middle line it meets its turned copy's
    // half without an end stroke.
    Fill(p, Poly({{sx - 0.9, kHalf + 1}, {sx - 0.9, 6}, {sx + 0.9, 6}, {sx + 0.9, kHalf + 1}}),
         kCourtYellow, 0.45);
    QPainterPath blade;
    blade.moveTo(sx + 0.9, 7);
    blade.cubicTo(sx + 6.5, 6, sx + 7, 10.5, sx + 6, 15);
    blade.cubicTo(sx + 4.5, 12.5, sx + 2.5, 12, sx + 0.9, 12.5);
    blade.closeSubpath();
    Fill(p, blade, Qt::black, 0);
    Fill(p, Poly({{sx, 1.0}, {sx + 1.3, 6}, {sx - 1.3, 6}}), Qt::black, 0);

    // Black bobbed hair under a cap with a green feather.
    QPainterPath hair;
    hair.moveTo(hx - 6, 9);
    hair.cubicTo(hx - 8.5, 13, hx - 8, 17, hx - 6.5, 20);
    hair.lineTo(hx + 6.5, 20);
    hair.cubicTo(hx + 8, 17, hx + 8.5, 13, hx + 6, 9);
    hair.closeSubpath();
    Fill(p, hair, Qt::black);
    Robe(p, hx, d, false);
    Arm(p, hx, {sx, 31.5}, d);
    Face(p, hx, hy);
    // The feather goes in before the cap, which then hides its root. Its tip at y -1.5 lies above
    // the frame and is cut by the clip.
    QPainterPath feather;
    feather.moveTo(hx + 3, 5);
    feather.cubicTo(hx + 8, 3.5, hx + 11, 1, hx + 13.5, -1.5);
    feather.cubicTo(hx + 11.5, 3.5, hx + 8, 6.2, hx + 3, 6.5);
    feather.closeSubpath();
    Fill(p, feather, kCourtGreen, 0.4);
    QPainterPath cap;
    cap.moveTo(hx - 7.5, 8.4);
    cap.cubicTo(hx - 8, 1.2, hx + 7, 0.2, hx + 8, 7.2);
    cap.closeSubpath();
    // As with the king's crown band, a yellow robe switches the cap to red so that it stands out
    // from its yellow brim.
    Fill(p, cap, d.robe == kCourtYellow ? kCourtRed : d.robe);
    Fill(p, Poly({{hx - 7.6, 6.8}, {hx + 7.8, 6.0}, {hx + 7.8, 8.2}, {hx - 7.6, 9.0}}),
         kCourtYellow);
}

// Paints one upright half in two coordinate systems. The figure uses the frame's top left as
// origin and is clipped to 44 x 39.5, so nothing spills into the other half. After restore the
// suit symbol is placed in card pixels, free of that clip.
void PaintHalf(QPainter& p, int rank, int suit) {
    p.save();
    p.translate(kFrame.topLeft());
    p.setClipRect(QRectF(0, 0, kFrame.width(), kHalf));
    const Dress d = DressOf(suit);
    // Ranks other than 11 and 12 end up as a king here, while the symbol below moves left for
    // exactly 13. Callers should keep to 11..13 to have figure and symbol agree.
    switch (rank) {
        case 11:
            Jack(p, d);
            break;
        case 12:
            Queen(p, d);
            break;
        default:
            King(p, d);
            break;
    }
    p.restore();
    // The large suit symbol: top right for jack and queen, top left for the king.
    const qreal x = rank == 13 ? kFrame.left() + 6.5 : kFrame.right() - 6.5;
    PaintSuit(p, suit, QPointF(x, kFrame.top() + 7.0), 10.0);
}

}  // namespace

void PaintCourt(QPainter& p, int rank, int suit) {
    PaintBothHeads(p, [&] { PaintHalf(p, rank, suit); });

    // The dividing line and frame come after both halves so that they cover the clipped edges. The
    // brush has to be off, or drawRect would fill the frame and wipe out the figures.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 0.7));
    p.drawLine(QPointF(kFrame.left(), kCardCentre.y()), QPointF(kFrame.right(), kCardCentre.y()));
    p.setPen(QPen(Qt::black, 1.0));
    p.drawRect(kFrame);
}

}  // namespace zhombus::art
