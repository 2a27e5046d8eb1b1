#pragma once
// Covering the table with the background tile. The tile is loaded by LoadPictureFile
// (settings/gui/picture_file.h), like every picture from outside the program.
#include <QSize>

class QPainter;
class QPixmap;

namespace zhombus {

// Covers the inner area (inner_px, from the surface's top-left corner) with copies of `tile` at
// its natural size, in the grid of settings/tiling.h. Draws over what the surface holds; the
// last row and column may reach past the area and are clipped only by the surface itself.
void TileBackground(QPainter& surface, const QPixmap& tile, QSize inner_px);

}  // namespace zhombus
