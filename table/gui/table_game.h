#pragma once
// The table window at play: the rules, the computer seats and the window joined together,
// with the menu's commands and the ways out.
#include <QImage>
#include <QObject>
#include <memory>
#include <string>

#include "computer/computer_players.h"
#include "engine/table.h"
#include "settings/gui/background_command.h"
#include "table/gui/form1.h"

namespace zhombus {

class TableGame : public QObject {
    Q_OBJECT
  public:
    // `ini_path` is the settings file; `opponents` is read at every deal.
    TableGame(Random& rng, const Clock& clock, const Opponents& opponents, std::string ini_path);
    ~TableGame() override;

    Form1& Window() { return *form_; }
    Table& Rules() { return table_; }
    BackgroundCommand& Background() { return *background_; }

    // The chosen opponents' pictures, for seats 2..4.
    void SetFace(int seat, const QPixmap& picture);

    // Shows the window and runs its activation: the stored background, then one whole game.
    // Returns the game's outcome (1..4 the loser, kDraw); throws ProgramExit once the program
    // is to end. The finished game's loop has been left when it returns.
    int ShowAndPlay();

    // A one-second pause on the shown table, the way the rules pause.
    void Pause(int seconds) { table_.Pause(seconds); }

    // "Выход", or the close box: the game stops at once, wherever it stands.
    void OnMenuExit();
    void OnMenuAbout();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WaitUntilShown();
    void OnTableActivate();
    void TileSurface();

    Random& rng_;
    const Clock& clock_;
    std::unique_ptr<Form1> form_;
    ComputerPlayers computer_;
    Table table_;
    std::string ini_path_;
    // Where the background command and the activation load a picture; it becomes BG's
    // picture, the one tile the window keeps, when it is tiled.
    QImage bg_tile_;
    std::unique_ptr<BackgroundCommand> background_;
    bool playing_ = false;
};

}  // namespace zhombus
