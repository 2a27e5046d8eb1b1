#pragma once
// The about box's own pictures, painted here rather than carried as files.
#include <QIcon>
#include <QPixmap>

namespace zhombus::about {

// The product's name on a banner over a fan of cards: 256 x 170 device-independent pixels,
// transparent around the drawing.
QPixmap TitlePicture();

// The window's icon: a small card with the name's first letter.
QIcon WindowIcon();

}  // namespace zhombus::about
