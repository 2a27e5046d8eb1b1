// Bringing the hands and the turn labels on screen into line with the game.
#include <cstring>

#include "engine/table.h"

namespace zhombus {

void Table::SortHumanHand() {
    auto& cards = st.Seats[kHuman].Cards;
    // Most calls follow a change to another seat's hand, or to none. (A fixed-size
    // memcmp compiles to a few loads; the array's own == calls the library.)
    if (std::memcmp(&cards[1], &sorted_hand_[1], kHandSlots) == 0) return;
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
    st.ShownCards = st.Seats[kHuman].Cards;
    for (int k = 1; k <= kHandSlots; ++k) view_.SetHandPicture(k, st.ShownCards[k]);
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
    // The texts are built in buffers kept from call to call, which rarely need to grow.
    if (st.Attacker == kHuman) {
        mov_text_ = "Вы ходите";
    } else {
        mov_text_ = "Ходит ";
        mov_text_ += opp_.OppName[st.Attacker];
    }
    if (st.Defender == kHuman) {
        hit_text_ = "Вы бьетесь";
    } else {
        hit_text_ = "Бьется ";
        hit_text_ += opp_.OppName[st.Defender];
    }
    view_.SetTurnLabels(mov_text_, hit_text_);
}

}  // namespace zhombus
