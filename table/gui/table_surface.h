#pragma once
// The table window's client area: a persistent picture under everything, the layer of
// images and labels above it, and the buttons above that layer.
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace zhombus {

class TableSurface : public QWidget {
    Q_OBJECT
  public:
    explicit TableSurface(QWidget* parent = nullptr);

    // Covers the client area, at its size now, with copies of `tile` in the background's grid
    // (TileBackground), over what the surface shows. What is tiled stays through repaints and
    // size changes until it is tiled over; where nothing was tiled, the window's plain ground
    // shows. Like a picture of the largest size the window has had since Clear(), whatever
    // falls outside that size is cut off.
    void Tile(const QPixmap& tile);
    // Back to the plain ground, at the window's size now.
    void Clear();

    // Images and labels live in this layer; raising one there keeps it under the buttons.
    QWidget* Layer() const { return layer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The surface keeps what was tiled rather than its pixels, so it holds no picture of the
    // window's size: every repaint tiles again, oldest first, each within what it covered.
    struct Tiling {
        QPixmap tile;
        QSize inner;
        QRect covered;
    };
    std::vector<Tiling> tilings_;
    QSize extent_;
    QWidget* layer_;
};

}  // namespace zhombus
