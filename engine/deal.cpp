// The deal that starts every game.
#include "engine/table.h"

namespace zhombus {

void Table::NewGame() {
    view_.SetDeckVisible(true);
    // A draw's "Draw" must not linger over the next game.
    view_.HideResult();
    for (int i = 1; i <= kSeats; ++i) {
        st.Seats[i].Finished = false;
        st.CardCount[i] = 6;
        st.Seats[i].Cards.fill(kNoCard);
    }
    st.ShownCards.fill(kNoCard);
    ClearTable();
    for (int i = 1; i <= kSeats; ++i) st.TakenSuit[i] = -1;
    Reseed();
    st.Attacker = 4;
    st.Defender = 1;
    ShowTurnLabels();
    for (int i = 2; i <= kSeats; ++i) st.Seats[i].Skill = opp_.OppSkill[i];

    for (int j = 1; j <= kDeckSize; ++j) {
        st.Deck[j] = static_cast<CardCode>(j + 23);
        st.CardPic[j + 23] = static_cast<std::uint8_t>(j - 1);
    }
    for (int swap = 0; swap < 100; ++swap) {
        int a = rng_.Below(kDeckSize) + 1;
        int b = rng_.Below(kDeckSize) + 1;
        std::swap(st.Deck[a], st.Deck[b]);
    }

    st.DeckPos = 0;
    for (int j = 1; j <= 6; ++j) {
        for (int i = 1; i <= kSeats; ++i) {
            ++st.DeckPos;
            st.Seats[i].Cards[j] = st.Deck[st.DeckPos];
            if (i == kHuman) st.ShownCards[j] = st.Deck[st.DeckPos];
        }
    }

    // The card after the deal is turned up and goes to the bottom of the deck.
    st.TrumpSuit = SuitOf(st.Deck[25]);
    view_.SetTrumpPicture(st.Deck[25]);
    std::swap(st.Deck[25], st.Deck[36]);

    ShowHand(2, 6);
    ShowHand(3, 6);
    ShowHand(4, 6);

    cards_out_of_play_ = 0;
    bouts_ = 0;
    repetition_draw_ = false;
    random_choices_ = 0;
    positions_seen_.clear();
}

}  // namespace zhombus
