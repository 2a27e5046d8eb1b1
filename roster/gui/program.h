#pragma once
// Start-up and the cycle of play: the chooser, a game on the table, the loser dialog, and
// round again, until one of the ways out ends the program.
#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/random.h"

namespace zhombus {

class Form2;
class OpponentChoose;
class TableGame;

class Program : public QObject {
    Q_OBJECT
  public:
    // `program_dir` holds the Players folder and the settings file.
    Program(const std::filesystem::path& program_dir, const Clock& clock, Random& rng);
    ~Program() override;

    // The whole run: returns when the program is to end, with its exit code.
    int Run();

    // The windows. The table window (with the card pictures) and the loser dialog are
    // created at their first use: the run's first OK and first finished game, or a test
    // that asks for them sooner.
    OpponentChoose& Chooser() { return *chooser_; }
    TableGame& Table();
    Form2& Loser();

  private:
    enum class Choice { Confirmed, Closed, PlayAgain, Quit };
    // Shows a window and handles events until the user makes a choice in it.
    Choice ShowModal(QWidget* window);
    void ShowOpponents();

    const Clock& clock_;
    Random& rng_;
    std::string ini_path_;
    Opponents opponents_;
    std::unique_ptr<OpponentChoose> chooser_;
    std::unique_ptr<TableGame> table_;
    std::unique_ptr<Form2> loser_;
};

}  // namespace zhombus
