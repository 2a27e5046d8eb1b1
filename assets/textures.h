#pragma once
// Pictures the program paints for itself, besides the cards.
#include <QIcon>
#include <QImage>

namespace zhombus {

QImage WoodTile();      // the built-in background tile, 96 x 96 pixels, seamless
QImage FrostedPlate();  // the pale blue frosted plate behind the turn labels, 301 x 193
QIcon HeartIcon();      // the table window's icon, 32 x 32 and 16 x 16

}  // namespace zhombus
