// The computer's lead: which card each level leads, and how it is laid.
#include <gtest/gtest.h>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

// A remembered value of -1 means that the defender has taken nothing yet; other values are suits.
struct LeadCase {
    const char* name;
    std::uint8_t skill;
    int trump;
    int remembered;  // TakenSuit of the defender
    std::initializer_list<CardCode> hand;
    CardCode lead;
};

// With diamonds remembered, level 4 passes over the lower 25 and leads 38, the cheaper of its two
// diamonds. A remembered trump is ignored: 31 is the one heart held, yet 26 is led. If the
// remembered suit is missing, the choice falls back to the lowest non-trump, so 33 is led although
// the trump 28 is lower.
const LeadCase kLeadCases[] = {
    {"lowest non-trump", 0, Hearts, -1, {31, 41, 26}, 26},
    {"equal ranks: lower suit", 0, Hearts, -1, {25, 24}, 24},
    {"trumps only: lowest trump", 0, Hearts, -1, {51, 35, 43}, 35},
    {"level 4 leads the remembered suit", 4, Spades, Diamonds, {25, 38, 54}, 38},
    {"level 5 leads the remembered suit", 5, Hearts, Spades, {25, 32}, 32},
    {"level 4, nothing remembered", 4, Hearts, -1, {31, 41, 26}, 26},
    {"level 4, the trump remembered", 4, Hearts, Hearts, {31, 41, 26}, 26},
    {"level 5, the trump remembered, trumps only", 5, Hearts, Hearts, {51, 35}, 35},
    {"level 4, none of the remembered suit", 4, Spades, Diamonds, {41, 33, 28}, 33},
};

TEST(ComputerLead, ChoosesByLevel) {
    for (const LeadCase& c : kLeadCases) {
        // Levels 2, 3 and 6..255 play exactly as level 0.
        std::vector<std::uint8_t> levels{c.skill};
        // Rows written for level 0 run at seven levels, the others at their own level alone.
        if (c.skill == 0) levels = {0, 2, 3, 6, 7, 100, 255};
        for (std::uint8_t level : levels) {
            Rig r;
            r.st.TrumpSuit = c.trump;
            // The memory is indexed by the seat under attack, so it is set for whichever defender
            // the rig starts with.
            r.st.TakenSuit[r.st.Defender] = c.remembered;
            r.st.Seats[2].Skill = level;
            r.Hand(2, c.hand);
            const std::uint64_t before = r.rng.State();
            CompMove(r.t, 2);
            EXPECT_EQ(r.st.TableAttack[1], c.lead) << c.name << ", level " << int{level};
            EXPECT_EQ(r.rng.State(), before) << c.name << ": only level 1 draws";
        }
    }
}

TEST(ComputerLead, LaysTheCardFromAnySlotIntoAttackSlotOne) {
    Rig r;
    // The lower card sits in slot 8, behind 41, so the choice must go by rank and not by slot. The
    // remaining card is not moved up afterwards.
    r.Hand(4, {0, 0, 41, 0, 0, 0, 0, 33});
    r.st.Attacker = 4;
    r.st.Defender = 1;
    CompMove(r.t, 4);
    EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{33, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.view.attack_picture[1], 33);
    EXPECT_TRUE(r.st.AttackImageUsed[1]);
    EXPECT_FALSE(r.st.AttackImageUsed[2]);
    EXPECT_FALSE(r.st.TableBeaten[1]);
    EXPECT_EQ(r.HandOf(4), Slots({0, 0, 41}));
    EXPECT_EQ(r.st.CardCount[4], 1);
    EXPECT_EQ(r.BacksShown(4), 1);
    EXPECT_FALSE(r.st.Seats[4].Finished);
    EXPECT_EQ(r.view.pauses, 1);
    EXPECT_EQ(r.clock.ms, 1000);
}

TEST(ComputerLead, LastCardAfterTheDeckRanOutPutsTheSeatOutBeforeThePause) {
    // These two values straddle the limit: an emptied hand leaves the seat in play at 36 and puts
    // it out at 37.
    for (int deck_pos : {36, 37}) {
        Rig r;
        r.st.DeckPos = deck_pos;
        r.Hand(2, {0, 0, 0, 45});
        bool out_at_pause = false;
        // Reading the flag inside the pause checks the order of the steps, which the final state
        // alone could not show.
        r.view.on_pause = [&] { out_at_pause = r.st.Seats[2].Finished; };
        CompMove(r.t, 2);
        EXPECT_EQ(r.st.TableAttack[1], 45);
        EXPECT_EQ(r.st.CardCount[2], 0);
        EXPECT_EQ(r.st.Seats[2].Finished, deck_pos > 36) << deck_pos;
        EXPECT_EQ(out_at_pause, deck_pos > 36) << deck_pos;
        EXPECT_EQ(r.view.pauses, 1) << "the pause follows also a lead that put the seat out";
    }
}

// Level 1 reseeds before every draw of a slot and draws until the slot holds a card.
TEST(ComputerLead, LevelOneDrawsSlotsUntilOneHoldsACard) {
    Rig r;
    r.st.Seats[2].Skill = 1;
    r.Hand(2, {});
    // Writing a slot directly does not touch the count, so it is set by hand on the next line.
    r.st.Seats[2].Cards[17] = 42;
    r.st.CardCount[2] = 1;
    Random expected = r.rng;
    int draws = 0;
    // The copy repeats what level 1 should do, and the draw is zero-based, so 16 means slot 17.
    // Equal states at the end show that the lead made the same number of reseeds and draws.
    do {
        expected.Randomize(r.clock.seconds);
        ++draws;
    } while (expected.Below(20) != 16);
    CompMove(r.t, 2);
    EXPECT_EQ(r.st.TableAttack[1], 42);
    EXPECT_EQ(r.st.Seats[2].Cards[17], kNoCard);
    EXPECT_EQ(r.rng.State(), expected.State()) << "after " << draws << " draws";
    EXPECT_GT(draws, 1) << "pick another seed: the first draw hit at once";
}

TEST(ComputerLead, LevelOneLeadsWhateverTheDrawHits) {
    struct Case {
        std::vector<int> draws;  // Below(20), so slot - 1
        CardCode lead;
    };
    // Slot 1 holds the 6 of diamonds, slot 2 the queen of hearts, a trump.
    const Case cases[] = {
        {{0}, 26},
        {{1}, 51},         // a trump, although a non-trump is held
        {{9, 19, 1}, 51},  // empty slots are drawn again
        {{4, 0}, 26},
    };
    for (const Case& c : cases) {
        Rig r;
        // The seed depends on the clock's seconds because they enter the reseed before a draw. For
        // draws 9, 19 and 1 the lead tries slots 10 and 20, finds them empty, and then leads 51
        // from slot 2.
        r.rng = Random(SeedForDraws(r.clock.seconds, 20, c.draws));
        r.st.Seats[2].Skill = 1;
        r.Hand(2, {26, 51});
        CompMove(r.t, 2);
        EXPECT_EQ(r.st.TableAttack[1], c.lead) << c.draws.size() << " draws";
    }
}

}  // namespace
}  // namespace zhombus::testing
