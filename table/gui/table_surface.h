#pragma once
// The table window's client area: a persistent picture under everything, the layer of
// images and labels above it, and the buttons above that layer.
#include <QPixmap>
#include <QWidget>

namespace zhombus {

class TableSurface : public QWidget {
    Q_OBJECT
  public:
    explicit TableSurface(QWidget* parent = nullptr);

    // What is painted here stays until painted over; call update() after painting. It always
    // covers the whole client area, growing with the window and keeping what it holds.
    QPixmap& Surface() { return surface_; }

    // Images and labels live in this layer; raising one there keeps it under the buttons.
    QWidget* Layer() const { return layer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Grow();

    QPixmap surface_;
    QWidget* layer_;
};

}  // namespace zhombus
