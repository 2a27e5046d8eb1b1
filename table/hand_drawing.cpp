// Bringing the hands and the turn labels on screen into line with the game.
#include "engine/table.h"

namespace zhombus {

void Table::SortHumanHand() {
    auto& cards = st.Seats[kHuman].Cards;
    // Most calls follow a change to another seat's hand, or to none.
    if (cards == sorted_hand_) return;
    // An empty slot never moves and no card crosses one: each run of cards sorts apart.
    // Each card sinks through the sorted part of its run until it meets a gap or a card
    // before it: the order the pairwise pass over the whole hand gives, without its idle
    // comparisons.
    for (int i = 2; i <= kHandSlots; ++i) {
        for (int j = i; j > 1; --j) {
            const CardCode a = cards[j - 1];
            const CardCode b = cards[j];
            if (a == kNoCard || b == kNoCard || !HandOrderBefore(b, a)) break;
            cards[j - 1] = b;
            cards[j] = a;
        }
    }
    sorted_hand_ = cards;
}

void Table::ShowHumanHand() {
    for (int k = 1; k <= kHandSlots; ++k) {
        const CardCode c = st.Seats[kHuman].Cards[k];
        view_.SetHandPicture(k, c);
        st.ShownCards[k] = c;
    }
}

void Table::ShowHand(int seat, int count) {
    if (seat == kHuman) {
        SortHumanHand();
        ShowHumanHand();
        return;
    }
    for (int k = 1; k <= kHandSlots; ++k) view_.SetBackVisible(seat, k, k <= count);
}

void Table::LowerHumanCards() {
    for (int k = 1; k <= kHandSlots; ++k) {
        if (view_.HandTop(k) != kRowLine) view_.SetHandTop(k, kRowLine);
    }
}

void Table::ShowTurnLabels() {
    const std::string mov =
        st.Attacker == kHuman ? std::string("Вы ходите") : "Ходит " + opp_.OppName[st.Attacker];
    const std::string hit =
        st.Defender == kHuman ? std::string("Вы бьетесь") : "Бьется " + opp_.OppName[st.Defender];
    view_.SetTurnLabels(mov, hit);
}

}  // namespace zhombus
