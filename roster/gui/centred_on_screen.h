#pragma once
// The chooser and the loser dialog open centred on the screen, frame included.
class QWidget;

namespace zhombus {

// From then on `window` is centred on its screen's available area at every showing, and once
// more when the window manager's frame turns out other than the one it was centred with.
void CentreWhenShown(QWidget* window);

}  // namespace zhombus
