// Keeping table, hands and deck in order between the moves of a bout.
#include "engine/table.h"

namespace zhombus {

void Table::Reseed() {
    rng_.Randomize(clock_.SecondsSinceMidnight());
}

void Table::Pause(int seconds) {
    const std::int64_t start = clock_.ElapsedMs();
    // With 0 seconds the deadline has already come, so the loop handles no events at all.
    const std::int64_t deadline = start + std::int64_t{seconds} * 1000;
    // The time is tested before every pass of event handling.
    while (clock_.ElapsedMs() < deadline) view_.WaitForEvents(deadline);
}

// Fills the lowest empty slot and keeps CardCount in step. With all 20 slots taken it returns
// false and changes nothing, so the caller must account for the card.
bool Table::PutIntoHand(int seat, CardCode card) {
    auto& cards = st.Seats[seat].Cards;
    for (int j = 1; j <= kHandSlots; ++j) {
        if (cards[j] == kNoCard) {
            cards[j] = card;
            ++st.CardCount[seat];
            return true;
        }
    }
    return false;
}

void Table::TakeTable(int seat) {
    // A computer taker shows the full table for a moment; the human's take is instant.
    const bool paced = st.Defender != kHuman && PlayersLeft() > 2;
    if (paced) Pause(1);
    // Attack cards go in before defence cards, and one that finds no slot is only counted: with 15
    // cards held and six attack cards, five fit and one leaves play. ClearTable wipes the slots
    // without saving anything, so it has to come after both loops.
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.TableAttack[i] != kNoCard && !PutIntoHand(seat, st.TableAttack[i])) {
            ++cards_out_of_play_;
        }
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.TableDefence[i] != kNoCard && !PutIntoHand(seat, st.TableDefence[i])) {
            ++cards_out_of_play_;
        }
    }
    SortHumanHand();
    ShowHumanHand();
    ShowHand(seat, st.CardCount[seat]);
    ClearTable();
    if (st.Defender != kHuman && PlayersLeft() > 2) Pause(1);
}

void Table::ClearTable() {
    for (int i = 1; i <= kTableSlots; ++i) {
        view_.SetDefencePicture(i, kNoCard);
        view_.SetAttackPicture(i, kNoCard);
    }
    for (int i = 1; i <= kTableSlots; ++i) {
        st.TableAttack[i] = kNoCard;
        st.TableBeaten[i] = false;
        st.AttackImageUsed[i] = false;
        st.TableDefence[i] = kNoCard;
    }
}

void Table::DrawFromDeck() {
    for (int i = 1; i <= kSeats; ++i) {
        if (st.DeckPos >= kDeckSize) view_.SetDeckVisible(false);
        if (st.DeckPos > kDeckSize) break;
        bool deck_ran_out = false;
        const int wanted = 6 - st.CardCount[i];
        // From DeckPos 34 a seat holding three cards gets positions 35 and 36; then DeckPos
        // becomes 37 and later seats draw nothing. A seat with six or more cards wants none.
        for (int n = 0; n < wanted; ++n) {
            ++st.DeckPos;
            if (st.DeckPos >= kDeckSize) view_.SetDeckVisible(false);
            if (st.DeckPos > kDeckSize) {
                deck_ran_out = true;
                break;
            }
            // A seat that draws holds fewer than six cards, so a slot is always free.
            if (!PutIntoHand(i, st.Deck[st.DeckPos])) ++cards_out_of_play_;
        }
        if (deck_ran_out) break;
    }
    for (int i = 1; i <= kSeats; ++i) ShowHand(i, st.CardCount[i]);
    // A computer seat that empties its hand while DeckPos is 36 or less is not finished by its
    // move; it goes out here if the refill left it bare.
    for (int i = 1; i <= kSeats; ++i) {
        if (st.DeckPos > kDeckSize && st.CardCount[i] <= 0) st.Seats[i].Finished = true;
    }
    SortHumanHand();
    ShowHumanHand();
}

bool Table::CanThrowIn() const {
    bool all_full = true;
    // Codes 28 and 30 both set bit 7, so either matches the other. An empty table sets no bits and
    // gives false.
    std::uint64_t ranks = 0;  // of the attack and defence cards on the table
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.TableAttack[i] != kNoCard) {
            ranks |= RankBit(st.TableAttack[i]);
        } else {
            all_full = false;
        }
        if (st.TableDefence[i] != kNoCard) ranks |= RankBit(st.TableDefence[i]);
    }
    if (all_full) return false;
    for (int j = 1; j <= kHandSlots; ++j) {
        const CardCode c = st.Seats[kHuman].Cards[j];
        if (c != kNoCard && (ranks & RankBit(c)) != 0) return true;
    }
    return false;
}

// Goes by the beaten marks, since the defence slots are not paired with the attack slots. An empty
// table gives true.
bool Table::AllBeaten() const {
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.TableAttack[i] != kNoCard && !st.TableBeaten[i]) return false;
    }
    return true;
}

}  // namespace zhombus
