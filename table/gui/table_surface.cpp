#include "table/gui/table_surface.h"

#include <QPainter>
#include <QResizeEvent>

namespace zhombus {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent), layer_(new QWidget(this)) {
    // Everything on screen is painted by us; the system need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Grow();
}

void TableSurface::Grow() {
    const qreal dpr = devicePixelRatioF();
    const QSize need = size().expandedTo(QSize(1, 1));
    if (!surface_.isNull() && surface_.deviceIndependentSize().width() >= need.width() &&
        surface_.deviceIndependentSize().height() >= need.height()) {
        return;
    }
    const QSize dip = need.expandedTo(surface_.deviceIndependentSize().toSize());
    QPixmap grown(dip * dpr);
    grown.setDevicePixelRatio(dpr);
    grown.fill(palette().color(QPalette::Window));
    if (!surface_.isNull()) {
        QPainter p(&grown);
        p.drawPixmap(0, 0, surface_);
    }
    surface_ = grown;
}

void TableSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Window));
    p.drawPixmap(0, 0, surface_);
}

void TableSurface::resizeEvent(QResizeEvent*) {
    Grow();
    layer_->setGeometry(rect());
}

}  // namespace zhombus
