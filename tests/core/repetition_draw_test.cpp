// Once the human is out, the computer seats can take in turn for ever. A position that stands
// at the top of a bout for the third time in a row with no random choice between its showings
// ends the game as a draw; so does any position standing there for the tenth time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/rig.h"
#include "support/scripted_seats.h"

namespace zhombus::testing {
namespace {

constexpr int kBoutLimit = 500;

// Plays the real computer players, but swaps in a prepared position before the first lead,
// with the generator set to `seed` so that the random choices from there on are known.
class FromPosition final : public SeatMoves {
  public:
    FromPosition(const GameState& position, std::uint64_t seed)
        : position_(position), seed_(seed) {}
    void CompMove(Table& t, int seat) override {
        if (!placed_) {
            placed_ = true;
            t.st = position_;
            t.Rng() = Random(seed_);
            seat = position_.Attacker;
        }
        if (t.Bouts() > kBoutLimit) throw std::runtime_error("the game does not end");
        // A seat whose every random draw would play the same card.
        if (random_leads) t.NoteRandomChoice();
        players_.CompMove(t, seat);
    }
    void CompThrowIn(Table& t, int seat) override { players_.CompThrowIn(t, seat); }
    void CompDefend(Table& t, int seat) override { players_.CompDefend(t, seat); }

    bool random_leads = false;

  private:
    GameState position_;
    std::uint64_t seed_;
    bool placed_ = false;
    ComputerPlayers players_;
};

// The deck used up, the human out; hearts trumps, nobody holds one. Seat 2 leads the 7 of
// spades to seat 3, who cannot beat it and takes; seat 4 leads the 6 of spades to seat 2,
// who takes; seat 3 passes the 7 on to seat 4; and so round. After six bouts every hand is
// as it was; from bout 4 on every seat has taken a spade, so the position at the top of
// bout 4 stands again at bouts 10, 16, 22, ... Seat 2 leads at bouts 1, 4, 7, ..., from
// K♣ in hand slot 1 and a spade in slot 2; seat 3 defends in the same bouts.
GameState CyclingPosition(int level2, int level3, int level4) {
    Rig r;
    r.st.DeckPos = 37;
    r.st.GamePhase = 2;
    r.Hand(2, {53, 28});
    r.Hand(3, {34, 41});
    r.Hand(4, {57, 24});
    r.st.Seats[1].Finished = true;
    r.st.Attacker = 2;
    r.st.Defender = 3;
    r.st.Seats[2].Skill = static_cast<std::uint8_t>(level2);
    r.st.Seats[3].Skill = static_cast<std::uint8_t>(level3);
    r.st.Seats[4].Skill = static_cast<std::uint8_t>(level4);
    return r.st;
}

struct Played {
    int result = 0;
    int bouts = 0;
    bool by_repetition = false;
};

struct PreparedGame {
    FakeClock clock;
    FakeView view{clock};
    Random rng{1};
    Opponents opp;
    FromPosition moves;
    Table t{view, clock, rng, opp, moves};

    PreparedGame(const GameState& position, std::uint64_t seed) : moves(position, seed) {
        view.on_wait = [this] {
            PlayHumanByClicks(t);
            view.Progress();
        };
    }
    Played Play() {
        const int r = t.Game();
        return {r, t.Bouts(), t.EndedByRepetition()};
    }
};

// A seed with which a level-1 seat holding cards in hand slots 1 and 2 only leads from the
// slots `picks` in that order, each lead drawing until it hits a card.
std::uint64_t SeedForLeads(std::uint32_t seconds, const std::vector<int>& picks) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        bool hit = true;
        for (int want : picks) {
            int slot = 0;
            do {
                r.Randomize(seconds);
                slot = r.Below(kHandSlots) + 1;
            } while (slot > 2);
            if (slot != want) {
                hit = false;
                break;
            }
        }
        if (hit) return seed;
    }
}

TEST(RepetitionDraw, ADeterministicCycleDrawsAtItsThirdShowing) {
    struct Case {
        const char* seats;
        int level;
    };
    // Level 2 draws at every defence here, but with no trump to refuse it takes whatever
    // it draws, so the cycle is as certain as at level 0.
    const Case cases[] = {{"level 0", 0}, {"level 2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        PreparedGame g(CyclingPosition(c.level, c.level, c.level), 1);
        const Played p = g.Play();
        EXPECT_EQ(p.result, kDraw);
        EXPECT_TRUE(p.by_repetition);
        EXPECT_EQ(p.bouts, 16);
        EXPECT_TRUE(g.view.result_visible);
        EXPECT_EQ(g.view.result, "Draw");
        EXPECT_FALSE(g.view.table_hidden);
        EXPECT_EQ(g.view.loser, "");
        EXPECT_EQ(g.t.PlayersLeft(), 3) << "the draw leaves the seats as they stood";

        // The next game starts afresh and ends as usual.
        ComputerPlayers players;
        g.t.SetMoves(players);
        const int r = g.t.Game();
        EXPECT_FALSE(g.t.EndedByRepetition());
        EXPECT_TRUE(r >= 1 && r <= kSeats) << r;
        EXPECT_FALSE(g.view.result_visible);
    }
}

// Random choices keep the cycle going past its third showing at the top of bout 16, and
// the game ends with a loser once one of them leaves the cycle.
TEST(RepetitionDraw, ACycleOfRandomChoicesPlaysOnUntilOneLeavesIt) {
    const std::uint32_t seconds = FakeClock{}.seconds;
    {
        // K♣ at bout 19 goes to seat 3; seat 2 beats the 6♠ with its 7♠ and is out; seat 3
        // leads 8♦, which seat 4 takes, and 10♣, which its A♣ beats; seat 4 leads the 8♦,
        // its last card, and seat 3 is left holding cards.
        SCOPED_TRACE("seat 2 at level 1 leads the spade six times, then K♣");
        PreparedGame g(CyclingPosition(1, 0, 0), SeedForLeads(seconds, {2, 2, 2, 2, 2, 2, 1}));
        const Played p = g.Play();
        EXPECT_FALSE(p.by_repetition);
        EXPECT_EQ(p.result, 3);
        EXPECT_EQ(p.bouts, 23);
        EXPECT_TRUE(g.view.table_hidden);
        EXPECT_FALSE(g.view.result_visible);
    }
    {
        // Seat 3's 6♥ beats either spade; level 2 refuses to lay it once in ten draws.
        SCOPED_TRACE("seat 3 at level 2 refuses its trump five times, then lays it in bout 16");
        GameState position = CyclingPosition(0, 2, 0);
        position.Seats[3].Cards[3] = 27;
        position.CardCount[3] = 3;
        PreparedGame g(position, SeedForDraws(seconds, 10, {9, 9, 9, 9, 9, 0}));
        const Played p = g.Play();
        EXPECT_FALSE(p.by_repetition);
        EXPECT_TRUE(p.result >= 2 && p.result <= kSeats) << p.result;
        EXPECT_GT(p.bouts, 16);
        EXPECT_TRUE(g.view.table_hidden);
    }
}

// Every lead reports a random choice, but each plays the card a plain seat would: the
// cycle cannot be left, and the tenth showing of the bout-4 position, at bout 58, ends it.
TEST(RepetitionDraw, ACycleRandomChoicesCannotLeaveDrawsAtItsTenthShowing) {
    PreparedGame g(CyclingPosition(0, 0, 0), 1);
    g.moves.random_leads = true;
    const Played p = g.Play();
    EXPECT_EQ(p.result, kDraw);
    EXPECT_TRUE(p.by_repetition);
    EXPECT_EQ(p.bouts, 58);
    EXPECT_EQ(g.view.result, "Draw");
    EXPECT_FALSE(g.view.table_hidden);
    EXPECT_EQ(g.t.PlayersLeft(), 3);
}

}  // namespace
}  // namespace zhombus::testing
