// The human's clicks: the slot rule, the lead, the throw-in turn, the defence and the take.
// Hearts are trumps; hands are laid out sorted, as they always are when a click arrives.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

// A click on a gap looks at the three slots before it and takes the nearest card. From slot 5 of
// {24, 0, 28, 0, 0} it passes 4 and stops at 3; from slot 5 of {24, 0, 0, 0, 0} it would need four
// steps to reach slot 1, so the index comes back unchanged.
TEST(HumanPlay, SnapToCardTriesUpToThreeSlotsBack) {
    struct Case {
        std::initializer_list<CardCode> hand;
        int index;
        int slot;
    };
    const Case cases[] = {
        {{24, 0, 28, 0, 0}, 5, 3},  // the nearest card before two gaps
        {{24, 0, 0, 0, 0}, 5, 5},   // three gaps: stays on the empty slot
        {{24, 0, 0, 0}, 4, 1},      // exactly three back
        {{0, 24}, 1, 1},            // nothing before slot 1
        {{24, 28}, 2, 2},           // a card is never moved off
        {{24, 28}, 0, 0},           // the template
        {{24, 0, 0, 25, 0, 0, 0}, 7, 4},
    };
    for (const Case& c : cases) {
        Rig r;
        r.Hand(1, c.hand);
        EXPECT_EQ(r.t.SnapToCard(c.index), c.slot) << "index " << c.index;
    }
}

// Seat 1 leads against seat 2.
void Leading(Rig& r, std::initializer_list<CardCode> hand) {
    // Deck position and hand size are left to the caller, so a test that needs the deck run out
    // sets DeckPos itself.
    r.st.Attacker = 1;
    r.st.Defender = 2;
    r.st.WaitLead = true;
    r.Hand(1, hand);
}

// Each case breaks one condition of a lead: a card within reach of the click, an open wait, or the
// human being the attacker.
TEST(HumanPlay, ClicksThatPlayNothing) {
    struct Case {
        const char* name;
        std::initializer_list<CardCode> hand;
        int index;
        bool waiting;
        int attacker;
    };
    const Case cases[] = {
        {"empty slot, three gaps before", {24, 0, 0, 0, 0}, 5, true, 1},
        {"empty slot 1", {0, 24}, 1, true, 1},
        {"the template", {24}, 0, true, 1},
        {"no wait", {24}, 1, false, 1},
        {"not the human's lead", {24}, 1, true, 4},
    };
    for (const Case& c : cases) {
        Rig r;
        Leading(r, c.hand);
        // These two override what Leading has just set, so they must come after it.
        r.st.WaitLead = c.waiting;
        r.st.Attacker = c.attacker;
        const auto hand = r.HandOf(1);
        r.t.OnHandCardClick(c.index);
        EXPECT_EQ(r.st.TableAttack[1], kNoCard) << c.name;
        EXPECT_EQ(r.HandOf(1), hand) << c.name;
        EXPECT_FALSE(r.st.LeadDone) << c.name;
        // A refused click leaves the wait as it was, so the human can still choose another card.
        EXPECT_EQ(r.st.WaitLead, c.waiting) << c.name;
    }
}

// Slots 5 and 4 are gaps, so the click lands on slot 3 and plays the 51. The card must leave the
// hand, the shown cards and the picture together, or the view would still show a card that is
// already on the table.
TEST(HumanPlay, LeadLaysTheCardAndEndsTheWait) {
    Rig r;
    Leading(r, {24, 0, 51, 0, 0});
    r.t.OnHandCardClick(5);  // on the gap to the right of the queen of hearts
    EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{51, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.view.attack_picture[1], 51);
    EXPECT_TRUE(r.st.AttackImageUsed[1]);
    EXPECT_EQ(r.HandOf(1), Slots({24}));
    EXPECT_EQ(r.st.ShownCards[3], kNoCard);
    EXPECT_EQ(r.view.hand_picture[3], kNoCard);
    EXPECT_EQ(r.st.CardCount[1], 1);
    EXPECT_TRUE(r.st.LeadDone);
    EXPECT_FALSE(r.st.WaitLead);
    // The 24 is still in hand, so the human stays in the game.
    EXPECT_FALSE(r.st.Seats[1].Finished);
}

// Going out takes both an empty hand and a deck that has run out, here set by DeckPos. The lead
// itself still completes as usual.
TEST(HumanPlay, LeadingTheLastCardAfterTheDeckRanOutPutsTheHumanOut) {
    Rig r;
    r.st.DeckPos = 37;
    Leading(r, {0, 44});
    r.t.OnHandCardClick(2);
    EXPECT_EQ(r.st.TableAttack[1], 44);
    EXPECT_TRUE(r.st.Seats[1].Finished);
    EXPECT_TRUE(r.st.LeadDone);
}

// Seat 2 has led against the human.
void Defending(Rig& r, std::initializer_list<CardCode> attack,
               std::initializer_list<CardCode> hand) {
    r.st.Attacker = 2;
    r.st.Defender = 1;
    r.st.WaitDefence = true;
    // Shown here so that tests can tell whether a click hides it.
    r.view.take_button = true;
    r.Attack(attack);
    r.Hand(1, hand);
}

// A card beats a lower one of its own suit, and a heart beats every other suit. With suit as code
// % 4 and rank as code / 4, 39 (9 * 4 + 3) beats 31 (7 * 4 + 3), while 56 (14 * 4 + 0) outranks 31
// but is no heart.
TEST(HumanPlay, DefenceBeatsByTheBeatRule) {
    struct Case {
        CardCode attack;
        CardCode card;
        bool beats;
    };
    const Case cases[] = {
        {31, 39, true},                    // a higher trump on the 7 of hearts
        {31, 56, false},                   // the ace of spades on a trump
        {31, 27, false},                   // a lower trump
        {40, 44, true},                    // the jack on the 10 of spades
        {40, 27, true},                    // any heart on a spade
        {40, 59, true},  {40, 36, false},  // a lower spade
        {40, 57, false},                   // another suit
    };
    for (const Case& c : cases) {
        Rig r;
        // The spare 58 keeps the hand from running empty, so the outcome depends on the beat rule
        // alone. It also makes the count drop from 2 to 1.
        Defending(r, {c.attack}, {c.card, 0, 58});
        // Set beforehand so that the clearing by a complete defence can be seen; a card that does
        // not beat must leave it set.
        r.st.DefenderTook = true;
        r.t.OnHandCardClick(1);
        const std::string what = std::to_string(c.card) + " on " + std::to_string(c.attack);
        EXPECT_EQ(r.st.TableBeaten[1], c.beats) << what;
        EXPECT_EQ(r.st.TableDefence[1], c.beats ? c.card : kNoCard) << what;
        EXPECT_EQ(r.view.defence_picture[1], c.beats ? c.card : kNoCard) << what;
        EXPECT_EQ(r.st.CardCount[1], c.beats ? 1 : 2) << what;
        EXPECT_EQ(r.st.Seats[1].Cards[1], c.beats ? kNoCard : c.card) << what;
        EXPECT_EQ(r.st.DefenceDone, c.beats) << what;
        EXPECT_EQ(r.st.WaitDefence, !c.beats) << what;
        EXPECT_EQ(r.st.DefenderTook, !c.beats) << what << ": cleared by a complete defence";
        EXPECT_TRUE(r.view.take_button) << what << ": the loop hides it";
        // The log entry for slot 1 must appear exactly when a defence card is laid there, and not
        // for a refused card.
        const bool front =
            std::find(r.view.log.begin(), r.view.log.end(), "front 1") != r.view.log.end();
        EXPECT_EQ(front, c.beats) << what;
    }
}

// The 37 is a nine of clubs and beats both the seven (29) and the eight (33). The lower slot gets
// it, and the wait stays open because slot 2 is not covered yet.
TEST(HumanPlay, DefenceCoversTheLowestOpenSlotItBeats) {
    Rig r;
    Defending(r, {29, 33}, {37, 38});
    r.t.OnHandCardClick(1);
    EXPECT_TRUE(r.st.TableBeaten[1]);
    EXPECT_FALSE(r.st.TableBeaten[2]);
    EXPECT_EQ(r.st.TableDefence[1], 37);
    EXPECT_FALSE(r.st.DefenceDone) << "slot 2 is still open";
    EXPECT_TRUE(r.st.WaitDefence);
}

// Slot 1 is already beaten, so the 38 goes to slot 2, on the 34 of its own suit. That completes
// the defence and empties the hand at once, with the deck run out.
TEST(HumanPlay, DefenceWithTheLastCardAfterTheDeckRanOutEndsIt) {
    Rig r;
    r.st.DeckPos = 37;
    Defending(r, {29, 34}, {0, 0, 38});
    r.Beaten(1, 33, 1);
    r.st.DefenderTook = true;
    r.t.OnHandCardClick(3);
    EXPECT_EQ(r.st.TableDefence[2], 38);
    EXPECT_TRUE(r.st.Seats[1].Finished);
    EXPECT_FALSE(r.st.DefenderTook);
    EXPECT_TRUE(r.st.DefenceDone);
    EXPECT_FALSE(r.st.WaitDefence);
    // Unlike a complete defence with cards left in hand, going out hides the button within the
    // click itself.
    EXPECT_FALSE(r.view.take_button);
}

// The remembered suit comes from the highest filled attack slot, beaten or not: slot 3 holds 34,
// and 34 % 4 is 2, diamonds. The take then gathers three attack cards and one defence card, so the
// two cards held become six.
TEST(HumanPlay, TakeRecordsTheLastAttackSuitAndTakesEverything) {
    Rig r;
    Defending(r, {28, 37, 34}, {24, 0, 59});
    r.Beaten(1, 32, 1);
    r.t.OnTakeClick();
    EXPECT_EQ(r.st.TakenSuit[1], Diamonds);
    EXPECT_FALSE(r.view.take_button);
    EXPECT_FALSE(r.st.WaitDefence);
    EXPECT_TRUE(r.st.DefenceDone);
    EXPECT_TRUE(r.st.DefenderTook);
    EXPECT_EQ(r.AttackCards(), std::vector<CardCode>(6));
    EXPECT_EQ(r.st.CardCount[1], 6);
    // Sorted here because the test fixes which cards are held, not the slots they land in; the 14
    // empty slots come first as zeros.
    auto hand = r.HandOf(1);
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(hand, (std::vector<CardCode>{0, 0, 0, 0, 0,  0,  0,  0,  0,  0,
                                           0, 0, 0, 0, 24, 28, 32, 34, 37, 59}));
    EXPECT_EQ(r.view.pauses, 0) << "the human's take does not wait";
}

// With no attack card there is no suit to record, so the earlier one must survive, though the
// click still counts as a take.
TEST(HumanPlay, TakeOfAnEmptyTableKeepsTheRememberedSuit) {
    Rig r;
    Defending(r, {}, {24});
    r.st.TakenSuit[1] = Clubs;
    r.t.OnTakeClick();
    EXPECT_EQ(r.st.TakenSuit[1], Clubs);
    EXPECT_TRUE(r.st.DefenderTook);
}

// A button click that arrives once its wait has closed (or before it opened) changes
// nothing: not the table, not the hand, not a flag, not the buttons.
TEST(HumanPlay, ButtonsActOnlyDuringTheirWait) {
    // A button needs its own wait open and its own done flag clear. The two cases with both set
    // show that an open wait alone is not enough.
    struct Case {
        const char* name;
        bool take;  // БЕРУ!, else OK
        bool wait;
        bool done;
        bool other_wait;  // the other button's wait is open instead
    };
    const Case cases[] = {
        {"БЕРУ! after the last card was beaten", true, false, true, false},
        {"БЕРУ! with no wait", true, false, false, false},
        {"БЕРУ! during the throw-in turn", true, false, false, true},
        {"БЕРУ! with the done flag already set", true, true, true, false},
        {"OK after the turn ended", false, false, true, false},
        {"OK with no wait", false, false, false, false},
        {"OK during the defence", false, false, false, true},
        {"OK with the done flag already set", false, true, true, false},
    };
    for (const Case& c : cases) {
        Rig r;
        // Both buttons are made visible, a suit is remembered and the table is filled, so anything
        // a wrongly accepted click would alter differs from its starting value.
        Defending(r, {28, 37}, {24, 0, 59});
        r.Defence({32, 39});
        r.st.TakenSuit[1] = Clubs;
        r.view.ok_button = true;
        // wait and done describe the clicked button's own flags, and other_wait the opposite
        // button's. For the take they map to WaitDefence, DefenceDone and WaitThrowIn; for OK to
        // WaitThrowIn, ThrowInDone and WaitDefence.
        r.st.WaitDefence = c.take ? c.wait : c.other_wait;
        r.st.DefenceDone = c.take && c.done;
        r.st.WaitThrowIn = c.take ? c.other_wait : c.wait;
        r.st.ThrowInDone = !c.take && c.done;
        // Whole copies, taken after the last setup step, so that the checks compare with the state
        // just before the click.
        const GameState before = r.st;
        const FakeView view = r.view;

        if (c.take) {
            r.t.OnTakeClick();
        } else {
            r.t.OnThrowInOk();
        }

        EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{28, 37, 0, 0, 0, 0})) << c.name;
        EXPECT_EQ(r.HandOf(1), Slots({24, 0, 59})) << c.name;
        EXPECT_EQ(r.st.TableDefence, before.TableDefence) << c.name;
        EXPECT_EQ(r.st.TakenSuit[1], Clubs) << c.name;
        EXPECT_EQ(r.st.WaitDefence, before.WaitDefence) << c.name;
        EXPECT_EQ(r.st.DefenceDone, before.DefenceDone) << c.name;
        EXPECT_EQ(r.st.DefenderTook, before.DefenderTook) << c.name;
        EXPECT_EQ(r.st.WaitThrowIn, before.WaitThrowIn) << c.name;
        EXPECT_EQ(r.st.ThrowInDone, before.ThrowInDone) << c.name;
        EXPECT_TRUE(r.view.take_button) << c.name;
        EXPECT_TRUE(r.view.ok_button) << c.name;
        EXPECT_EQ(r.view.hand_picture, view.hand_picture) << c.name;
        EXPECT_EQ(r.view.attack_picture, view.attack_picture) << c.name;
        EXPECT_EQ(r.view.defence_picture, view.defence_picture) << c.name;
        EXPECT_EQ(r.view.log, view.log) << c.name;
    }
}

// Seat 2 attacks seat 3; the human throws in.
struct ThrowInCase {
    const char* name;
    std::initializer_list<CardCode> attack;
    std::initializer_list<CardCode> defence;  // beating slots 1, 2, ...
    // Size of the defender's hand, which limits how many cards may be thrown in.
    int defender_holds;
    std::initializer_list<CardCode> hand;
    int index;
    // Filled slots only; the test pads the list with empty ones before comparing.
    std::vector<CardCode> attack_after;
    bool turn_ends;
};

// The turn ends when no further card can be added: the defender's hand is the limit, the table is
// full, or no card left in hand shares a rank with the table. With 28 led and six cards held,
// playing 29 leaves only 33, an eight among sevens, so the turn ends; with 30 also in hand it goes
// on. A card of the wrong rank is refused without ending the turn.
const ThrowInCase kThrowIns[] = {
    {"at the limit: nothing placed, the turn ends", {28, 29}, {}, 2, {32, 30}, 2, {28, 29}, true},
    {"placed, then at the limit", {28}, {}, 2, {29, 33}, 1, {28, 29}, true},
    {"placed, nothing more to add", {28}, {}, 6, {29, 33}, 1, {28, 29}, true},
    {"placed, more to add", {28}, {}, 6, {29, 30, 33}, 1, {28, 29}, false},
    {"placed by a defence rank", {28}, {32}, 6, {33, 37}, 1, {28, 33}, true},
    {"placed into the sixth slot",
     {28, 29, 30, 24, 25},
     {},
     8,
     {26, 31},
     1,
     {28, 29, 30, 24, 25, 26},
     true},
    {"another rank: nothing placed, the turn goes on", {28}, {}, 6, {29, 33}, 2, {28}, false},
    {"the template: nothing at all", {28}, {}, 6, {29}, 0, {28}, false},
    {"a gap that snaps to a card", {28}, {}, 6, {33, 0, 29}, 5, {28, 29}, true},
};

TEST(HumanPlay, ThrowInTurn) {
    for (const ThrowInCase& c : kThrowIns) {
        Rig r;
        r.st.WaitThrowIn = true;
        r.view.ok_button = true;
        r.Attack(c.attack);
        r.Defence(c.defence);
        r.st.CardCount[3] = c.defender_holds;
        r.Hand(1, c.hand);
        // Read after the hand is laid out, so it includes the card about to be clicked.
        const int held = r.st.CardCount[1];

        r.t.OnHandCardClick(c.index);

        std::vector<CardCode> attack_after = c.attack_after;
        attack_after.resize(kTableSlots, kNoCard);
        EXPECT_EQ(r.AttackCards(), attack_after) << c.name;
        // A longer attack row is the only sign of a placed card, so it decides both the ThrownIn
        // flag and whether the hand shrinks by one.
        const bool placed = c.attack_after.size() > c.attack.size();
        EXPECT_EQ(r.st.ThrownIn, placed) << c.name;
        EXPECT_EQ(r.st.CardCount[1], held - (placed ? 1 : 0)) << c.name;
        // The table, its pictures and the used flags must agree in every slot, including those
        // filled before the click.
        for (int k = 1; k <= kTableSlots; ++k) {
            EXPECT_EQ(r.view.attack_picture[k], r.st.TableAttack[k]) << c.name;
            EXPECT_EQ(r.st.AttackImageUsed[k], r.st.TableAttack[k] != kNoCard) << c.name;
        }
        // Done flag, wait and button change together; a button left visible would offer to end a
        // turn that is over.
        EXPECT_EQ(r.st.ThrowInDone, c.turn_ends) << c.name;
        EXPECT_EQ(r.st.WaitThrowIn, !c.turn_ends) << c.name;
        EXPECT_EQ(r.view.ok_button, !c.turn_ends) << c.name;
    }
}

// The 29 matches the seven on the table and could be thrown in, yet OK ends the turn without
// playing it.
TEST(HumanPlay, OkEndsTheThrowInTurnAndMovesNothing) {
    Rig r;
    r.st.WaitThrowIn = true;
    r.view.ok_button = true;
    r.Attack({28});
    r.Hand(1, {29});
    r.t.OnThrowInOk();
    EXPECT_FALSE(r.view.ok_button);
    EXPECT_TRUE(r.st.ThrowInDone);
    EXPECT_FALSE(r.st.WaitThrowIn);
    EXPECT_EQ(r.AttackCards(), (std::vector<CardCode>{28, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.HandOf(1), Slots({29}));
}

}  // namespace
}  // namespace zhombus::testing
