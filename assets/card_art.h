#pragma once
// The pieces of a face, shared by the files that paint them.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zhombus::art {

// Palette of the court figures and the back.
inline const QColor kCream(255, 250, 228);
inline const QColor kDot(238, 206, 92);
inline const QColor kCourtRed(206, 24, 30);
inline const QColor kCourtYellow(250, 204, 48);
inline const QColor kCourtGreen(36, 140, 64);
inline const QColor kSkin(252, 218, 176);

// Card centre, about which the lower half of every face is the upper half turned round.
inline constexpr QPointF kCardCentre(35.5, 48.0);

// Paints `half` as it is and again turned round the card centre: the double-headed design.
template <typename Half>
void PaintBothHeads(QPainter& p, Half half) {
    half();
    p.save();
    p.translate(kCardCentre);
    p.rotate(180);
    p.translate(-kCardCentre);
    half();
    p.restore();
}

void PaintPips(QPainter& p, int rank, int suit);  // 6..10
void PaintAce(QPainter& p, int suit);
void PaintCourt(QPainter& p, int rank, int suit);  // 11..13
void PaintBack(QPainter& p);

// One suit symbol, filled with its ink; `flipped` turns it point up, as on the lower half.
void PaintSuit(QPainter& p, int suit, QPointF centre, qreal height, bool flipped = false);

}  // namespace zhombus::art
