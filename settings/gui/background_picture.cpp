#include "settings/gui/background_picture.h"

#include <QPainter>
#include <QPixmap>

#include "settings/tiling.h"

namespace zhombus {

void TileBackground(QPainter& surface, const QPixmap& tile, QSize inner_px) {
    if (tile.isNull()) return;
    const QSizeF tile_size = tile.deviceIndependentSize();
    const TileGrid grid =
        TileGridFor(inner_px.width(), inner_px.height(), tile_size.width(), tile_size.height());
    if (grid.rows == 0 || grid.columns == 0) return;
    // One tiled draw paints the same copies as drawing the tile at each (c * w, r * h).
    const QRectF covered(0, 0, grid.columns * tile_size.width(), grid.rows * tile_size.height());
    surface.drawTiledPixmap(covered, tile);
}

}  // namespace zhombus
