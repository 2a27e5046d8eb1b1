// Placeholder textures until the artwork lands.
#include "assets/textures.h"

namespace zhombus {

QImage WoodTile() {
    QImage img(96, 96, QImage::Format_RGB32);
    img.fill(QColor(150, 100, 55));
    return img;
}

}  // namespace zhombus
