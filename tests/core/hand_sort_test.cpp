// The order of the human's hand, against the plain pairwise pass over all 20 slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/rig.h"

namespace zhombus::testing {
namespace {

using Hand = std::array<CardCode, kHandSlots + 1>;

// For i = 1..19 and j = i down to 1, swap slots j and j + 1 when both hold a card and the
// later one comes first: 190 comparisons, whatever the hand.
Hand PairwisePass(Hand cards) {
    for (int i = 1; i <= kHandSlots - 1; ++i) {
        for (int j = i; j >= 1; --j) {
            if (cards[j] != kNoCard && cards[j + 1] != kNoCard &&
                HandOrderBefore(cards[j + 1], cards[j])) {
                std::swap(cards[j], cards[j + 1]);
            }
        }
    }
    return cards;
}

// A hand with gaps here and there, of cards drawn from a shuffled deck.
Hand RandomHand(Random& rng, int gap_in) {
    std::array<CardCode, kDeckSize> deck{};
    for (int i = 0; i < kDeckSize; ++i) deck[i] = static_cast<CardCode>(kFirstCard + i);
    for (int i = kDeckSize - 1; i > 0; --i) std::swap(deck[i], deck[rng.Below(i + 1)]);
    Hand hand{};
    int next = 0;
    for (int k = 1; k <= kHandSlots; ++k) {
        if (gap_in == 0 || rng.Below(gap_in) != 0) hand[k] = deck[next++];
    }
    return hand;
}

TEST(SortHumanHand, GivesThePairwisePassOrderAfterEveryKindOfChange) {
    Rig r;
    Hand& cards = r.st.Seats[kHuman].Cards;
    Random rng(5);
    // The hand is written directly, as deals, takes, refills, plays and tests do; the sort
    // must see every change, also one that only reorders the cards.
    struct Edit {
        const char* name;
        void (*apply)(Hand&, Random&);
    };
    const Edit edits[] = {
        {"nothing", [](Hand&, Random&) {}},
        {"a card leaves",
         [](Hand& h, Random& g) {
             for (int k = g.Below(kHandSlots) + 1; k <= kHandSlots; ++k) {
                 if (h[k] != kNoCard) {
                     h[k] = kNoCard;
                     return;
                 }
             }
         }},
        {"a card fills the first gap",
         [](Hand& h, Random& g) {
             const auto gap = std::find(h.begin() + 1, h.end(), kNoCard);
             if (gap == h.end()) return;
             for (CardCode c : RandomHand(g, 0)) {
                 if (c != kNoCard && std::find(h.begin() + 1, h.end(), c) == h.end()) {
                     *gap = c;
                     return;
                 }
             }
         }},
        {"two slots swap",
         [](Hand& h, Random& g) {
             const int a = g.Below(kHandSlots) + 1;
             const int b = g.Below(3) + 1;
             std::swap(h[a], h[b]);
         }},
        {"a new hand",
         [](Hand& h, Random& g) {
             const int gap_in = g.Below(4);
             h = RandomHand(g, gap_in);
         }},
    };
    for (int round = 0; round < 2000; ++round) {
        cards = RandomHand(rng, round % 5);
        for (const Edit& edit : edits) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", " << edit.name);
            edit.apply(cards, rng);
            const Hand expected = PairwisePass(cards);
            r.t.SortHumanHand();
            ASSERT_EQ(cards, expected);
        }
    }
}

TEST(SortHumanHand, RunsApartEndToEndAndAroundGaps) {
    struct Case {
        const char* name;
        std::vector<CardCode> hand;
        std::vector<CardCode> sorted;
    };
    const Case cases[] = {
        {"two runs", {27, 56, kNoCard, 29, 24}, {56, 27, kNoCard, 24, 29}},
        {"one run", {46, 34}, {34, 46}},
        {"all twenty reversed",
         {59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40},
         {40, 44, 48, 52, 56, 41, 45, 49, 53, 57, 42, 46, 50, 54, 58, 43, 47, 51, 55, 59}},
        {"a gap at each end", {kNoCard, 33, 32, 26, 30, 29, 28}, {kNoCard, 28, 32, 29, 33, 26, 30}},
        {"cards between gaps",
         {27, kNoCard, 25, kNoCard, 26, 24},
         {27, kNoCard, 25, kNoCard, 24, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.Hand(kHuman, {});
        std::copy(c.hand.begin(), c.hand.end(), r.st.Seats[kHuman].Cards.begin() + 1);
        r.t.SortHumanHand();
        std::vector<CardCode> sorted = c.sorted;
        sorted.resize(kHandSlots, kNoCard);
        EXPECT_EQ(r.HandOf(kHuman), sorted);
    }
}

}  // namespace
}  // namespace zhombus::testing
