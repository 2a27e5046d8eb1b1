#pragma once
// The opponent chooser "Соперники": the program starts here, and comes back here after
// every game. Three checked profiles, in list order, become the opponents of seats 2..4.
#include <QPixmap>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "engine/game_state.h"
#include "roster/roster.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zhombus {

class OpponentChoose : public QWidget {
    Q_OBJECT

  public:
    // program_dir holds the Players folder; the chooser's OK writes the names and skill
    // levels of seats 2..4 into opponents, which must outlive the chooser. reseed seeds
    // the program's random generator from the clock.
    OpponentChoose(std::filesystem::path program_dir, Opponents& opponents,
                   std::function<void()> reseed, QWidget* parent = nullptr);

    // To be called before every showing: reseeds the generator, shows nothing.
    void ShowOpponents();

    // The picture for the table's face of seat 2, 3 or 4, as the last OK handed it over;
    // a null pixmap before the first OK.
    QPixmap FacePicture(int seat) const;

    // The roster, read at the first showing.
    const Roster& roster() const { return roster_; }

    // The controls, for the tests.
    QTreeWidget* lv() const { return lv_; }
    QPushButton* Command1() const { return command1_; }
    QLabel* op(int slot) const { return op_[slot]; }
    QLabel* Nam(int slot) const { return nam_[slot]; }
    // The full picture of a preview slot 1..3; null while the slot is empty.
    QPixmap SlotPicture(int slot) const { return slot_picture_[slot]; }
    // Row k of the list holds roster entry k.
    int CheckedCount() const;

  signals:
    // OK: the opponents and their pictures are handed over and the chooser is hidden.
    void Confirmed();
    // The close box: the program is to end.
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void LoadRoster();
    void OnOpponentChecked(QTreeWidgetItem* item);
    void OnOpponentsConfirmed();
    void ShowSlot(int slot, const QPixmap& picture, const QString& name);

    std::filesystem::path program_dir_;
    Opponents& opponents_;
    std::function<void()> reseed_;
    Roster roster_;
    bool loaded_ = false;

    QTreeWidget* lv_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::array<QFrame*, 4> opz_{};  // slots 1..3
    std::array<QLabel*, 4> op_{};
    std::array<QLabel*, 4> nam_{};
    std::array<QPixmap, 4> slot_picture_{};
    std::array<QPixmap, 5> face_{};  // seats 2..4
};

}  // namespace zhombus
