#pragma once
// The one door from the rules to the table window: what can be shown, and how to wait.
// The Qt window implements it; tests use a recording fake.
#include <cstdint>
#include <string_view>

#include "engine/cards.h"

namespace zhombus {

// Thrown out of a wait when the program is to end at once (menu "Выход", the close box).
// It unwinds the bout loop without running any further move.
struct ProgramExit {};

// Layout facts the rules rely on, in twips.
inline constexpr int kRowLine = 7080;   // Top of the template PlCard(0)
inline constexpr int kHoverLift = 400;  // how far a playable card rises

class TableView {
  public:
    virtual ~TableView() = default;

    // The hand row: PlCard(k), k = 1..20 shows hand slot k; 0 = no picture.
    virtual void SetHandPicture(int k, CardCode card) = 0;
    virtual int HandTop(int k) const = 0;
    virtual void SetHandTop(int k, int top) = 0;

    // Card backs of seats 2..4: C2Card, C3Card, C4Card (k = 1..20).
    virtual void SetBackVisible(int seat, int k, bool visible) = 0;

    // Table slots 1..6: ToBitCardImage (attack) and BitCardImage (defence); 0 = no picture.
    virtual void SetAttackPicture(int slot, CardCode card) = 0;
    virtual void SetDefencePicture(int slot, CardCode card) = 0;
    virtual void BringDefenceToFront(int slot) = 0;

    virtual void SetTrumpPicture(CardCode card) = 0;                             // KOZ
    virtual void SetDeckVisible(bool visible) = 0;                               // Image1
    virtual void SetTakeButtonVisible(bool visible) = 0;                         // Bring
    virtual void SetOkButtonVisible(bool visible) = 0;                           // OKButton
    virtual void SetTurnLabels(std::string_view mov, std::string_view hit) = 0;  // Mov, Hit

    // Vemlik, the result label.
    virtual void ShowResult(std::string_view text) = 0;
    virtual void HideResult() = 0;

    // End of a game with a loser: hide the table window, put the text into the loser
    // dialog. The window shows the dialog once the game's loop has been left.
    virtual void HideTable() = 0;
    virtual void ShowLoser(std::string_view text) = 0;

    // Handles window events until at least one was handled or the elapsed clock reaches
    // deadline_ms; kForever waits for events alone. Throws ProgramExit when the program ends.
    static constexpr std::int64_t kForever = -1;
    virtual void WaitForEvents(std::int64_t deadline_ms) = 0;
};

}  // namespace zhombus
