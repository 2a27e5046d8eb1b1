// The human's moves: what a click on the hand or on a button does in each wait.
#include "engine/table.h"

namespace zhombus {

// Turns a pointer index into the card under it by looking back at most three slots: with a card in
// 5 and slots 6 to 8 empty, 7 gives 5. When nothing is found, the empty index itself comes back,
// so callers still have to test the slot.
int Table::SnapToCard(int index) const {
    const auto& cards = st.Seats[kHuman].Cards;
    if (index <= 0 || cards[index] != kNoCard) return index;
    // A click on the uncovered edge of a card may land on a later, empty element.
    for (int back = 1; back <= 3 && index - back >= 1; ++back) {
        if (cards[index - back] != kNoCard) return index - back;
    }
    return index;
}

// The slot must hold a card, because the count drops without a check. The hand and its shown copy
// are cleared together so that they agree until the next redraw. An empty hand puts the human out
// only once DeckPos has passed kDeckSize.
void Table::TakeOutOfHumanHand(int index) {
    st.Seats[kHuman].Cards[index] = kNoCard;
    --st.CardCount[kHuman];
    if (st.DeckPos > kDeckSize && st.CardCount[kHuman] <= 0) st.Seats[kHuman].Finished = true;
    st.ShownCards[index] = kNoCard;
}

// The waits are tried in the order lead, throw-in, defence, and a click outside them changes
// nothing. Index 0 passes the range check but is turned away in each branch.
void Table::OnHandCardClick(int index) {
    if (index < 0 || index > kHandSlots) return;
    index = SnapToCard(index);

    if (st.WaitLead) {
        if (st.Attacker != kHuman || index == 0 || st.ShownCards[index] == kNoCard) return;
        const CardCode c = st.ShownCards[index];
        st.TableAttack[1] = c;
        st.TableBeaten[1] = false;
        // The card itself lies in table slot 1, while its picture goes to the first image not yet
        // in use, so the two numbers are found separately.
        for (int i = 1; i <= kTableSlots; ++i) {
            if (!st.AttackImageUsed[i]) {
                view_.SetAttackPicture(i, c);
                st.AttackImageUsed[i] = true;
                break;
            }
        }
        TakeOutOfHumanHand(index);
        SortHumanHand();
        ShowHumanHand();
        st.LeadDone = true;
        st.WaitLead = false;
        return;
    }

    if (st.WaitThrowIn) {
        if (index == 0 || st.ShownCards[index] == kNoCard) return;
        const CardCode c = st.Seats[kHuman].Cards[index];
        int on_table = 0;
        bool rank_on_table = false;
        for (int i = 1; i <= kTableSlots; ++i) {
            if (st.TableAttack[i] != kNoCard) ++on_table;
            if ((st.TableAttack[i] != kNoCard && SameRank(c, st.TableAttack[i])) ||
                (st.TableDefence[i] != kNoCard && SameRank(c, st.TableDefence[i]))) {
                rank_on_table = true;
            }
        }
        // The attack cards may not outnumber what the defender holds now: with three on the table
        // against three in hand, 3 < 3 fails and the card stays where it was.
        if (c != kNoCard && on_table < st.CardCount[st.Defender] && rank_on_table) {
            for (int j = 1; j <= kTableSlots; ++j) {
                if (st.TableAttack[j] != kNoCard) continue;
                st.TableAttack[j] = c;
                view_.SetAttackPicture(j, c);
                st.AttackImageUsed[j] = true;
                TakeOutOfHumanHand(index);
                st.ThrownIn = true;
                break;
            }
        }
        SortHumanHand();
        ShowHumanHand();
        // Counted afresh, since the card just placed is not in on_table. The wait closes by itself
        // when no further card could go down; otherwise it stays open for another card or the Ok
        // button.
        int occupied = 0;
        for (int i = 1; i <= kTableSlots; ++i) occupied += st.TableAttack[i] != kNoCard ? 1 : 0;
        if (!CanThrowIn() || occupied >= st.CardCount[st.Defender]) {
            st.ThrowInDone = true;
            view_.SetOkButtonVisible(false);
            st.WaitThrowIn = false;
        }
        return;
    }

    if (st.WaitDefence) {
        if (index == 0 || st.Seats[kHuman].Cards[index] == kNoCard) return;
        const CardCode c = st.Seats[kHuman].Cards[index];
        // The player picks the card but not its target: it goes on the lowest open attack card it
        // can beat. Slot 0 means there is none, and the wait goes on.
        int slot = 0;
        for (int i = 1; i <= kTableSlots && slot == 0; ++i) {
            if (st.TableAttack[i] != kNoCard && !st.TableBeaten[i] &&
                CanBeat(c, st.TableAttack[i], st.TrumpSuit)) {
                slot = i;
            }
        }
        if (slot == 0) {
            SortHumanHand();
            ShowHumanHand();
            return;
        }
        st.TableBeaten[slot] = true;
        view_.SetDefencePicture(slot, c);
        view_.BringDefenceToFront(slot);
        st.TableDefence[slot] = c;
        TakeOutOfHumanHand(index);
        if (st.DeckPos > kDeckSize && st.CardCount[kHuman] <= 0) {
            // The last card put the human out: the defence is over whatever stays open.
            st.DefenderTook = false;
            st.DefenceDone = true;
            st.WaitDefence = false;
            view_.SetTakeButtonVisible(false);
        } else if (AllBeaten()) {
            st.DefenceDone = true;
            st.DefenderTook = false;
            st.WaitDefence = false;
        } else {
            SortHumanHand();
            ShowHumanHand();
        }
    }
}

// A button click queued behind the click that ended its wait finds the wait closed.
void Table::OnTakeClick() {
    if (!st.WaitDefence || st.DefenceDone) return;
    view_.SetTakeButtonVisible(false);
    // The suit recorded is that of the attack card in the highest occupied slot. It has to be read
    // before TakeTable, which empties the slots.
    for (int i = kTableSlots; i >= 1; --i) {
        if (st.TableAttack[i] != kNoCard) {
            st.TakenSuit[kHuman] = SuitOf(st.TableAttack[i]);
            break;
        }
    }
    TakeTable(kHuman);
    st.WaitDefence = false;
    st.DefenceDone = true;
    st.DefenderTook = true;
}

void Table::OnThrowInOk() {
    if (!st.WaitThrowIn || st.ThrowInDone) return;
    view_.SetOkButtonVisible(false);
    st.ThrowInDone = true;
    st.WaitThrowIn = false;
}

// Lifts the card under the pointer if it could be played in the current wait and lowers the
// others. Tops are compared before they are set, so repeated hover events cause no needless moves.
void Table::OnHandCardHover(int index) {
    if (index < 0 || index > kHandSlots) return;
    index = SnapToCard(index);
    if (!st.WaitLead && !st.WaitThrowIn && !st.WaitDefence) {
        LowerHumanCards();
        return;
    }
    if (index == 0) return;
    if (st.WaitLead && st.Attacker != kHuman) return;
    for (int i = 1; i <= kHandSlots; ++i) {
        if (i != index && view_.HandTop(i) != kRowLine) view_.SetHandTop(i, kRowLine);
    }
    const CardCode c = st.Seats[kHuman].Cards[index];
    bool legal = false;
    if (st.WaitLead) {
        legal = true;
    } else if (st.WaitThrowIn) {
        // Rank alone decides the lift here; the limit set by the defender's card count is applied
        // at the click.
        for (int i = 1; i <= kTableSlots; ++i) {
            if ((st.TableAttack[i] != kNoCard && SameRank(c, st.TableAttack[i])) ||
                (st.TableDefence[i] != kNoCard && SameRank(c, st.TableDefence[i]))) {
                legal = c != kNoCard;
            }
        }
    } else {
        for (int i = 1; i <= kTableSlots; ++i) {
            if (st.TableAttack[i] != kNoCard && !st.TableBeaten[i] &&
                CanBeat(c, st.TableAttack[i], st.TrumpSuit)) {
                legal = true;
            }
        }
    }
    if (legal && view_.HandTop(index) != kRowLine - kHoverLift) {
        view_.SetHandTop(index, kRowLine - kHoverLift);
    }
}

}  // namespace zhombus
