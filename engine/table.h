#pragma once
// The table: the game state and every operation of the rules that works on it.
// The window (or a test's fake) is reached only through TableView.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "engine/table_view.h"

namespace zhombus {

class Table;

// The choices of the computer seats. The computer players fill it; tests may script it.
class SeatMoves {
  public:
    virtual ~SeatMoves() = default;
    virtual void CompMove(Table& table, int seat) = 0;
    virtual void CompThrowIn(Table& table, int seat) = 0;
    virtual void CompDefend(Table& table, int seat) = 0;
};

// GameOutcome's results.
inline constexpr int kPlayOn = 0;
inline constexpr int kDraw = 10;

inline constexpr const char* kHumanLoserText = "Вы остались в вемликах!";
inline constexpr const char* kLoserSuffix = " ВЕМЛИК";
inline constexpr const char* kDrawText = "Draw";

class Table {
  public:
    Table(TableView& view, const Clock& clock, Random& rng, const Opponents& opponents,
          SeatMoves& moves)
        : view_(view), clock_(clock), rng_(rng), opp_(opponents), moves_(&moves) {}

    GameState st;

    TableView& View() { return view_; }
    Random& Rng() { return rng_; }
    const Opponents& Opp() const { return opp_; }
    void SetMoves(SeatMoves& moves) { moves_ = &moves; }

    // Reseeds the program's generator from the clock's seconds since midnight.
    void Reseed();

    // Deal and bout loop. Game returns once the game is over, with GameOutcome's result
    // (1..4 the loser, kDraw); the loser dialog has been asked for through the view.
    void NewGame();
    int Game();
    int GameOutcome() const;
    int PlayersLeft() const;

    // Bookkeeping between moves.
    void Pause(int seconds);
    void TakeTable(int seat);
    void ClearTable();
    void DrawFromDeck();
    bool CanThrowIn() const;
    bool AllBeaten() const;

    // Drawing.
    void ShowHand(int seat, int count);
    void ShowHumanHand();
    void SortHumanHand();
    void LowerHumanCards();
    void ShowTurnLabels();

    // The human's input; the window turns mouse events into these calls.
    int SnapToCard(int index) const;
    void OnHandCardClick(int index);
    void OnTakeClick();
    void OnThrowInOk();
    void OnHandCardHover(int index);

    // The computer players call this for every choice they draw at random between moves
    // that differ: a position seen again after one proves no cycle.
    void NoteRandomChoice() { ++random_choices_; }

    // Puts a card into the lowest empty slot of a hand; false when all 20 are taken.
    bool PutIntoHand(int seat, CardCode card);

    // Cards a take could not fit into a full hand this game; they are out of play.
    int CardsOutOfPlay() const { return cards_out_of_play_; }
    // Whether the game ended by the repetition rule rather than by a loser.
    bool EndedByRepetition() const { return repetition_draw_; }
    // Bouts started in the current game.
    int Bouts() const { return bouts_; }

  private:
    bool EndTest();
    void WaitForDone(const bool& done);
    void LeadWait();
    void DefenceWait();
    void ThrowInWait();
    bool RepetitionDraw();
    void TakeOutOfHumanHand(int index);

    TableView& view_;
    const Clock& clock_;
    Random& rng_;
    const Opponents& opp_;
    SeatMoves* moves_;

    // The human's hand as SortHumanHand last left it: a hand still equal to it is sorted.
    // Compared by content, since the hand is written in many places.
    std::array<CardCode, kHandSlots + 1> sorted_hand_{};

    std::string mov_text_, hit_text_;  // ShowTurnLabels' texts

    int cards_out_of_play_ = 0;
    int bouts_ = 0;
    bool repetition_draw_ = false;
    std::uint64_t random_choices_ = 0;
    struct Showings {
        int count = 0;              // times at the top of a bout
        int run = 0;                // the last of them in a row with no random choice between
        std::uint64_t choices = 0;  // random_choices_ at the last of them
    };
    std::map<std::string, Showings> positions_seen_;
};

}  // namespace zhombus
