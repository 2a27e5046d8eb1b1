// The computer's defence: beat every open attack card, or take the table.
#include <array>

#include "computer/computer_players.h"

namespace zhombus {

namespace {

constexpr int kNoBest = 100;  // above every card code

struct Choice {
    int best = kNoBest;
    int slot = 0;
    bool same_suit = false;  // a same-suit answer never meets the exchange or the refusal
    bool Found() const { return slot != 0; }
};

template <typename Test>
void KeepLowest(const SeatRec& seat, Choice& choice, Test test) {
    for (int j = 1; j <= kHandSlots; ++j) {
        const CardCode c = seat.Cards[j];
        if (c != kNoCard && test(c) && c < choice.best) {
            choice.best = c;
            choice.slot = j;
        }
    }
}

// The cheapest higher card of the attack card's suit; failing that (or against a trump)
// the cheapest trump that beats it.
Choice OwnBeater(const SeatRec& seat, CardCode a, int trump) {
    Choice choice;
    if (IsTrump(a, trump)) {
        KeepLowest(seat, choice, [&](CardCode c) { return IsTrump(c, trump) && c > a; });
        return choice;
    }
    KeepLowest(seat, choice, [&](CardCode c) { return SuitOf(c) == SuitOf(a) && c > a; });
    if (choice.Found()) {
        choice.same_suit = true;
        return choice;
    }
    KeepLowest(seat, choice, [&](CardCode c) { return IsTrump(c, trump); });
    return choice;
}

// Level 5 looks into the other computer seats' hands and swaps its first card for the
// first card there that beats `a`. False when no such card is found.
bool Exchange(Table& t, int p, CardCode a) {
    GameState& st = t.st;
    auto& mine = st.Seats[p].Cards;
    int l = 1;
    while (l <= kHandSlots && mine[l] == kNoCard) ++l;
    if (l > kHandSlots) return false;  // nothing to give
    for (int k = 2; k <= kSeats; ++k) {
        if (k == p || st.Seats[k].Finished) continue;
        auto& theirs = st.Seats[k].Cards;
        for (int j = 1; j <= kHandSlots; ++j) {
            if (!CanBeat(theirs[j], a, st.TrumpSuit)) continue;
            std::swap(theirs[j], mine[l]);
            t.ShowHand(p, st.CardCount[p]);
            return true;
        }
    }
    return false;
}

// A refusal to beat with a trump: 6 times in 10 at level 1, once in 10 at level 2.
bool RefusesTrump(Table& t, int skill) {
    t.Reseed();
    const int r = t.Rng().Below(10) + 1;
    return (skill == 1 && r > 4) || (skill == 2 && r > 9);
}

void Take(Table& t, int p) {
    GameState& st = t.st;
    for (int k = kTableSlots; k >= 1; --k) {
        if (st.TableAttack[k] != kNoCard) {
            st.TakenSuit[st.Defender] = SuitOf(st.TableAttack[k]);
            break;
        }
    }
    t.TakeTable(p);
    st.DefenderTook = true;
}

}  // namespace

void CompDefend(Table& t, int p) {
    GameState& st = t.st;
    SeatRec& me = st.Seats[p];
    const int trump = st.TrumpSuit;
    std::array<bool, kTableSlots + 1> exchanged{};

    for (int i = 1; i <= kTableSlots; ++i) {
        const CardCode a = st.TableAttack[i];
        if (a == kNoCard || st.TableBeaten[i]) continue;

        Choice choice = OwnBeater(me, a, trump);
        if (!choice.same_suit) {
            if (me.Skill == 5 && !choice.Found() && !exchanged[i] && Exchange(t, p, a)) {
                // The fetched card is now the only beater; the pass starts over and the
                // slots beaten so far are skipped.
                exchanged[i] = true;
                i = 0;
                continue;
            }
            if (me.Skill == 1 || me.Skill == 2) {
                // Without a trump to refuse the seat takes whatever is drawn.
                if (choice.Found()) t.NoteRandomChoice();
                if (RefusesTrump(t, me.Skill)) choice = {};
            }
        }
        if (!choice.Found()) {
            Take(t, p);
            return;
        }

        const auto c = static_cast<CardCode>(choice.best);
        st.TableBeaten[i] = true;
        t.View().SetDefencePicture(i, c);
        t.View().BringDefenceToFront(i);
        t.SortHumanHand();
        t.ShowHumanHand();
        --st.CardCount[p];
        t.ShowHand(p, st.CardCount[p]);
        for (int d = 1; d <= kTableSlots; ++d) {
            if (st.TableDefence[d] == kNoCard) {
                st.TableDefence[d] = c;
                break;
            }
        }
        me.Cards[choice.slot] = kNoCard;
        if (st.DeckPos > kDeckSize && st.CardCount[p] <= 0) {
            me.Finished = true;
            return;
        }
        t.SortHumanHand();
        t.ShowHumanHand();
    }
    t.SortHumanHand();
    t.ShowHumanHand();
    t.ShowHand(p, st.CardCount[p]);
    t.Pause(1);
}

}  // namespace zhombus
