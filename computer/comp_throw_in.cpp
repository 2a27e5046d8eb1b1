// The computer's throw-ins: which cards of the ranks on the table a seat adds.
#include "computer/computer_players.h"

namespace zhombus {

namespace {

class ThrowIn {
  public:
    ThrowIn(Table& t, int seat) : t_(t), st_(t.st), seat_(seat), skill_(t.st.Seats[seat].Skill) {
        for (int i = 1; i <= kTableSlots; ++i) n_ += st_.TableAttack[i] != kNoCard ? 1 : 0;
    }

    void Run() {
        if (AtLimit()) return;
        // Empty slots add the bit of rank 0, which no card has.
        for (int j = 1; j <= kHandSlots; ++j) hand_ranks_ |= RankBit(st_.Seats[seat_].Cards[j]);
        // First the ranks of the attack cards. A slot is looked at when the scan reaches
        // it, so a card added here is itself matched once the scan gets to its slot.
        for (int i = 1; i <= kTableSlots; ++i) {
            if (st_.TableAttack[i] == kNoCard || !InHand(st_.TableAttack[i])) continue;
            for (int j = 1; j <= kHandSlots; ++j) {
                const CardCode c = st_.Seats[seat_].Cards[j];
                if (c == kNoCard || !SameRank(c, st_.TableAttack[i])) continue;
                if (!FirstScanAdmits(c) || FirstScanHoldsBack(c)) continue;
                if (Add(j) && AtLimit()) return;
            }
        }
        // Then the ranks the defender has laid.
        for (int i = 1; i <= kTableSlots; ++i) {
            if (st_.TableDefence[i] == kNoCard || !InHand(st_.TableDefence[i])) continue;
            for (int j = 1; j <= kHandSlots; ++j) {
                const CardCode c = st_.Seats[seat_].Cards[j];
                if (c == kNoCard || !SameRank(c, st_.TableDefence[i])) continue;
                if (!SecondScanAdmits(c) || SecondScanHoldsBack(c)) continue;
                if (Add(j) && AtLimit()) return;
            }
        }
    }

  private:
    // Whether the hand held a card of this rank when the scans began; it only loses cards.
    bool InHand(CardCode c) const { return (hand_ranks_ & RankBit(c)) != 0; }
    bool Trump(CardCode c) const { return IsTrump(c, st_.TrumpSuit); }
    bool Careful() const { return skill_ == 4 || skill_ == 5; }

    // Early in the game only low cards go; once the deck is empty anything matching does.
    bool FirstScanAdmits(CardCode c) const {
        return st_.GamePhase == 2 || skill_ == 1 || (st_.GamePhase == 1 && !Trump(c) && c <= 48) ||
               (st_.GamePhase == 0 && !Trump(c) && c < 40);
    }
    bool SecondScanAdmits(CardCode c) const {
        return st_.GamePhase == 2 || (st_.GamePhase == 1 && !Trump(c) && c < 48) ||
               (st_.GamePhase == 0 && !Trump(c) && c < 40);
    }
    // Careful players keep their high cards, unless it is the last one they hold.
    bool FirstScanHoldsBack(CardCode c) const {
        return Careful() && c > 44 && st_.CardCount[seat_] != 1;
    }
    bool SecondScanHoldsBack(CardCode c) const { return Careful() && c > 44; }

    bool AtLimit() const { return n_ >= st_.CardCount[st_.Defender]; }

    // Moves hand slot j to the first free attack slot; false when all six are taken.
    bool Add(int j) {
        int k = 1;
        while (k <= kTableSlots && st_.TableAttack[k] != kNoCard) ++k;
        if (k > kTableSlots) return false;
        SeatRec& me = st_.Seats[seat_];
        const CardCode c = me.Cards[j];
        st_.TableAttack[k] = c;
        st_.TableBeaten[k] = false;
        me.Cards[j] = kNoCard;
        st_.ThrownIn = true;
        int l = 1;
        while (l <= kTableSlots && st_.AttackImageUsed[l]) ++l;
        if (l <= kTableSlots) t_.View().SetAttackPicture(l, c);
        t_.SortHumanHand();
        t_.ShowHumanHand();
        --st_.CardCount[seat_];
        t_.ShowHand(seat_, st_.CardCount[seat_]);
        if (st_.DeckPos > kDeckSize && st_.CardCount[seat_] <= 0) me.Finished = true;
        if (l <= kTableSlots) st_.AttackImageUsed[l] = true;
        ++n_;
        return true;
    }

    Table& t_;
    GameState& st_;
    const int seat_;
    const int skill_;
    int n_ = 0;                     // attack cards on the table, beaten ones included
    std::uint64_t hand_ranks_ = 0;  // of the cards held when the scans begin
};

}  // namespace

void CompThrowIn(Table& t, int seat) {
    ThrowIn(t, seat).Run();
}

}  // namespace zhombus
