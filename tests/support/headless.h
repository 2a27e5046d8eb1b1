#pragma once
// Whole games without a window: the real computer players at seats 2..4, and at seat 1 a
// scripted human who plays only through the table's handlers, with hand indexes and button
// presses. The clock is instant, the generator seeded, nothing is logged.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "computer/computer_players.h"
#include "support/call_digest.h"
#include "support/fake_view.h"

namespace zhombus::testing {

// What has just been played, for the per-move hook.
enum class Move { Lead, Defence, ThrowIn, Click, Take, ThrowInOk };

struct GameSetup {
    std::uint64_t seed = 1;        // the game's generator
    std::uint64_t human_seed = 1;  // the scripted human's choices, a generator of its own
    std::array<std::uint8_t, kSeats + 1> skill{};  // seats 2..4
    int phase_before = 0;  // what an earlier game left in GamePhase, read in the first bout
    std::uint32_t clock_seconds = 43200;
};

// Game `game` of a seeded series: every combination of the eight levels over the three
// seats comes up in turn, with seeds, phases and clock readings varying from game to game.
inline constexpr std::array<std::uint8_t, 8> kLevels = {0, 1, 2, 3, 4, 5, 6, 255};
GameSetup SeriesGame(int game);

class Headless {
  public:
    // With digest_calls, each game's calls to the window are folded into CallsDigest().
    explicit Headless(bool digest_calls = false);
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // Plays one whole game on the same table as the games before; GameOutcome's result.
    int Play(const GameSetup& setup);

    Table& table() { return table_; }
    const Table& table() const { return table_; }
    // The digest of the last game's calls to the window; 0 without digest_calls.
    std::uint64_t CallsDigest() const { return digest_ != nullptr ? digest_->digest : 0; }

    // Runs after every computer choice and after every handler call of the human.
    std::function<void(Move, int seat)> after_move;

    // Cards of this game, one bit per code: cleared away by the loop after held bouts,
    // and lost by takes into a full hand.
    std::uint64_t Cleared() const { return cleared_; }
    std::uint64_t OutOfPlay() const { return out_of_play_; }

    // A game past this many bouts is taken to cycle: Play throws std::runtime_error.
    int max_bouts = 5000;

  private:
    // Tells the driver when the table is cleared, while the cards still lie on it.
    class View : public FakeView {
      public:
        View(FakeClock& clock, Headless& owner) : FakeView(clock), owner_(owner) {}
        void SetDefencePicture(int slot, CardCode card) override;

      private:
        Headless& owner_;
    };

    // The computer players, with the hook after each of their choices.
    class Seats final : public SeatMoves {
      public:
        explicit Seats(Headless& owner) : owner_(owner) {}
        void CompMove(Table& t, int seat) override;
        void CompThrowIn(Table& t, int seat) override;
        void CompDefend(Table& t, int seat) override;

      private:
        Headless& owner_;
        ComputerPlayers players_;
    };

    void Moved(Move move, int seat);
    void OnClearTable();
    void PlayHuman();
    void Lead();
    void ThrowIn();
    void Defend();
    void Click(int index);
    int Pick(int n) { return human_rng_.Below(n); }
    bool Chance(int in) { return Pick(in) == 0; }

    FakeClock clock_;
    std::unique_ptr<View> view_;
    CallDigest<View>* digest_ = nullptr;  // view_, when it digests
    Seats seats_{*this};
    Random rng_;
    Random human_rng_;
    Opponents opp_;
    Table table_;

    bool dealing_ = false;
    bool in_move_ = false;
    std::uint64_t cleared_ = 0;
    std::uint64_t out_of_play_ = 0;
};

constexpr std::uint64_t CardBit(CardCode c) {
    return std::uint64_t{1} << c;
}

}  // namespace zhombus::testing
