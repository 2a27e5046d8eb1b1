// Once the human is out, the computer seats can take in turn for ever; the third time the
// same position stands at the top of a bout the game ends as a draw.
#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/scripted_seats.h"

namespace zhombus::testing {
namespace {

// Plays the real computer players, but swaps in a prepared position before the first lead.
class FromPosition final : public SeatMoves {
  public:
    explicit FromPosition(const GameState& position) : position_(position) {}
    void CompMove(Table& t, int seat) override {
        if (!placed_) {
            placed_ = true;
            t.st = position_;
            seat = position_.Attacker;
        }
        players_.CompMove(t, seat);
    }
    void CompThrowIn(Table& t, int seat) override { players_.CompThrowIn(t, seat); }
    void CompDefend(Table& t, int seat) override { players_.CompDefend(t, seat); }

  private:
    GameState position_;
    bool placed_ = false;
    ComputerPlayers players_;
};

// The deck used up, the human out; hearts trumps, nobody holds one. Seat 2 leads the 7 of
// spades to seat 3, who cannot beat it and takes; seat 4 leads the 6 of spades to seat 2,
// who takes; seat 3 passes the 7 on to seat 4; and so round. After six bouts every hand is
// as it was; from bout 4 on every seat has taken a spade, so the position at the top of
// bout 4 stands again at bouts 10 and 16.
GameState CyclingPosition() {
    Rig r;
    r.st.DeckPos = 37;
    r.st.GamePhase = 2;
    r.Hand(2, {53, 28});
    r.Hand(3, {34, 41});
    r.Hand(4, {57, 24});
    r.st.Seats[1].Finished = true;
    r.st.Attacker = 2;
    r.st.Defender = 3;
    return r.st;
}

TEST(RepetitionDraw, EndsACyclingGameAsADraw) {
    FakeClock clock;
    FakeView view{clock};
    Random rng{1};
    Opponents opp;
    FromPosition moves(CyclingPosition());
    Table t{view, clock, rng, opp, moves};
    view.on_wait = [&] {
        PlayHumanByClicks(t);
        view.Progress();
    };

    EXPECT_EQ(t.Game(), kDraw);
    EXPECT_TRUE(t.EndedByRepetition());
    EXPECT_EQ(t.Bouts(), 16);
    EXPECT_TRUE(view.result_visible);
    EXPECT_EQ(view.result, "Draw");
    EXPECT_FALSE(view.table_hidden);
    EXPECT_EQ(view.loser, "");
    EXPECT_EQ(t.PlayersLeft(), 3) << "the draw leaves the seats as they stood";

    // The next game starts afresh and ends as usual.
    ComputerPlayers players;
    t.SetMoves(players);
    const int r = t.Game();
    EXPECT_FALSE(t.EndedByRepetition());
    EXPECT_TRUE(r >= 1 && r <= kSeats) << r;
    EXPECT_FALSE(view.result_visible);
}

}  // namespace
}  // namespace zhombus::testing
