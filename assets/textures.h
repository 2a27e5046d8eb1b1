#pragma once
// Pictures the program paints for itself, besides the cards.
#include <QImage>

namespace zhombus {

QImage WoodTile();  // the built-in background tile, 96 x 96 pixels

}  // namespace zhombus
