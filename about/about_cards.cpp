/*
 * Runs the cards' cycle as plain changes of state. Initialisation puts the cards in their design
 * places and shuffles Order, which gives each card its target. A tick slides the cards that are
 * off target; one that finds them all in place shuffles again and deals new faces. Initialisation
 * must come first: with Order still all zeros no card would have anywhere to go.
 */
#include "about/about_cards.h"

#include <utility>

namespace zhombus {

namespace {

void Reseed(Random& rng, const Clock& clock) {
    rng.Randomize(clock.SecondsSinceMidnight());
}

// 1..7, uniformly.
int DrawCard(Random& rng) {
    return rng.Below(kAboutCards) + 1;
}

void Shuffle(AboutCards& cards, Random& rng) {
    for (int i = 0; i < kAboutSwaps; ++i) {
        const int a = DrawCard(rng);
        const int b = DrawCard(rng);
        std::swap(cards.Order[a], cards.Order[b]);
    }
}

int TargetOf(const AboutCards& cards, int k) {
    for (int p = 1; p <= kAboutCards; ++p)
        if (cards.Order[p] == k) return AboutSlotLeft(p);
    return cards.Left[k];  // unreachable while Order is an arrangement of 1..7
}

// Card k's new face differs from the new faces of cards 1..k-1 and from its own old one;
// the old faces of later cards stay allowed.
int DrawFace(const AboutCards& cards, int k, Random& rng) {
    for (;;) {
        const int d = rng.Below(36);
        bool taken = false;
        // Entries 1..k-1 are already new and entry k is still the old face, so at most 7 of the 36
        // are refused.
        for (int j = 1; j <= k; ++j) taken = taken || cards.ShownFace[j] == d;
        if (!taken) return d;
    }
}

}  // namespace

void InitAboutCards(AboutCards& cards, Random& rng, const Clock& clock) {
    for (int k = 1; k <= kAboutCards; ++k) {
        cards.Order[k] = k;
        cards.ShownFace[k] = kAboutNoFace;
        cards.Left[k] = AboutSlotLeft(k);
        cards.Face[k] = kAboutDesignFace[k];
    }
    Reseed(rng, clock);
    Shuffle(cards, rng);
}

AboutTick AnimateAboutCards(AboutCards& cards, Random& rng, const Clock& clock) {
    AboutTick tick;
    for (int k = 1; k <= kAboutCards; ++k) {
        const int target = TargetOf(cards, k);
        int& left = cards.Left[k];
        if (left != target) {
            // Targets lie 840 twips apart, 21 whole steps of 40, so a card lands exactly and these
            // two lines cannot both fire.
            if (left > target) left -= kAboutStep;
            if (left < target) left += kAboutStep;
            tick.moved = true;
        }
    }
    Reseed(rng, clock);
    if (tick.moved) return tick;

    Shuffle(cards, rng);
    for (int k = 1; k <= kAboutCards; ++k) {
        const int d = DrawFace(cards, k, rng);
        cards.ShownFace[k] = d;
        // ShownFace starts at 100, so the first deal may repeat a design face; comparing with Face
        // catches that.
        tick.new_face[k] = d != cards.Face[k];
        cards.Face[k] = d;
    }
    return tick;
}

}  // namespace zhombus
