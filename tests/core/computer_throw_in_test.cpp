// The computer's throw-ins: the two scans, the phase and hold-back rules, and the limits.
#include <gtest/gtest.h>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

// Seat 2 throws in against seat 3; slot i of `attack` beaten by defence[i] when non-zero.
struct ThrowInCase {
    const char* name;
    std::uint8_t skill;
    int phase;
    int trump;
    std::initializer_list<CardCode> attack;
    std::initializer_list<CardCode> defence;
    // Only the number matters for the limit, so the defender gets no actual cards.
    int defender_holds;
    std::initializer_list<CardCode> hand;
    // Trailing empty slots may be left out of both results, but a gap before a held card has to be
    // written as 0.
    std::vector<CardCode> attack_after;
    std::vector<CardCode> hand_after;
};

// The limit compares the attack cards on the table, beaten ones included, with the defender's
// count. In the second row 34 is already beaten, yet with 35 added there are two attack cards
// against two held, so 33 stays. Attack ranks are scanned before defence ranks, which is why phase
// 2 yields 31, a seven like 28, and then 35, an eight like 32. Several rows differ only in which
// side shows the rank, since the two scans have different exceptions.
const ThrowInCase kCases[] = {
    {"at the limit already", 0, 2, Hearts, {34}, {}, 1, {35}, {34}, {35}},
    {"the limit stops after the lower hand slot",
     0,
     2,
     Hearts,
     {34},
     {38},
     2,
     {35, 33},
     {34, 35},
     {0, 33}},
    {"phase 0: low non-trumps only", 0, 0, Hearts, {28}, {}, 6, {29, 31}, {28, 29}, {0, 31}},
    {"phase 0: no tens", 0, 0, Hearts, {40}, {}, 6, {41}, {40}, {41}},
    {"phase 0: defence ranks, low non-trumps",
     0,
     0,
     Hearts,
     {28},
     {32},
     6,
     {33, 35, 36},
     {28, 33},
     {0, 35, 36}},
    {"phase 1: queen of spades on an attack queen",
     0,
     1,
     Diamonds,
     {49},
     {},
     6,
     {48},
     {49, 48},
     {0}},
    {"phase 1: no queen of spades on a defence queen",
     0,
     1,
     Diamonds,
     {41},
     {49},
     6,
     {48},
     {41},
     {48}},
    {"phase 1: jack of hearts on an attack jack", 0, 1, Diamonds, {45}, {}, 6, {47}, {45, 47}, {0}},
    {"phase 1: jack of hearts on a defence jack",
     0,
     1,
     Diamonds,
     {41},
     {45},
     6,
     {47},
     {41, 47},
     {0}},
    {"phase 1: no trumps", 0, 1, Diamonds, {28}, {}, 6, {30, 29}, {28, 29}, {30, 0}},
    {"phase 2: trumps too", 0, 2, Hearts, {28}, {32}, 6, {31, 35}, {28, 31, 35}, {0, 0}},
    {"level 1: any card of an attack rank", 1, 0, Hearts, {52}, {}, 6, {55}, {52, 55}, {0}},
    {"level 1: defence ranks follow the phase", 1, 0, Hearts, {28}, {32}, 6, {35}, {28}, {35}},
    {"level 4 keeps high cards", 4, 2, Hearts, {49}, {}, 6, {48, 24}, {49}, {48, 24}},
    {"level 4 adds a low one", 4, 2, Hearts, {40}, {}, 6, {43}, {40, 43}, {0}},
    {"level 5 adds its last high card", 5, 2, Hearts, {49}, {}, 6, {48}, {49, 48}, {0}},
    {"level 5 keeps a last high card of a defence rank",
     5,
     2,
     Hearts,
     {40},
     {52},
     6,
     {53},
     {40},
     {53}},
    {"level 4 adds the jack of spades", 4, 2, Hearts, {30}, {46}, 6, {44}, {30, 44}, {0}},
    {"six attack cards",
     0,
     2,
     Hearts,
     {24, 25, 26, 28, 29, 30},
     {},
     8,
     {27, 31},
     {24, 25, 26, 28, 29, 30},
     {27, 31}},
    {"an empty table", 0, 2, Hearts, {}, {}, 6, {27, 31}, {}, {27, 31}},
};

TEST(ComputerThrowIn, AddsWhatTheRulesAdmit) {
    for (const ThrowInCase& c : kCases) {
        Rig r;
        r.st.Seats[2].Skill = c.skill;
        r.st.GamePhase = c.phase;
        r.st.TrumpSuit = c.trump;
        r.Attack(c.attack);
        r.Defence(c.defence);
        r.st.CardCount[3] = c.defender_holds;
        r.Hand(2, c.hand);
        const int held = r.st.CardCount[2];

        CompThrowIn(r.t, 2);

        std::vector<CardCode> attack_after = c.attack_after;
        // Padding to the full number of slots makes the comparison also prove that nothing was
        // laid or left beyond the listed cards.
        attack_after.resize(kTableSlots, kNoCard);
        std::vector<CardCode> hand_after = c.hand_after;
        hand_after.resize(kHandSlots, kNoCard);
        EXPECT_EQ(r.AttackCards(), attack_after) << c.name;
        EXPECT_EQ(r.HandOf(2), hand_after) << c.name;
        const int added = static_cast<int>(c.attack_after.size() - c.attack.size());
        EXPECT_EQ(r.st.CardCount[2], held - added) << c.name;
        // The backs are redrawn only when a card is added, so in a fresh rig an idle call leaves
        // none shown.
        EXPECT_EQ(r.BacksShown(2), added ? held - added : 0) << c.name;
        EXPECT_EQ(r.st.ThrownIn, added > 0) << c.name;
        for (int k = 1; k <= kTableSlots; ++k) {
            const bool laid = r.st.TableAttack[k] != kNoCard;
            EXPECT_EQ(r.st.AttackImageUsed[k], laid) << c.name << ", slot " << k;
            EXPECT_EQ(r.view.attack_picture[k], r.st.TableAttack[k]) << c.name << ", slot " << k;
            // Slots filled before the call may hold beaten cards from the case, so only the new
            // ones must be open.
            if (k > static_cast<int>(c.attack.size())) {
                EXPECT_FALSE(r.st.TableBeaten[k]) << c.name << ", slot " << k;
            }
        }
        EXPECT_EQ(r.view.pauses, 0) << c.name;
        EXPECT_EQ(r.st.CardCount[3], c.defender_holds);
    }
}

// One attack card against a defender holding one card is already the limit, so this call adds
// nothing. It must still leave the flag set, or an addition by an earlier seat in the same pass
// would be lost.
TEST(ComputerThrowIn, ThrownInStaysSetWhenNothingIsAdded) {
    Rig r;
    r.Attack({34});
    r.st.CardCount[3] = 1;
    r.Hand(2, {35});
    r.st.ThrownIn = true;
    CompThrowIn(r.t, 2);
    EXPECT_TRUE(r.st.ThrownIn);
}

// The card a scan has just added is itself matched when the scan reaches its slot.
TEST(ComputerThrowIn, LevelFourAddsAHeldBackJackOnceItIsTheLastCard) {
    Rig r;
    r.st.Seats[2].Skill = 4;
    r.st.GamePhase = 2;
    r.Attack({46});
    r.st.CardCount[3] = 4;
    // 45 is held back at first as a high card that is not the last one, while 44, the jack of
    // spades, is exempt and goes to slot 2. The scan then reaches that slot, matches its rank with
    // 45, now the last card, and adds it too.
    r.Hand(2, {45, 44});
    CompThrowIn(r.t, 2);
    EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{46, 44, 45, 0, 0, 0}));
    EXPECT_EQ(r.st.CardCount[2], 0);
    EXPECT_FALSE(r.st.Seats[2].Finished) << "the deck is not used up";
}

TEST(ComputerThrowIn, LastCardAfterTheDeckRanOutPutsTheSeatOut) {
    Rig r;
    r.st.DeckPos = 37;
    r.st.GamePhase = 2;
    r.Attack({34});
    r.st.CardCount[3] = 3;
    r.Hand(2, {0, 0, 33});
    CompThrowIn(r.t, 2);
    EXPECT_EQ(r.st.TableAttack[2], 33);
    EXPECT_TRUE(r.st.Seats[2].Finished);
    EXPECT_EQ(r.st.CardCount[2], 0);
}

TEST(ComputerThrowIn, LaterSeatsCountEarlierAdditionsAgainstTheLimit) {
    Rig r;
    r.st.GamePhase = 2;
    r.st.Attacker = 2;
    r.st.Defender = 4;
    r.Attack({34});
    r.Beaten(1, 38, 1);
    // The limit is two attack cards. Seat 2 brings the table to 34 and 35, so seat 3 must keep its
    // 33 although the rank matches. The beaten 34 still counts.
    r.st.CardCount[4] = 2;
    r.Hand(2, {35});
    r.Hand(3, {33});
    CompThrowIn(r.t, 2);
    CompThrowIn(r.t, 3);
    EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{34, 35, 0, 0, 0, 0}));
    EXPECT_EQ(r.HandOf(3), Slots({33}));
}

}  // namespace
}  // namespace zhombus::testing
