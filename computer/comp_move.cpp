// The computer's lead.
#include "computer/computer_players.h"

namespace zhombus {

namespace {

struct Choice {
    CardCode card = kNoCard;
    int slot = 0;
};

// The lowest card that passes the test; slots are scanned upwards, so of equal codes
// (which cannot occur) the first would stay.
template <typename Test>
Choice Lowest(const SeatRec& seat, Test test) {
    Choice best;
    for (int j = 1; j <= kHandSlots; ++j) {
        const CardCode c = seat.Cards[j];
        if (c != kNoCard && test(c) && (best.card == kNoCard || c < best.card)) best = {c, j};
    }
    return best;
}

int CardsHeld(const SeatRec& seat) {
    int n = 0;
    for (int j = 1; j <= kHandSlots; ++j) n += seat.Cards[j] != kNoCard ? 1 : 0;
    return n;
}

}  // namespace

void CompMove(Table& t, int seat) {
    GameState& st = t.st;
    SeatRec& me = st.Seats[seat];
    // The loop never asks an empty hand to lead; the random lead would search for ever.
    const int held = CardsHeld(me);
    if (held == 0) return;

    const int trump = st.TrumpSuit;
    const auto non_trump = [trump](CardCode c) { return !IsTrump(c, trump); };
    const int remembered = st.TakenSuit[st.Defender];

    Choice lead;
    if ((me.Skill == 4 || me.Skill == 5) && remembered >= 0 && remembered <= 3) {
        // Lead the suit this defender last had to take: it is likely short of it.
        lead = Lowest(me, [&](CardCode c) { return SuitOf(c) == remembered && non_trump(c); });
        if (lead.card == kNoCard) lead = Lowest(me, non_trump);
    } else if (me.Skill == 1) {
        // Reseeding before every draw is how this level has always played; the
        // generator carries on when the clock has not moved, so the search ends.
        // From a single card the draws decide nothing.
        if (held > 1) t.NoteRandomChoice();
        do {
            t.Reseed();
            lead.slot = t.Rng().Below(kHandSlots) + 1;
        } while (me.Cards[lead.slot] == kNoCard);
        lead.card = me.Cards[lead.slot];
    } else {
        lead = Lowest(me, non_trump);
    }
    if (lead.card == kNoCard) lead = Lowest(me, [](CardCode) { return true; });

    st.TableAttack[1] = lead.card;
    me.Cards[lead.slot] = kNoCard;
    for (int i = 1; i <= kTableSlots; ++i) {
        if (st.AttackImageUsed[i]) continue;
        t.View().SetAttackPicture(i, lead.card);
        st.AttackImageUsed[i] = true;
        break;
    }
    t.SortHumanHand();
    t.ShowHumanHand();
    --st.CardCount[seat];
    t.ShowHand(seat, st.CardCount[seat]);
    if (st.DeckPos > kDeckSize && st.CardCount[seat] <= 0) me.Finished = true;
    t.Pause(1);
}

}  // namespace zhombus
