#include "table/gui/table_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "settings/gui/background_picture.h"
#include "settings/tiling.h"

namespace zhombus {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent), layer_(new QWidget(this)) {
    // Everything on screen is painted by us; the system need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableSurface::Tile(const QPixmap& tile) {
    if (tile.isNull()) return;
    const QSizeF t = tile.deviceIndependentSize();
    const TileGrid grid = TileGridFor(width(), height(), t.width(), t.height());
    const QRect covered =
        QRectF(0, 0, grid.columns * t.width(), grid.rows * t.height()).toAlignedRect() &
        QRect(QPoint(0, 0), extent_.expandedTo(size()));
    if (covered.isEmpty()) return;
    // An opaque tiling hides every earlier one that lies wholly under it; through a tile with
    // see-through parts the earlier ones still show.
    if (!tile.hasAlphaChannel())
        std::erase_if(tilings_, [&](const Tiling& old) { return covered.contains(old.covered); });
    tilings_.push_back({tile, size(), covered});
    update();
}

void TableSurface::Clear() {
    tilings_.clear();
    extent_ = size();
    update();
}

void TableSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Window));
    for (const Tiling& t : tilings_) {
        const QRect part = t.covered & event->rect();
        if (part.isEmpty()) continue;
        p.setClipRect(part);
        TileBackground(p, t.tile, t.inner);
    }
}

void TableSurface::resizeEvent(QResizeEvent*) {
    extent_ = extent_.expandedTo(size());
    layer_->setGeometry(rect());
}

}  // namespace zhombus
