// The computer's defence: the cheapest beater, the take, the random refusal of levels 1
// and 2, and level 5's exchange with another computer seat. Hearts are trumps throughout.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

// Card codes run from 24 to 59, so zero cannot be mistaken for a laid card.
constexpr CardCode kTakes = 0;

// The list member refers to its cards without owning them, so a case must be brace-initialised in
// place, as in the table below, where the cards live as long as the table.
struct DefenceCase {
    const char* name;
    CardCode attack;
    std::initializer_list<CardCode> hand;
    CardCode laid;  // kTakes when the defender takes
};

// The rank is the code divided by four and the suit is the remainder: 0 spades, 1 clubs, 2
// diamonds, 3 hearts. So 33 is the 8 of clubs, and the first row prefers 41, the 10 of clubs, to
// the trump 27, a 6. In the second row 25 is a club but too low, which leaves the trumps 51 and
// 31, and the lower one is laid.
const DefenceCase kPlainCases[] = {
    {"same suit although a trump is lower", 33, {41, 27}, 41},
    {"the cheapest trump without a higher club", 33, {25, 51, 31}, 31},
    {"the cheapest higher trump against a trump", 39, {31, 47, 55}, 47},
    {"nothing beats a high trump", 51, {43, 56}, kTakes},
    {"a lower card of the suit does not beat", 44, {40, 57}, kTakes},
};

// Seat 2 has led `attack` against seat 3; four seats are in play.
void Defending(Rig& r, std::uint8_t skill, CardCode attack, std::initializer_list<CardCode> hand) {
    r.st.Seats[3].Skill = skill;
    // kNoCard lays nothing, for tests that put several attack cards down themselves afterwards.
    if (attack != kNoCard) r.Attack({attack});
    r.Hand(3, hand);
    r.Hand(2, {24});
    r.Hand(4, {25});
    r.Hand(1, {26});
}

TEST(ComputerDefence, PlainLevelsBeatWithTheCheapestCardOrTake) {
    for (const DefenceCase& c : kPlainCases) {
        for (std::uint8_t level : {0, 3, 4, 6, 255}) {
            Rig r;
            Defending(r, level, c.attack, c.hand);
            const std::uint64_t before = r.rng.State();
            const int held = r.st.CardCount[3];
            CompDefend(r.t, 3);
            EXPECT_EQ(r.rng.State(), before) << c.name << ": no draw at level " << int{level};
            if (c.laid == kTakes) {
                EXPECT_TRUE(r.st.DefenderTook) << c.name;
                // Six zeroes stand for an empty table: the attack card has moved into the hand, so
                // the count below grows by one.
                EXPECT_EQ(r.AttackCards(), std::vector<CardCode>(6)) << c.name;
                EXPECT_EQ(r.st.CardCount[3], held + 1) << c.name;
                EXPECT_EQ(r.st.TakenSuit[3], SuitOf(c.attack)) << c.name;
                EXPECT_EQ(r.view.pauses, 2) << c.name << ": the take's own pauses only";
                continue;
            }
            EXPECT_FALSE(r.st.DefenderTook) << c.name;
            EXPECT_TRUE(r.st.TableBeaten[1]) << c.name;
            EXPECT_EQ(r.st.TableDefence[1], c.laid) << c.name;
            EXPECT_EQ(r.view.defence_picture[1], c.laid) << c.name;
            EXPECT_EQ(r.st.CardCount[3], held - 1) << c.name;
            EXPECT_EQ(r.BacksShown(3), held - 1) << c.name;
            // The laid card has to leave the hand, or the same code would be in play twice.
            for (int j = 1; j <= kHandSlots; ++j) EXPECT_NE(r.st.Seats[3].Cards[j], c.laid);
            EXPECT_EQ(r.view.pauses, 1) << c.name;
            EXPECT_EQ(r.st.TakenSuit[3], -1) << c.name;
        }
    }
}

TEST(ComputerDefence, BeatingCardIsBroughtToTheFront) {
    Rig r;
    Defending(r, 0, 33, {41});
    CompDefend(r.t, 3);
    ASSERT_FALSE(r.view.log.empty());
    EXPECT_NE(std::find(r.view.log.begin(), r.view.log.end(), "front 1"), r.view.log.end());
}

// A trump answer meets a draw of 1..10 at levels 1 and 2; a same-suit answer meets none.
TEST(ComputerDefence, LevelsOneAndTwoSometimesRefuseToBeatWithATrump) {
    for (std::uint8_t level : {1, 2}) {
        for (int draw = 1; draw <= 10; ++draw) {
            Rig r;
            Defending(r, level, 33, {25, 51, 31});
            // The scripted value is zero-based, so a draw of 5 is requested as 4. The copy is
            // taken after the replacement, so both generators start from the same state.
            r.rng = Random(SeedForDraws(r.clock.seconds, 10, {draw - 1}));
            Random expected = r.rng;
            expected.Randomize(r.clock.seconds);
            expected.Rnd();
            CompDefend(r.t, 3);
            // Level 1 beats on 1..4 and level 2 on 1..9. A draw of 7 therefore means a take at
            // level 1 and the trump 31 at level 2.
            const bool refuses = level == 1 ? draw > 4 : draw > 9;
            EXPECT_EQ(r.st.DefenderTook, refuses) << "level " << int{level} << ", draw " << draw;
            EXPECT_EQ(r.st.TableDefence[1], refuses ? kNoCard : 31);
            EXPECT_EQ(r.rng.State(), expected.State()) << "one reseed and one draw";
        }
    }
}

// What spares the draw is a higher card of a plain suit: 39 and 47 are both hearts, yet as trumps
// they still cost one. Whether the defender then beats is left unchecked, because the value drawn
// is not scripted here.
TEST(ComputerDefence, LevelsOneAndTwoDrawOnlyWithoutASameSuitAnswer) {
    struct Case {
        CardCode attack;
        std::initializer_list<CardCode> hand;
        int draws;
    };
    const Case cases[] = {
        {33, {41, 27}, 0},  // a higher club
        {33, {25, 31}, 1},  // a trump only
        {39, {47}, 1},      // a trump against a trump
        {51, {43, 56}, 1},  // nothing at all: the draw is still made
    };
    for (std::uint8_t level : {1, 2}) {
        for (const Case& c : cases) {
            Rig r;
            Defending(r, level, c.attack, c.hand);
            Random expected = r.rng;
            for (int d = 0; d < c.draws; ++d) {
                expected.Randomize(r.clock.seconds);
                expected.Rnd();
            }
            CompDefend(r.t, 3);
            EXPECT_EQ(r.rng.State(), expected.State()) << int{c.attack} << ", " << c.draws;
        }
    }
}

TEST(ComputerDefence, TakeRecordsTheSuitOfTheLastAttackCard) {
    // Slots 1..4 laid, slot 1 beaten earlier; nothing answers the 10 of spades in slot 2.
    Rig r;
    Defending(r, 0, 0, {29, 0, 0, 38, 41});
    r.Attack({28, 40, 37, 34});
    r.Beaten(1, 32, 1);
    CompDefend(r.t, 3);
    EXPECT_TRUE(r.st.DefenderTook);
    // The suit comes from 34 in slot 4, the last attack card, and not from 40 in slot 2, where the
    // defence failed.
    EXPECT_EQ(r.st.TakenSuit[3], Diamonds);
    // Attack cards fill the free hand slots in table order and the defence card follows: 28 and 40
    // go to slots 2 and 3, 37 and 34 to 6 and 7, and 32 to 8. Cards already held stay where they
    // are.
    EXPECT_EQ(r.HandOf(3), Slots({29, 28, 40, 38, 41, 37, 34, 32}));
    EXPECT_EQ(r.st.CardCount[3], 8);
    // 41 could have beaten 37, but the defence stops at the first card it cannot meet.
    EXPECT_EQ(r.view.defence_picture[3], kNoCard) << "slot 3 was not met";
}

TEST(ComputerDefence, SecondCallBeatsWhatItCanThenTakesEverything) {
    Rig r;
    Defending(r, 0, 0, {0, 44, 0, 24});
    r.Attack({33, 40, 52});  // slot 1 beaten in the first call; 2 and 3 thrown in
    r.Beaten(1, 41, 1);
    r.st.CardCount[3] = 2;
    // No hand count is negative, so -1 marks that no pause has come yet and keeps later pauses
    // from overwriting the first reading.
    int count_at_take = -1;
    CardCode picture_at_take = kNoCard;
    r.view.on_pause = [&] {
        if (count_at_take < 0) {
            count_at_take = r.st.CardCount[3];
            picture_at_take = r.view.defence_picture[2];
        }
    };
    CompDefend(r.t, 3);
    EXPECT_EQ(picture_at_take, 44) << "slot 2 shown beaten before the take";
    EXPECT_EQ(count_at_take, 1);
    EXPECT_TRUE(r.st.DefenderTook);
    EXPECT_EQ(r.st.TakenSuit[3], Spades);
    EXPECT_EQ(r.st.CardCount[3], 6);
    EXPECT_EQ(r.HandOf(3), Slots({33, 40, 52, 24, 41, 44}));
    EXPECT_EQ(r.AttackCards(), std::vector<CardCode>(6));
}

TEST(ComputerDefence, SecondCallLeavesEarlierDefenceAlone) {
    Rig r;
    Defending(r, 0, 0, {40, 0, 34});
    r.Attack({33, 36, 30});
    r.Beaten(1, 41, 1);
    r.st.CardCount[3] = 2;
    CompDefend(r.t, 3);
    EXPECT_FALSE(r.st.DefenderTook);
    EXPECT_EQ(r.st.TableDefence[1], 41);
    EXPECT_EQ(r.st.TableDefence[2], 40);
    EXPECT_EQ(r.st.TableDefence[3], 34);
    EXPECT_EQ(r.view.defence_picture[1], kNoCard) << "slot 1 is not drawn again";
    EXPECT_EQ(r.view.defence_picture[2], 40);
    EXPECT_EQ(r.view.defence_picture[3], 34);
    // Slots 2 and 3 are both beaten in this call, yet they share one pause.
    EXPECT_EQ(r.view.pauses, 1);
}

TEST(ComputerDefence, LastCardAfterTheDeckRanOutPutsTheDefenderOut) {
    Rig r;
    Defending(r, 0, 33, {0, 0, 41});
    // A position above 36, the number of cards in the deck, means it is used up, so an emptied
    // hand puts the seat out. The pause that otherwise follows a beat is then skipped.
    r.st.DeckPos = 37;
    CompDefend(r.t, 3);
    EXPECT_TRUE(r.st.Seats[3].Finished);
    EXPECT_FALSE(r.st.DefenderTook);
    EXPECT_EQ(r.st.TableDefence[1], 41);
    EXPECT_TRUE(r.st.TableBeaten[1]);
    EXPECT_EQ(r.st.CardCount[3], 0);
    EXPECT_EQ(r.HandOf(3), Slots({}));
    EXPECT_EQ(r.view.pauses, 0);
}

// The search takes the first card that beats, not the cheapest or the one of the same suit: seat
// 2's trump 31 in slot 2 comes before its jack of spades 44, and seat 4's 48 is not needed. Seat 3
// gives its first held card, 25, which lands in the slot 31 left, so the exchange itself changes
// no hand count.
TEST(ComputerDefence, LevelFiveFetchesTheFirstBeaterFromAnotherComputerSeat) {
    Rig r;
    r.st.Seats[3].Skill = 5;
    r.Attack({40});
    r.Hand(3, {0, 25, 0, 30});
    r.Hand(2, {24, 31, 44});
    r.Hand(4, {48});
    r.Hand(1, {59});
    const std::uint64_t before = r.rng.State();
    CompDefend(r.t, 3);
    EXPECT_FALSE(r.st.DefenderTook);
    EXPECT_EQ(r.st.TableDefence[1], 31);
    EXPECT_EQ(r.HandOf(2), Slots({24, 25, 44}));
    EXPECT_EQ(r.HandOf(3), Slots({0, 0, 0, 30}));
    EXPECT_EQ(r.HandOf(4), Slots({48}));
    EXPECT_EQ(r.st.CardCount[2], 3);
    EXPECT_EQ(r.st.CardCount[3], 1);
    EXPECT_EQ(r.rng.State(), before) << "level 5 never draws";
}

TEST(ComputerDefence, LevelFiveExchangesOncePerOpenSlot) {
    // Slot 1 is met by its own card; slots 2 and 3 each need a card from seat 4.
    Rig r;
    r.st.Seats[3].Skill = 5;
    r.st.Attacker = 2;
    r.Attack({28, 36, 37});
    r.Hand(3, {32, 24, 25});
    r.Hand(2, {26});
    r.Hand(4, {0, 40, 41});
    // 32 beats 28 without help. Then 24, now the first card held, is swapped for 40 to beat 36,
    // and 25 for 41 to beat 37, so seat 4 ends with 24 and 25 in those same slots.
    CompDefend(r.t, 3);
    EXPECT_FALSE(r.st.DefenderTook);
    EXPECT_EQ(r.st.TableDefence[1], 32);
    EXPECT_EQ(r.st.TableDefence[2], 40);
    EXPECT_EQ(r.st.TableDefence[3], 41);
    EXPECT_EQ(r.HandOf(4), Slots({0, 24, 25}));
    EXPECT_EQ(r.HandOf(3), Slots({}));
    EXPECT_EQ(r.st.CardCount[3], 0);
    EXPECT_FALSE(r.st.Seats[3].Finished) << "the deck is not used up";
}

TEST(ComputerDefence, LevelFiveTakesWhenOnlyTheHumanOrASeatThatIsOutHoldsABeater) {
    for (bool human : {true, false}) {
        Rig r;
        r.st.Seats[3].Skill = 5;
        r.Attack({40});
        r.Hand(3, {25});
        r.Hand(2, {24});
        r.Hand(human ? 1 : 4, {44});
        // The seat keeps its 44, which would beat 40, so the flag alone must rule it out as a
        // source.
        if (!human) r.st.Seats[4].Finished = true;
        CompDefend(r.t, 3);
        EXPECT_TRUE(r.st.DefenderTook) << (human ? "the human" : "a seat that is out");
        EXPECT_EQ(r.HandOf(3), Slots({25, 40}));
    }
}

}  // namespace
}  // namespace zhombus::testing
