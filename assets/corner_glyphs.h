#pragma once
// The corner labels, drawn as strokes rather than font text so every machine shows the same.
#include <QPainterPath>
#include <QString>

namespace zhombus::art {

// The centre lines of the label's strokes in a box 9 units high whose left edge is x = 0;
// only "6".."10", "В", "Д", "К" and "Т" are known, anything else gives an empty path.
QPainterPath LabelStrokes(const QString& label);

// Width of the label's box in the same units.
qreal LabelWidth(const QString& label);

// The stroke width the strokes are designed for.
inline constexpr qreal kLabelPen = 1.7;

}  // namespace zhombus::art
