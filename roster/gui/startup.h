#pragma once
// What start-up does before the chooser: Qt's own texts in Russian, and a plain word when
// there is no display to show the game on.
class QCoreApplication;

namespace zhombus {

// The line printed, and the exit status, when no graphical display can be reached.
inline constexpr char kNoDisplayMessage[] =
    "Жомбусу нужен графический дисплей (X11 или Wayland), но подключиться к нему не удалось.";
inline constexpr int kNoDisplayExitCode = 1;

// Call before the application object is made: should Qt find no display to open, the program
// prints kNoDisplayMessage alone and exits with kNoDisplayExitCode, instead of Qt's abort
// with its hints. Qt's messages while it starts are held back and passed on once it has.
void ExpectDisplay();
// Call once the application object stands.
void DisplayFound();

// Loads Qt's Russian translation, so the picture dialog, standard buttons and context menus
// speak Russian whatever the user's locale. False when it isn't installed.
bool InstallQtRussian(QCoreApplication& app);

}  // namespace zhombus
