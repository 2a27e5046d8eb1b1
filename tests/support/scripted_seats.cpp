/*
 * Plays computer seats by fixed rules, and the human through the table's handlers, with no random
 * choice. The computer side edits the game state directly: LayAttack and CompDefend put a card on
 * the table, take it out of the hand through TakeOut, and only then call ShowHand with the new
 * count. Each computer call is also logged in `calls`, so a test can check the order in which the
 * loop asks the seats.
 */
#include "support/scripted_seats.h"

#include <string>

namespace zhombus::testing {

namespace {
// Returns 0 when the seat does not hold the card. TakeOut does not check for that and would still
// lower the count, so callers must pass a held card.
int SlotOf(const Table& t, int seat, CardCode card) {
    for (int j = 1; j <= kHandSlots; ++j)
        if (t.st.Seats[seat].Cards[j] == card) return j;
    return 0;
}

void TakeOut(Table& t, int seat, int slot) {
    t.st.Seats[seat].Cards[slot] = kNoCard;
    --t.st.CardCount[seat];
    // An empty hand finishes the seat only once DeckPos has passed the deck's end.
    if (t.st.DeckPos > kDeckSize && t.st.CardCount[seat] <= 0) t.st.Seats[seat].Finished = true;
}
}  // namespace

// With all attack slots occupied nothing happens, and the card stays in the hand.
void LayAttack(Table& t, int seat, CardCode card) {
    for (int i = 1; i <= kTableSlots; ++i) {
        if (t.st.TableAttack[i] != kNoCard) continue;
        t.st.TableAttack[i] = card;
        t.st.TableBeaten[i] = false;
        t.st.AttackImageUsed[i] = true;
        t.View().SetAttackPicture(i, card);
        TakeOut(t, seat, SlotOf(t, seat, card));
        t.ShowHand(seat, t.st.CardCount[seat]);
        return;
    }
}

void ScriptedSeats::CompMove(Table& t, int seat) {
    calls.push_back("move " + std::to_string(seat));
    CardCode best = kNoCard;
    for (int j = 1; j <= kHandSlots; ++j) {
        CardCode c = t.st.Seats[seat].Cards[j];
        // Lowest means lowest card code; trumps get no special treatment.
        if (c != kNoCard && (best == kNoCard || c < best)) best = c;
    }
    LayAttack(t, seat, best);
    t.Pause(1);
}

void ScriptedSeats::CompThrowIn(Table& t, int seat) {
    calls.push_back("throw " + std::to_string(seat));
    if (!throw_in) return;
    for (int j = 1; j <= kHandSlots; ++j) {
        const CardCode c = t.st.Seats[seat].Cards[j];
        if (c == kNoCard) continue;
        // Counted afresh for each hand card, because LayAttack may just have added one. With two
        // attack cards down and a defender holding three, one card goes in; the next count is 3,
        // not below 3, so no more follow.
        int n = 0;
        bool match = false;
        for (int i = 1; i <= kTableSlots; ++i) {
            n += t.st.TableAttack[i] != kNoCard;
            match = match || (t.st.TableAttack[i] && SameRank(c, t.st.TableAttack[i])) ||
                    (t.st.TableDefence[i] && SameRank(c, t.st.TableDefence[i]));
        }
        if (match && n < kTableSlots && n < t.st.CardCount[t.st.Defender]) {
            LayAttack(t, seat, c);
            t.st.ThrownIn = true;
        }
    }
}

void ScriptedSeats::CompDefend(Table& t, int seat) {
    calls.push_back("defend " + std::to_string(seat));
    for (int i = 1; i <= kTableSlots; ++i) {
        const CardCode a = t.st.TableAttack[i];
        if (a == kNoCard || t.st.TableBeaten[i]) continue;
        CardCode best = kNoCard;
        for (int j = 1; j <= kHandSlots; ++j) {
            const CardCode c = t.st.Seats[seat].Cards[j];
            if (CanBeat(c, a, t.st.TrumpSuit) && (best == kNoCard || c < best)) best = c;
        }
        if (best == kNoCard) {
            // Notes the suit of the attack card in the highest occupied slot, and does so before
            // TakeTable, while the cards are still in their slots.
            for (int k = kTableSlots; k >= 1; --k) {
                if (t.st.TableAttack[k] != kNoCard) {
                    t.st.TakenSuit[seat] = SuitOf(t.st.TableAttack[k]);
                    break;
                }
            }
            t.TakeTable(seat);
            t.st.DefenderTook = true;
            return;
        }
        t.st.TableBeaten[i] = true;
        t.View().SetDefencePicture(i, best);
        // The picture goes to slot i, but the card goes to the first empty entry, so its index
        // need not equal i.
        for (int k = 1; k <= kTableSlots; ++k) {
            if (t.st.TableDefence[k] == kNoCard) {
                t.st.TableDefence[k] = best;
                break;
            }
        }
        TakeOut(t, seat, SlotOf(t, seat, best));
        t.ShowHand(seat, t.st.CardCount[seat]);
        // Out of cards for good: going on to another open attack card would find no answer and
        // turn into a take.
        if (t.st.Seats[seat].Finished) return;
    }
    t.Pause(1);
}

void PlayHumanByClicks(Table& t) {
    auto& st = t.st;
    const auto& hand = st.Seats[kHuman].Cards;
    if (st.WaitLead) {
        for (int j = 1; j <= kHandSlots; ++j) {
            if (hand[j] != kNoCard) {
                t.OnHandCardClick(j);
                return;
            }
        }
    } else if (st.WaitThrowIn) {
        // Offers each occupied slot once and leaves it to the handler to refuse cards that do not
        // fit; OK is pressed only if the wait is still on.
        for (int j = 1; j <= kHandSlots && st.WaitThrowIn; ++j) {
            if (hand[j] != kNoCard) t.OnHandCardClick(j);
        }
        if (st.WaitThrowIn) t.OnThrowInOk();
    } else if (st.WaitDefence) {
        for (int j = 1; j <= kHandSlots && st.WaitDefence; ++j) {
            if (hand[j] == kNoCard) continue;
            // A copy, not a reference, so that the comparison after the click can see a change.
            // Setting j to 0 restarts at slot 1, and the take comes only after a pass that lays
            // nothing.
            const auto open_before = st.TableBeaten;
            t.OnHandCardClick(j);
            if (st.TableBeaten != open_before) j = 0;  // a card was laid: look again
        }
        if (st.WaitDefence) t.OnTakeClick();
    }
}

}  // namespace zhombus::testing
