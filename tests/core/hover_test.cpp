// The hover lift: the card under the pointer rises when a click on it would play it.
// Hearts are trumps.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

// Tops grow downwards, so a raised card has the smaller value: the row line less the lift.
constexpr int kUp = kRowLine - kHoverLift;

// None leaves all three wait flags false; each other value sets just the flag it is compared with.
enum class Wait { None, Lead, ThrowIn, Defence };

struct HoverCase {
    const char* name;
    Wait wait;
    int attacker;
    std::initializer_list<CardCode> attack;
    // Cards laid on the attack slots in order, so {29} against {28, 40} leaves only the 40 open,
    // and a 32, which would beat the 28 but not the 40, stays down.
    std::initializer_list<CardCode> beaten_by;  // defence cards of slots 1, 2, ...
    std::initializer_list<CardCode> hand;
    // Slot under the pointer: 0 is the template, and a gap snaps back to a near card as it does
    // for a click.
    int index;
    std::vector<int> lifted;  // slots up afterwards; every other one on the row line
};

// Slots 1 and 6 are lifted before every hover, as an earlier move would have left them.
const HoverCase kCases[] = {
    {"no wait lowers everything", Wait::None, 2, {28}, {}, {24, 28, 29}, 2, {}},
    {"lead: the card rises", Wait::Lead, 1, {}, {}, {24, 28, 29}, 2, {2}},
    {"lead: a lifted card stays up", Wait::Lead, 1, {}, {}, {24, 28, 29}, 1, {1}},
    {"lead: a gap snaps to the card before it", Wait::Lead, 1, {}, {}, {24, 28, 0}, 3, {2}},
    {"lead: a gap with nothing before rises, unseen",
     Wait::Lead,
     1,
     {},
     {},
     {24, 0, 0, 0, 0},
     5,
     {5}},
    {"not the human's lead: nothing moves", Wait::Lead, 2, {}, {}, {24, 28}, 2, {1, 6}},
    {"the template: nothing moves", Wait::Defence, 2, {40}, {}, {44}, 0, {1, 6}},
    {"throw-in: an eight rises", Wait::ThrowIn, 2, {32, 34}, {37}, {33, 53}, 1, {1}},
    {"throw-in: a king does not", Wait::ThrowIn, 2, {32, 34}, {37}, {33, 53}, 2, {}},
    {"throw-in: a defence rank rises", Wait::ThrowIn, 2, {32, 34}, {37}, {25, 36}, 2, {2}},
    {"defence: the jack of spades", Wait::Defence, 2, {40}, {}, {36, 44, 57, 27, 59}, 2, {2}},
    {"defence: a heart", Wait::Defence, 2, {40}, {}, {36, 44, 57, 27, 59}, 4, {4}},
    {"defence: the ace of hearts", Wait::Defence, 2, {40}, {}, {36, 44, 57, 27, 59}, 5, {5}},
    {"defence: the 9 of spades does not", Wait::Defence, 2, {40}, {}, {36, 44, 57, 27, 59}, 1, {}},
    {"defence: the ace of clubs does not", Wait::Defence, 2, {40}, {}, {36, 44, 57, 27, 59}, 3, {}},
    {"defence: a beaten card does not count", Wait::Defence, 2, {28, 40}, {29}, {32}, 1, {}},
    {"defence: a gap with nothing before", Wait::Defence, 2, {40}, {}, {44, 0, 0, 0, 0}, 5, {}},
};

// Ranks follow from code / 4 and suits from code % 4, so 33 is an eight (8 * 4 + 1) and may join
// 32 and 34, while 53 is a king (13 * 4 + 1) and may not.
TEST(Hover, LiftsExactlyThePlayableCard) {
    for (const HoverCase& c : kCases) {
        Rig r;
        r.st.Attacker = c.attacker;
        r.st.Defender = c.attacker == 1 ? 2 : 1;
        // For a throw-in the human must be neither side, so seat 2 attacks seat 3.
        if (c.wait == Wait::ThrowIn) r.st.Defender = 3;
        r.st.WaitLead = c.wait == Wait::Lead;
        r.st.WaitThrowIn = c.wait == Wait::ThrowIn;
        r.st.WaitDefence = c.wait == Wait::Defence;
        r.Attack(c.attack);
        int slot = 1;
        for (CardCode d : c.beaten_by) {
            r.Beaten(slot, d, slot);
            ++slot;
        }
        r.Hand(1, c.hand);
        // These two lifts tell a hover that was ignored, which leaves {1, 6} up, from one that was
        // handled and lowered the rest. Slot 6 lies beyond every hand in the table, so empty slots
        // must come down too.
        r.view.hand_top[1] = kUp;
        r.view.hand_top[6] = kUp;
        const auto hand = r.st.Seats[1].Cards;

        r.t.OnHandCardHover(c.index);

        // Checks the whole row, not just the pointed slot, so a stray lift elsewhere fails as
        // well.
        for (int k = 1; k <= kHandSlots; ++k) {
            const bool up = std::find(c.lifted.begin(), c.lifted.end(), k) != c.lifted.end();
            EXPECT_EQ(r.view.hand_top[k], up ? kUp : kRowLine) << c.name << ", element " << k;
        }
        EXPECT_EQ(r.st.Seats[1].Cards, hand) << c.name << ": the hover plays nothing";
    }
}

// The count is taken after the first hover has raised the card; a second hover on the same slot
// must add no move and still leave it up.
TEST(Hover, ARestingPointerMovesNothing) {
    Rig r;
    r.st.Attacker = 1;
    r.st.WaitLead = true;
    r.Hand(1, {24, 28});
    r.t.OnHandCardHover(2);
    const int moves = r.view.hand_moves;
    r.t.OnHandCardHover(2);
    EXPECT_EQ(r.view.hand_moves, moves);
    EXPECT_EQ(r.view.hand_top[2], kUp);
}

}  // namespace
}  // namespace zhombus::testing
