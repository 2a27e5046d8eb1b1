#pragma once
// A table with the real computer players on which a test lays out a position by hand.
#include <initializer_list>
#include <vector>

#include "computer/computer_players.h"
#include "support/fake_view.h"

namespace zhombus::testing {

struct Rig {
    Rig(const Rig&) = delete;  // the table holds references into the rig
    Rig& operator=(const Rig&) = delete;
    FakeClock clock;
    FakeView view{clock};
    Random rng{1};
    Opponents opp;
    ComputerPlayers players;
    Table t{view, clock, rng, opp, players};
    GameState& st = t.st;

    // Mid-game, deck not yet used up, seat 2 attacking seat 3, hearts trumps, hands empty.
    Rig() {
        st.DeckPos = 30;
        st.GamePhase = 0;
        st.TrumpSuit = Hearts;
        st.Attacker = 2;
        st.Defender = 3;
        for (int s = 1; s <= kSeats; ++s) st.TakenSuit[s] = -1;
    }

    // Hand slots 1, 2, ... of `seat` in order; 0 leaves a hole. Sets the count to match.
    void Hand(int seat, std::initializer_list<CardCode> slots) {
        st.Seats[seat].Cards.fill(kNoCard);
        st.CardCount[seat] = 0;
        int j = 1;
        for (CardCode c : slots) {
            st.Seats[seat].Cards[j++] = c;
            if (c != kNoCard) ++st.CardCount[seat];
        }
        if (seat == kHuman) st.ShownCards = st.Seats[kHuman].Cards;
    }

    // Attack cards into slots 1, 2, ..., with their pictures in use.
    void Attack(std::initializer_list<CardCode> cards) {
        int i = 1;
        for (CardCode c : cards) {
            st.TableAttack[i] = c;
            st.AttackImageUsed[i] = true;
            view.attack_picture[i] = c;
            ++i;
        }
    }

    // Covers attack slot i with `card`, as an earlier answer would have.
    void Beaten(int i, CardCode card, int entry) {
        st.TableBeaten[i] = true;
        st.TableDefence[entry] = card;
    }

    // Covers attack slots 1, 2, ... with `cards`, each recorded in the entry of its slot.
    void Defence(std::initializer_list<CardCode> cards) {
        int i = 1;
        for (CardCode c : cards) {
            Beaten(i, c, i);
            ++i;
        }
    }

    std::vector<CardCode> AttackCards() const {
        std::vector<CardCode> v;
        for (int i = 1; i <= kTableSlots; ++i) v.push_back(st.TableAttack[i]);
        return v;
    }

    std::vector<CardCode> HandOf(int seat) const {
        return {st.Seats[seat].Cards.begin() + 1, st.Seats[seat].Cards.end()};
    }

    int BacksShown(int seat) const {
        int n = 0;
        for (int k = 1; k <= kHandSlots; ++k) n += view.back_visible[seat][k] ? 1 : 0;
        return n;
    }
};

// A seed whose generator, reseeded at `seconds` before each draw of Below(n), gives the
// draws `wanted` in that order. Found by trying seeds, so tests never depend on luck.
inline std::uint64_t SeedForDraws(std::uint32_t seconds, int n, std::vector<int> wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        bool hit = true;
        for (int w : wanted) {
            r.Randomize(seconds);
            if (r.Below(n) != w) {
                hit = false;
                break;
            }
        }
        if (hit) return seed;
    }
}

// Builds a vector of 20 hand slots from the first few.
inline std::vector<CardCode> Slots(std::initializer_list<CardCode> first) {
    std::vector<CardCode> v(first);
    v.resize(kHandSlots, kNoCard);
    return v;
}

}  // namespace zhombus::testing
