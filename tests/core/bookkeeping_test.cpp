// Refill, take, clearing and the two rule checks, on prepared tables.
#include <gtest/gtest.h>

#include <vector>

#include "support/fake_view.h"
#include "support/rig.h"
#include "support/scripted_seats.h"

namespace zhombus::testing {
namespace {

// Stands for cards already held; no deck card has this code.
constexpr CardCode kMarker = 200;

// Builds a refill whose result can be read off the card codes: the deck is in order, and cards
// already held carry a code that no deck card has.
struct RefillRig : Rig {
    // An identity deck and hands holding `count` marker cards in slots 1..count.
    void Prepare(int deck_pos, std::array<int, 5> counts) {
        // Position j holds code j + 23, so the deck runs from 24 to 59 and a code tells which
        // position it was drawn from.
        for (int j = 1; j <= kDeckSize; ++j) st.Deck[j] = static_cast<CardCode>(j + 23);
        st.DeckPos = deck_pos;
        for (int i = 1; i <= kSeats; ++i) {
            st.Seats[i].Cards.fill(kNoCard);
            for (int j = 1; j <= counts[i]; ++j) st.Seats[i].Cards[j] = kMarker;
            st.CardCount[i] = counts[i];
        }
        // Starts out visible, so a hidden pile afterwards is the work of the refill.
        view.deck_visible = true;
    }
};

struct RefillCase {
    const char* name;
    int deck_pos;
    std::array<int, 5> counts;
    std::array<std::vector<int>, 5> received;  // deck positions, in the order drawn
    int deck_pos_after;
    bool pile_shown;
    std::array<bool, 5> out;
};

TEST(DrawFromDeck, RefillsInSeatOrderAndMarksSeatsOut) {
    // DeckPos is the last position drawn: from 24 the next card is 25. It reaches 37 when a seat
    // still wants a card after position 36 is gone, and stays at 36 when all hands are full. A
    // seat goes out only if its hand is empty and the deck gave it nothing: seat 2 in the second
    // case lacks four cards but keeps its two.
    const RefillCase cases[] = {
        {"plenty left",
         24,
         {0, 3, 6, 5, 0},
         {{{}, {25, 26, 27}, {}, {28}, {29, 30, 31, 32, 33, 34}}},
         34,
         true,
         {}},
        {"trump drawn, then empty",
         34,
         {0, 4, 2, 6, 6},
         {{{}, {35, 36}, {}, {}, {}}},
         37,
         false,
         {}},
        {"all full at 36", 36, {0, 6, 6, 6, 7}, {}, 36, false, {}},
        {"empty hand at 36",
         36,
         {0, 0, 2, 6, 6},
         {},
         37,
         false,
         {false, true, false, false, false}},
        {"runs out before seat 3",
         35,
         {0, 5, 6, 0, 6},
         {{{}, {36}, {}, {}, {}}},
         37,
         false,
         {false, false, false, true, false}},
        {"runs out inside seat 3",
         30,
         {0, 5, 6, 0, 6},
         {{{}, {31}, {}, {32, 33, 34, 35, 36}, {}}},
         37,
         false,
         {}},
        {"already exhausted",
         37,
         {0, 0, 3, 0, 5},
         {},
         37,
         false,
         {false, true, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefillRig rig;
        rig.Prepare(c.deck_pos, c.counts);
        rig.t.DrawFromDeck();
        EXPECT_EQ(rig.st.DeckPos, c.deck_pos_after);
        EXPECT_EQ(rig.view.deck_visible, c.pile_shown);
        for (int i = 1; i <= kSeats; ++i) {
            SCOPED_TRACE(i);
            // The human's hand is sorted afterwards, so compare what arrived, not where.
            std::vector<int> got, want;
            for (int j = 1; j <= kHandSlots; ++j) {
                const CardCode card = rig.st.Seats[i].Cards[j];
                // Markers are left out, so only the cards that came from the deck are compared.
                if (card != kNoCard && card != kMarker) got.push_back(card);
            }
            for (int pos : c.received[i]) want.push_back(pos + 23);
            EXPECT_EQ(got, want);
            EXPECT_EQ(rig.st.CardCount[i], c.counts[i] + static_cast<int>(want.size()));
            EXPECT_EQ(rig.st.Seats[i].Finished, c.out[i]);
        }
    }
}

// The hand has holes at 2 and 5 and ends at slot 6. Attack cards 30 and 31 fill the holes, and
// defence card 40 goes to slot 7.
TEST(TakeTable, FillsTheLowestHolesAttackCardsFirst) {
    Rig rig;
    auto& st = rig.st;
    st.Defender = 3;
    st.Seats[3].Cards = {0, 24, 0, 25, 26, 0, 27};
    st.CardCount[3] = 4;
    st.TableAttack[1] = 30;
    st.TableAttack[2] = 31;
    st.TableDefence[1] = 40;
    st.TableBeaten[1] = true;
    st.AttackImageUsed[1] = st.AttackImageUsed[2] = true;
    // The picture is set beforehand so that the check below can see it being cleared.
    rig.view.attack_picture[1] = 30;
    rig.t.TakeTable(3);
    // Slots 2, 5 and 7, in that order.
    EXPECT_EQ(st.CardCount[3], 7);
    // Covers slots 1 to 8, one past the last card, so a card put too far along would show.
    std::vector<int> hand(st.Seats[3].Cards.begin() + 1, st.Seats[3].Cards.begin() + 9);
    EXPECT_EQ(hand, (std::vector<int>{24, 30, 25, 26, 31, 27, 40, 0}));
    for (int i = 1; i <= kTableSlots; ++i) {
        EXPECT_EQ(st.TableAttack[i], 0);
        EXPECT_FALSE(st.TableBeaten[i]);
        EXPECT_EQ(st.TableDefence[i], 0);
        EXPECT_FALSE(st.AttackImageUsed[i]);
        EXPECT_EQ(rig.view.attack_picture[i], 0);
    }
    // Backs are shown by number of cards: seven are up and the eighth is not.
    EXPECT_FALSE(rig.view.back_visible[3][8]);
    EXPECT_TRUE(rig.view.back_visible[3][7]);
}

TEST(TakeTable, AComputerTakerPausesOnlyWithMoreThanTwoSeatsInPlay) {
    struct Case {
        int taker;
        int seats_out;
        bool paced;
    } const cases[] = {{3, 0, true}, {3, 1, true}, {3, 2, false}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.taker << " with " << c.seats_out << " out");
        Rig rig;
        auto& st = rig.st;
        st.Defender = c.taker;
        // Seats 2 and 4 go out, never the taker. Two out leave two in play, which is already too
        // few for the pauses.
        const int out_order[] = {2, 4};
        for (int n = 0; n < c.seats_out; ++n) st.Seats[out_order[n]].Finished = true;
        st.TableAttack[1] = 30;
        std::vector<bool> table_full_at_pause;
        // Notes at each pause whether the attack card is still on the table, which gives both the
        // number of pauses and their place around the clearing.
        rig.view.on_pause = [&] { table_full_at_pause.push_back(st.TableAttack[1] != 0); };
        rig.t.TakeTable(c.taker);
        EXPECT_EQ(st.Seats[c.taker].Cards[1], 30);
        if (!c.paced) {
            EXPECT_TRUE(table_full_at_pause.empty());
        } else {
            // The full table stays on view for a second, then one more second passes.
            EXPECT_EQ(table_full_at_pause, (std::vector<bool>{true, false}));
        }
        EXPECT_FALSE(st.DefenderTook) << "the callers set it";
    }
}

// Nineteen cards leave one free slot for the three on the table. Card 50 takes it, and 51 and 55
// count as out of play, so the hand and CardsOutOfPlay together still account for every card.
TEST(TakeTable, AFullHandLosesTheCardsThatDoNotFit) {
    Rig rig;
    auto& st = rig.st;
    st.Defender = 1;
    for (int j = 1; j <= 19; ++j) st.Seats[1].Cards[j] = static_cast<CardCode>(23 + j);
    st.CardCount[1] = 19;
    st.TableAttack[1] = 50;
    st.TableAttack[2] = 51;
    st.TableDefence[1] = 55;
    rig.t.TakeTable(1);
    EXPECT_EQ(st.CardCount[1], 20);
    EXPECT_EQ(rig.t.CardsOutOfPlay(), 2);
    int held = 0;
    for (int j = 1; j <= kHandSlots; ++j) held += st.Seats[1].Cards[j] != 0;
    EXPECT_EQ(held, 20);
    bool has50 = false;
    for (int j = 1; j <= kHandSlots; ++j) has50 = has50 || st.Seats[1].Cards[j] == 50;
    EXPECT_TRUE(has50) << "the first attack card still fits";
    // A card that found no room leaves the table all the same.
    EXPECT_EQ(st.TableAttack[2], 0);
}

// An empty table counts as all beaten but allows no throw-in. With six attack cards down, 29 is
// refused although the fourth case accepts it for matching 28. A defence card's rank opens a
// throw-in too, as 41 does for 42.
TEST(RuleChecks, CanThrowInAndAllBeaten) {
    struct Case {
        const char* name;
        std::array<CardCode, 7> attack;
        std::array<bool, 7> beaten;
        std::array<CardCode, 7> defence;
        std::vector<CardCode> human;
        bool can_throw_in;
        bool all_beaten;
    };
    const Case cases[] = {
        {"empty table", {}, {}, {}, {24}, false, true},
        {"six attack cards", {0, 24, 28, 32, 36, 40, 44}, {}, {}, {25, 29}, false, false},
        {"rank of a defence card", {0, 24}, {false, true}, {0, 41}, {42}, true, true},
        {"rank of an attack card", {0, 24, 28}, {false, true, false}, {0, 26}, {29}, true, false},
        {"no matching rank", {0, 24}, {false, true}, {0, 26}, {33, 44}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.st.TableAttack = c.attack;
        rig.st.TableBeaten = c.beaten;
        rig.st.TableDefence = c.defence;
        // The cards start at slot 3, so the check has to look past empty slots instead of stopping
        // at the first.
        for (std::size_t j = 0; j < c.human.size(); ++j) rig.st.Seats[1].Cards[j + 3] = c.human[j];
        EXPECT_EQ(rig.t.CanThrowIn(), c.can_throw_in);
        EXPECT_EQ(rig.t.AllBeaten(), c.all_beaten);
    }
}

// The human's hand is empty here, and the one card held belongs to seat 2, so the answer must be
// no.
TEST(RuleChecks, OnlyTheHumansHandCountsForThrowIns) {
    Rig rig;
    rig.st.TableAttack[1] = 24;
    rig.st.Seats[2].Cards[1] = 25;
    EXPECT_FALSE(rig.t.CanThrowIn());
}

// A view whose event wait gives control back early, as a real one does after every event.
class ChattyView : public FakeView {
  public:
    using FakeView::FakeView;
    // Moves the clock by 300 ms at most and never past the deadline, and records the deadline it
    // was given. The clock pointer must be set before the first wait.
    void WaitForEvents(std::int64_t deadline_ms) override {
        deadlines.push_back(deadline_ms);
        clock->ms = std::min(deadline_ms, clock->ms + 300);
    }
    FakeClock* clock = nullptr;
    std::vector<std::int64_t> deadlines;
};

// The deadline is 5,000,500 + 1000 = 5,001,500. Waits of 300 ms bring the clock to 5,000,800,
// 5,001,100 and 5,001,400, and a fourth, cut short, to the deadline. All four must receive the
// same deadline, so it is fixed once and not counted anew after each wake. The time of day stays
// at 86399 and has no part in it.
TEST(Pause, WaitsOnEventsUntilTheDeadlineOfTheElapsedClock) {
    FakeClock clock;
    clock.seconds = 86399;  // half a second before midnight
    clock.ms = 5'000'500;
    ChattyView view(clock);
    view.clock = &clock;
    Random rng;
    Opponents opp;
    ScriptedSeats seats;
    Table table(view, clock, rng, opp, seats);
    table.Pause(1);
    EXPECT_EQ(clock.ms, 5'001'500);
    EXPECT_EQ(view.deadlines, (std::vector<std::int64_t>(4, 5'001'500)));
}

// Reseeding mixes the reading into the state already there, so the same reading twice gives
// different draws, while two generators with equal histories stay in step.
TEST(Random, ReseedingAtTheSameReadingDoesNotRestartTheSequence) {
    Random a(42);
    a.Randomize(1000);
    const double first = a.Rnd();
    a.Randomize(1000);
    EXPECT_NE(a.Rnd(), first);

    Random b(42), c(42);
    b.Randomize(5);
    c.Randomize(5);
    EXPECT_EQ(b.Rnd(), c.Rnd()) << "the same history gives the same draws";

    // Below(n) must stay within 0 to n - 1, here 0 to 35.
    for (int i = 0; i < 10000; ++i) {
        const int n = a.Below(36);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 36);
    }
}

}  // namespace
}  // namespace zhombus::testing
