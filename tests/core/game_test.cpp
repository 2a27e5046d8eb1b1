// The deal and the bout loop, with scripted seats and a jumping clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "support/fake_view.h"
#include "support/scripted_seats.h"

namespace zhombus::testing {
namespace {

// Scripted seats whose moves a test may take over one call at a time; every call is logged.
class HookedSeats : public SeatMoves {
  public:
    using Hook = std::function<bool(Table&, int seat)>;  // true: the hook made the move
    // The line is logged before the hook runs, so a move is on record even when its hook throws to
    // end the game. An unset hook, or one that returns false, falls through to the scripted seat,
    // so a hook can also just observe or change the state first.
    void CompMove(Table& t, int seat) override {
        log->Log("move " + std::to_string(seat));
        if (!(move && move(t, seat))) plain.CompMove(t, seat);
    }
    void CompThrowIn(Table& t, int seat) override {
        log->Log("throw " + std::to_string(seat));
        if (!(throw_in && throw_in(t, seat))) plain.CompThrowIn(t, seat);
    }
    void CompDefend(Table& t, int seat) override {
        log->Log("defend " + std::to_string(seat));
        if (!(defend && defend(t, seat))) plain.CompDefend(t, seat);
    }
    Hook move, throw_in, defend;
    ScriptedSeats plain;
    // The three methods above use this without a check, so it must be set before the table makes a
    // move; the rig's constructor does it.
    FakeView* log = nullptr;
};

// Members are initialised in the order they are declared, so the clock must come before the view,
// and the parts handed to the table before the table. The callbacks capture this rig, so a copy
// would still drive the original.
struct Rig {
    FakeClock clock;
    FakeView view{clock};
    Random rng{1};
    Opponents opp;
    HookedSeats seats;
    Table table{view, clock, rng, opp, seats};
    GameState& st = table.st;
    std::function<void()> human = [this] { PlayHumanByClicks(table); };
    Rig() {
        // Seats count from 1 and seat 1 is the human, so the first two names stay blank.
        opp.OppName = {"", "", "Лиса", "Волк", "Медведь"};
        seats.log = &view;
        // The current value of human is looked up at each wait, so a test can replace it after
        // construction and steer all later waits.
        view.on_wait = [this] {
            view.Log("wait");
            human();
            view.Progress();
        };
    }
    // Lines of the log after the first line equal to `from`.
    std::vector<std::string> LogAfter(const std::string& from) const {
        // The search stops at the first match, and a missing line gives an empty result, the same
        // as a match at the very end.
        auto it = std::find(view.log.begin(), view.log.end(), from);
        return it == view.log.end() ? std::vector<std::string>{}
                                    : std::vector<std::string>(it + 1, view.log.end());
    }
};

// Marks every open attack card beaten without laying a card: enough for the loop.
void BeatAll(Table& t) {
    for (int i = 1; i <= kTableSlots; ++i)
        if (t.st.TableAttack[i]) t.st.TableBeaten[i] = true;
}

TEST(NewGame, DealsSixEachAndTurnsUpTheTrump) {
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        Rig rig;
        rig.rng = Random(seed);
        rig.opp.OppSkill = {0, 0, 4, 1, 5};
        // Leftovers of an earlier game must not survive the deal.
        rig.st.Seats[2].Cards[15] = 33;
        rig.st.Seats[3].Finished = true;
        rig.st.GamePhase = 2;
        rig.table.NewGame();
        const auto& st = rig.st;
        EXPECT_EQ(st.DeckPos, 24);
        // The deck is used from index 1. A multiset keeps duplicates, so a count of one for each
        // of the 36 codes proves that the shuffle neither lost nor repeated a card.
        std::multiset<int> codes(st.Deck.begin() + 1, st.Deck.end());
        for (int c = 24; c <= 59; ++c) EXPECT_EQ(codes.count(c), 1u) << c;
        for (int i = 1; i <= kSeats; ++i) {
            EXPECT_EQ(st.CardCount[i], 6);
            EXPECT_FALSE(st.Seats[i].Finished);
            // Cards are dealt one at a time around the table: the second card of seat 3 is deck
            // card 3 + 4 * 1 = 7.
            for (int j = 1; j <= 6; ++j) EXPECT_EQ(st.Seats[i].Cards[j], st.Deck[i + 4 * (j - 1)]);
            for (int j = 7; j <= kHandSlots; ++j) EXPECT_EQ(st.Seats[i].Cards[j], 0);
            EXPECT_EQ(st.TakenSuit[i], -1);
        }
        for (int j = 1; j <= kHandSlots; ++j)
            EXPECT_EQ(st.ShownCards[j], j <= 6 ? st.Seats[1].Cards[j] : 0);
        // The trump is the last card of the deck, well beyond the 24 just dealt, so it stays there
        // to be drawn last.
        EXPECT_EQ(st.TrumpSuit, SuitOf(st.Deck[36]));
        EXPECT_EQ(rig.view.trump_picture, st.Deck[36]);
        EXPECT_TRUE(rig.view.deck_visible);
        EXPECT_EQ(st.Attacker, 4);
        EXPECT_EQ(st.Defender, 1);
        EXPECT_EQ(rig.view.mov, "Ходит Медведь");
        EXPECT_EQ(rig.view.hit, "Вы бьетесь");
        EXPECT_EQ(st.GamePhase, 2) << "the deal leaves the phase alone";
        EXPECT_EQ(st.Seats[2].Skill, 4);
        EXPECT_EQ(st.Seats[4].Skill, 5);
        for (int s = 2; s <= 4; ++s)
            for (int k = 1; k <= kHandSlots; ++k) EXPECT_EQ(rig.view.back_visible[s][k], k <= 6);
        for (int c = 24; c <= 59; ++c) EXPECT_EQ(st.CardPic[c], c - 24);
    }
}

TEST(Game, ScriptedSeatsPlayToALoser) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Rig rig;
        rig.rng = Random(seed);
        // Nothing here reads the log, so it is not collected over the 200 games.
        rig.view.keep_log = false;
        const int r = rig.table.Game();
        ASSERT_TRUE((r >= 1 && r <= 4) || r == kDraw) << seed;
        EXPECT_EQ(rig.table.GameOutcome(), r);
        if (r != kDraw) {
            EXPECT_TRUE(rig.view.table_hidden);
            // A draw names nobody, and the human has a sentence of their own, so OppName is used
            // for seats 2 to 4 alone.
            EXPECT_EQ(rig.view.loser, r == 1 ? std::string("Вы остались в вемликах!")
                                             : rig.opp.OppName[r] + " ВЕМЛИК");
        }
    }
}

TEST(Game, TheFirstBoutKeepsTheLastPhaseAndLaterBoutsSetIt) {
    Rig rig;
    rig.st.GamePhase = 2;
    std::vector<int> phases;
    rig.seats.move = [&](Table& t, int) {
        phases.push_back(t.st.GamePhase);
        // A game ends only with a result, so the test leaves it by exception once the second lead
        // has recorded its phase.
        if (phases.size() == 2) throw ProgramExit{};
        return false;
    };
    rig.human = [&] {
        if (rig.st.WaitDefence)
            rig.table.OnTakeClick();
        else
            PlayHumanByClicks(rig.table);
    };
    EXPECT_THROW(rig.table.Game(), ProgramExit);
    // After the human's take everyone refills from 24 cards drawn: 6 are gone, phase 0.
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0], 2);
    EXPECT_EQ(phases[1], 0);
}

TEST(Game, AfterATakeTheSeatAfterTheTakerLeads) {
    struct Case {
        std::vector<int> out;  // seats put out before the take
        int attacker, defender;
    } const cases[] = {{{}, 2, 3}, {{2}, 3, 4}, {{2, 3}, 4, 1}};
    for (const auto& c : cases) {
        Rig rig;
        rig.human = [&] {
            if (rig.st.WaitDefence) {
                // Seats are put out here and not before Game, because the deal clears these flags.
                for (int s : c.out) rig.st.Seats[s].Finished = true;
                rig.table.OnTakeClick();
            } else {
                PlayHumanByClicks(rig.table);
            }
        };
        int second_attacker = 0, second_defender = 0;
        int moves = 0;
        // The first call is seat 4's opening lead and is left to the scripted seat. By the second
        // call the human has taken and the loop has picked the new pair, which is saved before the
        // exit. With seat 2 out, seat 3 leads against seat 4.
        auto stop = [&](Table& t, int) {
            if (++moves == 2) {
                second_attacker = t.st.Attacker;
                second_defender = t.st.Defender;
                throw ProgramExit{};
            }
            return false;
        };
        rig.seats.move = stop;
        // With seats 2 and 3 out, seat 4 leads again, against the human.
        EXPECT_THROW(rig.table.Game(), ProgramExit);
        EXPECT_EQ(second_attacker, c.attacker);
        EXPECT_EQ(second_defender, c.defender);
    }
}

TEST(Game, AfterAHoldTheSeatAfterTheAttackerLeads) {
    struct Case {
        std::vector<int> out;
        int attacker, defender;
    } const cases[] = {{{}, 1, 2}, {{2}, 1, 3}, {{1}, 2, 3}, {{1, 2}, 3, 4}};
    for (const auto& c : cases) {
        Rig rig;
        // Seat 4 leads; the defender holds (the human by beating or by a stand-in).
        rig.human = [&] {
            if (rig.st.WaitDefence) {
                for (int s : c.out) rig.st.Seats[s].Finished = true;
                BeatAll(rig.table);
                // BeatAll only marks the cards, so the flag that ends the human's wait has to be
                // set as well.
                rig.st.DefenceDone = true;
            } else if (rig.st.WaitLead) {
                // This is the exit for the cases where the human leads next; the move hook below
                // is the exit where a computer seat does. Either way the attacker and defender are
                // already chosen and can be read after the throw.
                throw ProgramExit{};
            } else {
                rig.table.OnThrowInOk();
            }
        };
        rig.seats.move = [&](Table&, int seat) {
            if (seat == 4) return false;
            throw ProgramExit{};
        };
        // Reporting the move as made without adding a card lets the bout end after the first
        // defence.
        rig.seats.throw_in = [](Table&, int) { return true; };
        EXPECT_THROW(rig.table.Game(), ProgramExit);
        EXPECT_EQ(rig.st.Attacker, c.attacker);
        EXPECT_EQ(rig.st.Defender, c.defender);
    }
}

TEST(Game, AHeldBoutPausesOnceBeforeTheHumanLeadsAndTwiceBeforeAComputer) {
    Rig rig;
    // Bout 1: seat 4 leads, the human holds. Bout 2: the human leads, seat 2 holds.
    rig.human = [&] {
        if (rig.st.WaitDefence) {
            BeatAll(rig.table);
            rig.st.DefenceDone = true;
        } else {
            PlayHumanByClicks(rig.table);
        }
    };
    rig.seats.defend = [](Table& t, int) {
        BeatAll(t);
        return true;
    };
    rig.seats.throw_in = [](Table&, int) { return true; };
    // The first pause after a hold shows the bout's cards; the second an empty table.
    rig.view.on_pause = [&] { rig.view.Log(rig.view.attack_picture[1] ? "covered" : "clear"); };
    rig.seats.move = [&](Table&, int seat) {
        if (seat == 2) throw ProgramExit{};
        return false;
    };
    EXPECT_THROW(rig.table.Game(), ProgramExit);
    auto first = [](std::vector<std::string> v, std::size_t n) {
        // The smaller of the two lengths is used, because growing a short log would pad it with
        // blank lines.
        v.resize(std::min(n, v.size()));
        return v;
    };
    EXPECT_EQ(first(rig.LogAfter("labels Вы ходите / Бьется Лиса"), 3),
              (std::vector<std::string>{"pause", "covered", "wait"}));
    // The whole rest of the log can be compared, since the hook throws right after this move is
    // logged.
    EXPECT_EQ(rig.LogAfter("labels Ходит Лиса / Бьется Волк"),
              (std::vector<std::string>{"pause", "covered", "pause", "clear", "move 2"}));
}

TEST(Game, TheHumanThrowsInBeforeTheComputerSeatsOncePerPass) {
    Rig rig;
    rig.human = [&] {
        if (rig.st.WaitDefence) {
            rig.table.OnTakeClick();
        } else if (rig.st.WaitThrowIn) {
            rig.view.Log("human throws in");
            rig.table.OnThrowInOk();
        } else if (rig.st.WaitLead) {
            throw ProgramExit{};
        }
    };
    // Seat 2 leads against seat 3 (after the human's take); the human holds a matching rank.
    int passes = 0;
    rig.seats.move = [&](Table& t, int seat) {
        if (seat != 2) return false;
        // 30 and 31 are both sevens, so once seat 2 leads 31 the human has something to throw in
        // and the loop has to wait for them.
        t.st.Seats[1].Cards[1] = 30;
        t.st.Seats[2].Cards[1] = 31;
        LayAttack(t, 2, 31);
        return true;
    };
    rig.seats.defend = [&](Table& t, int) {
        BeatAll(t);
        if (++passes == 3) throw ProgramExit{};
        // Each pass adds a card, so the defender answers again.
        return true;
    };
    rig.seats.throw_in = [&](Table& t, int seat) {
        // Setting the flag without laying a card is enough to make the loop run another pass.
        if (seat == 4) t.st.ThrownIn = true;
        return true;
    };
    // The third defence ends the game, so the log after the first one is sure to hold the five
    // lines compared below. Seat 3 is absent from the throw-ins because it is the defender.
    EXPECT_THROW(rig.table.Game(), ProgramExit);
    const auto after = rig.LogAfter("defend 3");
    EXPECT_EQ(
        std::vector<std::string>(after.begin(), after.begin() + 5),
        (std::vector<std::string>{"wait", "human throws in", "throw 2", "throw 4", "defend 3"}));
}

struct EndCase {
    const char* name;
    int loser;
    std::string text;
};

TEST(Game, TheEndTestNamesTheLoserWhereverItIsFound) {
    // The deck is used up and only seats 4 and `other` are left; seat 4 leads its last card.
    const EndCase cases[] = {{"the human is left", 1, "Вы остались в вемликах!"},
                             {"seat 3 is left", 3, "Волк ВЕМЛИК"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The hook rebuilds an endgame inside the opening lead. With the deck position past 36 and
        // 40 as the only card, laying it puts seat 4 out and leaves one seat in play. The defender
        // is moved to that seat, because for seat 3 the dealt defender, the human, is now marked
        // as out.
        rig.seats.move = [&](Table& t, int seat) {
            auto& st = t.st;
            st.DeckPos = 37;
            for (int s = 1; s <= 3; ++s) st.Seats[s].Finished = s != c.loser;
            st.Seats[seat].Cards.fill(kNoCard);
            st.Seats[seat].Cards[4] = 40;
            st.CardCount[seat] = 1;
            st.Defender = c.loser;
            LayAttack(t, seat, 40);
            return true;
        };
        EXPECT_EQ(rig.table.Game(), c.loser);
        EXPECT_TRUE(rig.st.Seats[4].Finished);
        // The log goes straight from the lead to the result, so no defence, wait or pause may come
        // between them.
        EXPECT_EQ(rig.LogAfter("move 4"),
                  (std::vector<std::string>{"hide table", "loser " + c.text}));
    }
}

TEST(Game, ADefenderWhoGoesOutEndsTheBoutWithoutThrowInsOrRefill) {
    Rig rig;
    rig.human = [&] {
        if (rig.st.WaitLead) throw ProgramExit{};
        PlayHumanByClicks(rig.table);
    };
    rig.seats.move = [](Table& t, int seat) {
        if (seat != 2) return false;
        t.st.DeckPos = 37;
        // The second slot serves as a fallback if the first is empty.
        LayAttack(t, 2, t.st.Seats[2].Cards[1] ? t.st.Seats[2].Cards[1] : t.st.Seats[2].Cards[2]);
        return true;
    };
    rig.seats.defend = [](Table& t, int seat) {
        BeatAll(t);
        // The flag is set directly, so the loop sees a defender who is out without a last card
        // having to be played.
        t.st.Seats[seat].Finished = true;
        return true;
    };
    // The human takes seat 4's lead, so seat 2 leads against seat 3, who goes out.
    rig.human = [&] {
        if (rig.st.WaitDefence)
            rig.table.OnTakeClick();
        else if (rig.st.WaitLead)
            throw ProgramExit{};
        else
            rig.table.OnThrowInOk();
    };
    EXPECT_THROW(rig.table.Game(), ProgramExit);
    // The labels of the next bout must be the very next line, which rules out a throw-in, a wait
    // or a pause after the defence. The lead passes from seat 2 over seat 3 to seat 4, and the
    // human defends.
    const auto after = rig.LogAfter("defend 3");
    ASSERT_FALSE(after.empty());
    // Seat 3 is skipped as the next attacker.
    EXPECT_EQ(after.front(), "labels Ходит Медведь / Вы бьетесь");
}

}  // namespace
}  // namespace zhombus::testing
