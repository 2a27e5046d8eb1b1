#pragma once
// The decorations of the opponent chooser and the loser dialog, painted by the program.
// Sizes are device-independent pixels; pictures carry a device pixel ratio of 2 so they
// stay sharp on dense screens.
#include <QIcon>
#include <QPixmap>

namespace zhombus {

// A row of small cartoon people walking, 483 x 26, and the same people in a column, 23 x 265.
QPixmap FigureRow();
QPixmap FigureColumn();

// The chooser's window icon: a white walking figure on a black square.
QIcon WalkerIcon();

// The suit symbols of the title plate, 32 x 32, numbered as on the plate:
// 0 heart, 1 diamond, 2 club, 3 spade.
QPixmap PlateSuit(int index);

// Pumpkins for the loser dialog's border: a row 460 x 33 and a column 33 x 270.
QPixmap PumpkinRow();
QPixmap PumpkinColumn();

// The loser dialog's window icon: a white wheelchair symbol on a blue square.
QIcon WheelchairIcon();

// Shown for an opponent whose image.bmp is missing or not a picture, 178 x 146 pixels.
QPixmap PlaceholderPortrait();

}  // namespace zhombus
