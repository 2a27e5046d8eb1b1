#pragma once
// The table window: the four-seat table seen from the human's seat, with every element
// through which the game is shown. The rules draw on it through TableView.
#include <QMainWindow>
#include <QString>
#include <array>

#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/table_view.h"
#include "table/gui/image_element.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zhombus {

class TableSurface;

class Form1 : public QMainWindow, public TableView {
    Q_OBJECT
  public:
    explicit Form1(const Clock& clock, QWidget* parent = nullptr);

    // TableView.
    void SetHandPicture(int k, CardCode card) override;
    int HandTop(int k) const override;
    void SetHandTop(int k, int top) override;
    void SetBackVisible(int seat, int k, bool visible) override;
    void SetAttackPicture(int slot, CardCode card) override;
    void SetDefencePicture(int slot, CardCode card) override;
    void BringDefenceToFront(int slot) override;
    void SetTrumpPicture(CardCode card) override;
    void SetDeckVisible(bool visible) override;
    void SetTakeButtonVisible(bool visible) override;
    void SetOkButtonVisible(bool visible) override;
    void SetTurnLabels(std::string_view mov, std::string_view hit) override;
    void ShowResult(std::string_view text) override;
    void HideResult() override;
    void HideTable() override;
    void ShowLoser(std::string_view text) override;
    void WaitForEvents(std::int64_t deadline_ms) override;

    // Makes the next (or the current) wait throw ProgramExit.
    void RequestExit() { exit_requested_ = true; }
    bool ExitRequested() const { return exit_requested_; }

    // The text the loser dialog is to show, once a game has found its loser.
    const QString& LoserText() const { return loser_text_; }

    // The persistent drawing surface under every element (the background is tiled onto it).
    TableSurface* Surface() const { return surface_; }

    // The elements, by their names in the layout.
    ImageElement* PlCard(int k) const { return pl_card_[k]; }  // 0..20
    ImageElement* C2Card(int k) const { return backs_[2][k]; }
    ImageElement* C3Card(int k) const { return backs_[3][k]; }
    ImageElement* C4Card(int k) const { return backs_[4][k]; }
    ImageElement* Backs(int seat, int k) const { return backs_[seat][k]; }
    ImageElement* ToBitCardImage(int i) const { return to_bit_[i]; }
    ImageElement* BitCardImage(int i) const { return bit_[i]; }
    ImageElement* Face(int seat) const { return face_[seat]; }  // 2..4
    ImageElement* KOZ() const { return koz_; }
    ImageElement* Image1() const { return image1_; }
    ImageElement* Image2() const { return image2_; }
    ImageElement* BG() const { return bg_; }
    QLabel* Mov() const { return mov_; }
    QLabel* Hit() const { return hit_; }
    QLabel* Vemlik() const { return vemlik_; }
    QPushButton* Bring() const { return bring_; }
    QPushButton* OKButton() const { return ok_button_; }

    // The menu "Меню"; the table at play connects its three commands.
    QMenu* MUMU() const { return mumu_; }
    QAction* mnuFon() const { return mnu_fon_; }
    QAction* mnuAutors() const { return mnu_autors_; }
    QAction* mExit() const { return m_exit_; }

    // The font of the turn labels: "MS Sans Serif" 12 pt, or an installed one with Cyrillic.
    static QFont TurnLabelFont();

  signals:
    // index: the frontmost hand element under the pointer, 0 for the template's strip.
    void HandCardClicked(int index);
    void HandCardHovered(int index);
    void TakeClicked();
    void OkClicked();

  private:
    using Elements = std::array<ImageElement*, kHandSlots + 1>;

    void CreateDesignTimeElements();
    void CreateActions();
    void OnTableLoad();
    static void PlaceNextCard(Elements& elements, int k, int step);
    // Element names are the layout's, "PlCard(3)" for a member of an array.
    ImageElement* AddImage(const char* name, ImageElement::Sizing sizing, const TwipRect& box,
                           int index = -1);
    ImageElement* NewMember(const char* name, const ImageElement* first, int index);

    const Clock& clock_;
    TableSurface* surface_ = nullptr;

    Elements pl_card_{};
    std::array<Elements, kSeats + 1> backs_{};
    std::array<ImageElement*, kTableSlots + 1> to_bit_{};
    std::array<ImageElement*, kTableSlots + 1> bit_{};
    std::array<ImageElement*, kSeats + 1> face_{};
    ImageElement* koz_ = nullptr;
    ImageElement* image1_ = nullptr;
    ImageElement* image2_ = nullptr;
    ImageElement* bg_ = nullptr;
    QLabel* mov_ = nullptr;
    QLabel* hit_ = nullptr;
    QLabel* vemlik_ = nullptr;
    QPushButton* bring_ = nullptr;
    QPushButton* ok_button_ = nullptr;

    QMenu* mumu_ = nullptr;
    QAction* mnu_fon_ = nullptr;
    QAction* mnu_autors_ = nullptr;
    QAction* m_exit_ = nullptr;

    QString loser_text_;
    bool exit_requested_ = false;
};

}  // namespace zhombus
