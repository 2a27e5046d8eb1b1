// The card back: dark blue with a grey and white border, a cyan diamond, a pink cross
// between four suit symbols, and scrollwork in the corners and at the middle of each side.
#include <QPainter>
#include <QPainterPath>

#include "assets/card_art.h"
#include "assets/card_painter.h"
#include "assets/suit_shapes.h"

namespace zhombus::art {

namespace {

const QColor kNavy(14, 26, 104);
const QColor kGrey(150, 150, 158);
const QColor kCyan(110, 226, 244);
const QColor kPink(246, 150, 196);
const QColor kDarkRed(150, 10, 24);
const QColor kBrightRed(232, 28, 36);
const QColor kScrollYellow(250, 214, 64);
const QColor kScrollGreen(70, 176, 84);
const QColor kScrollOrange(246, 138, 36);

// Inset by 3.5 on all four sides; the ornaments are placed from its edges and clipped to it.
const QRectF kField(3.5, 3.5, kCardWidth - 7.0, kCardHeight - 7.0);
// The diamond's corners, 24 to either side of the card centre and 34 above and below it. The pink
// cross is measured from the same points.
const QPointF kTop(35.5, 14.0), kRight(59.5, 48.0), kBottom(35.5, 82.0), kLeft(11.5, 48.0);

// A corner ornament, drawn for the top left corner in a box of about 16 x 20; the other
// corners mirror it.
void CornerScroll(QPainter& p) {
    QPen yellow(kScrollYellow, 1.1, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(yellow);
    QPainterPath arm;
    arm.moveTo(1.2, 19);
    arm.cubicTo(0.8, 9, 3, 3, 8, 2);
    arm.cubicTo(12, 1.3, 15, 2.5, 17, 1.2);
    p.drawPath(arm);
    QPainterPath curl;
    curl.moveTo(8, 2);
    curl.cubicTo(11, 5, 9.5, 9.5, 6.5, 8.5);
    curl.cubicTo(4.8, 8, 5.2, 5.8, 6.8, 6.0);
    p.drawPath(curl);
    QPainterPath lower;
    lower.moveTo(1.4, 12);
    lower.cubicTo(4, 12, 5.5, 15, 3.6, 16.3);
    p.drawPath(lower);

    QPainterPath leaf;
    leaf.moveTo(9, 8.5);
    leaf.cubicTo(12, 8.2, 14, 10, 15, 12.5);
    leaf.cubicTo(12, 12.5, 10, 11, 9, 8.5);
    // From here on shapes are filled without an outline. The pen and brush stay changed on return,
    // so the caller saves and restores the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(kScrollGreen);
    p.drawPath(leaf);
    p.setBrush(kScrollOrange);
    p.drawEllipse(QPointF(6.6, 6.8), 1.3, 1.3);
    p.drawEllipse(QPointF(13.5, 4.4), 1.0, 1.0);
    p.drawEllipse(QPointF(3.8, 21.5), 1.0, 1.0);
}

// A side ornament, drawn for the top side centred on x = 0, about 20 wide and 7 deep.
void SideScroll(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kScrollYellow, 1.1, Qt::SolidLine, Qt::RoundCap));
    // Multiplying x by side mirrors the scroll, so both halves come from one set of numbers.
    for (int side : {-1, 1}) {
        QPainterPath s;
        s.moveTo(0, 5.5);
        s.cubicTo(side * 4, 5.5, side * 6, 1.5, side * 9, 1.5);
        s.cubicTo(side * 12, 1.5, side * 12, 5.5, side * 9.5, 5.0);
        p.drawPath(s);
        QPainterPath leaf;
        leaf.moveTo(side * 1.2, 4.2);
        leaf.cubicTo(side * 2.5, 1.0, side * 4.5, 0.6, side * 6, 0.8);
        leaf.cubicTo(side * 4.5, 2.6, side * 3.0, 3.8, side * 1.2, 4.2);
        p.setPen(Qt::NoPen);
        p.setBrush(kScrollGreen);
        p.drawPath(leaf);
        p.setBrush(Qt::NoBrush);
        // The leaf switched the stroke off; the second pass needs it back for its own scroll.
        p.setPen(QPen(kScrollYellow, 1.1, Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kScrollOrange);
    // Painted last, to cover the point at x = 0 where the two scrolls meet.
    p.drawEllipse(QPointF(0, 5.0), 1.5, 1.5);
}

void OutlinedSuit(QPainter& p, int suit, QPointF centre, const QColor& fill) {
    p.setPen(QPen(QColor(255, 224, 236), 0.7));
    p.setBrush(fill);
    p.drawPath(SuitPath(suit, SuitBox(suit, centre, 11.0)));
}

}  // namespace

// Works in card units on whatever transform the painter already has, which lets the deck pile
// reuse it turned on its side. The outer save and restore also undo the clip.
void PaintBack(QPainter& p) {
    p.save();
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 3.5, 3.5);
    p.setPen(QPen(kGrey, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(outer);
    p.setPen(QPen(kGrey, 0.8));
    p.setBrush(kNavy);
    p.drawRect(kField);
    // Set after the field's border is stroked, so the outer half of that line is not cut away;
    // ornaments that reach past the field are.
    p.setClipRect(kField);

    // Corners, each the top left one mirrored into place.
    for (int mx : {0, 1}) {
        for (int my : {0, 1}) {
            p.save();
            // Moving to the corner before scaling makes the mirroring happen about that corner. At
            // the right side a local x of 8 lands 8 to the left of the origin, so the ornament
            // always grows inwards.
            p.translate(mx ? kField.right() - 1 : kField.left() + 1,
                        my ? kField.bottom() - 1 : kField.top() + 1);
            p.scale(mx ? -1 : 1, my ? -1 : 1);
            CornerScroll(p);
            p.restore();
        }
    }
    // Middles of the four sides.
    const struct {
        QPointF at;
        qreal angle;
    } sides[] = {{{35.5, kField.top() + 0.5}, 0},
                 {{kField.right() - 0.5, 48}, 90},
                 {{35.5, kField.bottom() - 0.5}, 180},
                 {{kField.left() + 0.5, 48}, 270}};
    for (const auto& s : sides) {
        p.save();
        p.translate(s.at);
        // The angles turn the ornament's downward direction towards the card's middle: at 90
        // degrees, on the right side, down becomes left.
        p.rotate(s.angle);
        // The scale acts before the rotation, so 0.8 shortens the ornament along the edge and
        // leaves its depth alone: a point 9 from the middle moves to 7.2.
        p.scale(s.angle == 0 || s.angle == 180 ? 1.0 : 0.8, 1.0);
        SideScroll(p);
        p.restore();
    }

    QPainterPath diamond;
    diamond.moveTo(kTop);
    diamond.lineTo(kRight);
    diamond.lineTo(kBottom);
    diamond.lineTo(kLeft);
    diamond.closeSubpath();
    p.setPen(QPen(kCyan, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(diamond);

    p.setPen(QPen(kPink, 2.2, Qt::SolidLine, Qt::FlatCap));
    // Both bars stop 2 short of the diamond's corners: this one runs from y = 16 to 80, the next
    // from x = 13.5 to 57.5.
    p.drawLine(kTop + QPointF(0, 2.0), kBottom - QPointF(0, 2.0));
    p.drawLine(kLeft + QPointF(2.0, 0), kRight - QPointF(2.0, 0));

    // One symbol in each quarter of the cross, 7.5 across and 8.5 up or down from the card centre.
    // Suits 0 and 1 share the dark red on one diagonal, 2 and 3 the bright red on the other.
    OutlinedSuit(p, 0, {28.0, 39.5}, kDarkRed);
    OutlinedSuit(p, 3, {43.0, 39.5}, kBrightRed);
    OutlinedSuit(p, 2, {28.0, 56.5}, kBrightRed);
    OutlinedSuit(p, 1, {43.0, 56.5}, kDarkRed);
    p.restore();
}

}  // namespace zhombus::art
