// The about box's sliding cards, steered by a seeded generator and a clock that jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "about/about_cards.h"
#include "support/fake_view.h"

namespace zhombus::testing {
namespace {

// The generator's starting state and the clock's reading in seconds of the day, 0 to 86399.
struct Seed {
    std::uint64_t rng;
    std::uint32_t seconds;
};

// The readings include both ends of the day; from 86399 the clock wraps to 0 at the rig's 20th
// tick.
const Seed kSeeds[] = {{1, 0}, {2, 43200}, {0x2545F4914F6CDD1DULL, 86399}, {77, 1}, {12345, 3600}};

// Holds one about box without its window. The constructor only sets the generator and the clock,
// so a test calls InitAboutCards itself before the first tick.
struct Rig {
    explicit Rig(Seed s) : rng(s.rng) { clock.seconds = s.seconds; }
    FakeClock clock;
    Random rng;
    AboutCards cards;
    int ticks = 0;

    // A tick every 50 ms: the clock's seconds move on every 20th.
    AboutTick Tick() {
        // The counter rises before the test, so ticks 1 to 19 see the starting second and tick 20
        // the next one.
        if (++ticks % 20 == 0) clock.seconds = (clock.seconds + 1) % 86400;
        return AnimateAboutCards(cards, rng, clock);
    }
};

// Order maps a position to a card, so finding a card's target means searching it backwards. With
// Order {0, 4, 2, 3, 7, 5, 6, 1}, card 4 stands at position 1 and its target is 360. A missing
// card is reported without stopping the test, and -1 matches no real place.
int TargetOf(const AboutCards& c, int k) {
    for (int p = 1; p <= kAboutCards; ++p)
        if (c.Order[p] == k) return AboutSlotLeft(p);
    ADD_FAILURE() << "card " << k << " has no position";
    return -1;
}

bool AllInPlace(const AboutCards& c) {
    for (int k = 1; k <= kAboutCards; ++k)
        if (c.Left[k] != TargetOf(c, k)) return false;
    return true;
}

// Checks that Order is a permutation of the cards by sorting a copy; element 0 is unused and stays
// out of the sort. A failed ASSERT leaves only this helper, not the test that called it.
void ExpectArrangement(const AboutCards& c) {
    std::array<int, kAboutCards + 1> sorted = c.Order;
    std::sort(sorted.begin() + 1, sorted.end());
    for (int k = 1; k <= kAboutCards; ++k) ASSERT_EQ(sorted[k], k);
}

// The expected places and faces are written out as literals, with a filler at index 0, so a
// changed design shows up here. No card has a shown face until the first change of faces.
void ExpectDesign(const AboutCards& c) {
    const int lefts[] = {0, 360, 1200, 2040, 2880, 3720, 4560, 5400};
    const int faces[] = {0, 7, 32, 2, 13, 3, 18, 27};
    for (int k = 1; k <= kAboutCards; ++k) {
        EXPECT_EQ(c.Left[k], lefts[k]) << "card " << k;
        EXPECT_EQ(c.Face[k], faces[k]) << "card " << k;
        EXPECT_EQ(c.ShownFace[k], kAboutNoFace) << "card " << k;
    }
    ExpectArrangement(c);
}

TEST(AboutCards, OpenAtDesignPlacesAndFacesWithAFreshShuffle) {
    for (const Seed& s : kSeeds) {
        SCOPED_TRACE(s.rng);
        Rig rig(s);
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        ExpectDesign(rig.cards);

        // One reseed, then exactly 30 swaps of two draws each.
        Random expected(s.rng);
        // Replaying the same reseed and number of draws on a second generator and comparing states
        // catches one draw too many or too few, which the cards alone might not reveal.
        expected.Randomize(s.seconds);
        for (int i = 0; i < 2 * kAboutSwaps; ++i) expected.Rnd();
        EXPECT_EQ(rig.rng.State(), expected.State());
    }
}

// Calls the animation directly, so the clock stands still throughout. While cards slide, a tick
// reseeds and draws nothing, which leaves the state equal to that of the reseeded copy.
TEST(AboutCards, EveryTickReseedsFromTheClock) {
    Rig rig(kSeeds[1]);
    InitAboutCards(rig.cards, rig.rng, rig.clock);
    for (int i = 0; i < 200; ++i) {
        // The copy has to be taken before the tick, because a reseed depends on the generator's
        // earlier state as well as on the clock.
        Random expected = rig.rng;
        expected.Randomize(rig.clock.seconds);
        if (AnimateAboutCards(rig.cards, rig.rng, rig.clock).moved) {
            ASSERT_EQ(rig.rng.State(), expected.State()) << "tick " << i;
        } else {
            ASSERT_NE(rig.rng.State(), expected.State()) << "a change of faces draws more";
        }
    }
}

// A card n positions away from its target arrives after 21 * n ticks and then stays put
// while the longer slides go on.
TEST(AboutCards, ACardArrivesExactlyAndStays) {
    struct Case {
        std::array<int, kAboutCards + 1> order;
        int card;
        int ticks;
        const char* what;
    };
    // The tick counts come from 840 twips between positions and 40 per tick. Card 4 going from
    // 2880 to 360 covers 2520, which is 63 ticks; card 7 going from 5400 to 360 covers 5040, which
    // is 126.
    const Case cases[] = {
        {{0, 4, 2, 3, 7, 5, 6, 1}, 4, 63, "three positions right of its target"},
        {{0, 7, 2, 3, 1, 5, 6, 4}, 1, 63, "three positions left of its target"},
        {{0, 7, 2, 3, 1, 5, 6, 4}, 7, 126, "the longest slide"},
        {{0, 2, 1, 3, 4, 5, 6, 7}, 2, 21, "neighbours swapping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(kSeeds[0]);
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        // Replaces the shuffle after the opening, so the cards still stand at their design places
        // and the distances are known.
        rig.cards.Order = c.order;
        const int target = TargetOf(rig.cards, c.card);
        // The farthest card decides when the row is settled. In the second case card 7 needs 126
        // ticks, so card 1, home after 63, is watched standing still for another 63.
        int longest = 0;
        for (int k = 1; k <= kAboutCards; ++k)
            longest = std::max(longest, std::abs(TargetOf(rig.cards, k) - rig.cards.Left[k]));

        for (int t = 1; t < c.ticks; ++t) ASSERT_TRUE(rig.Tick().moved);
        // One tick before arrival the card is a single step short, on the side it came from: card
        // 4 stands at 2880 - 62 * 40 = 400, with 360 as its target.
        EXPECT_EQ(rig.cards.Left[c.card], target + (target > AboutSlotLeft(c.card) ? -40 : 40));
        ASSERT_TRUE(rig.Tick().moved);
        EXPECT_EQ(rig.cards.Left[c.card], target);

        // Still until every card is in place; that tick reshuffles without moving anyone.
        for (int t = c.ticks + 1; t <= longest / kAboutStep; ++t) {
            ASSERT_TRUE(rig.Tick().moved);
            ASSERT_EQ(rig.cards.Left[c.card], target) << "tick " << t;
        }
        const AboutCards before = rig.cards;
        EXPECT_FALSE(rig.Tick().moved);
        EXPECT_EQ(rig.cards.Left, before.Left);
        EXPECT_NE(rig.cards.ShownFace, before.ShownFace);
    }
}

// With the identity order each card is already at its target, so no slide comes before the first
// change of faces.
TEST(AboutCards, AnUnshuffledRowChangesFacesAtTheFirstTick) {
    Rig rig(kSeeds[2]);
    InitAboutCards(rig.cards, rig.rng, rig.clock);
    rig.cards.Order = {0, 1, 2, 3, 4, 5, 6, 7};
    const AboutTick tick = rig.Tick();
    EXPECT_FALSE(tick.moved);
    for (int k = 1; k <= kAboutCards; ++k) {
        EXPECT_NE(rig.cards.ShownFace[k], kAboutNoFace);
        EXPECT_EQ(rig.cards.Face[k], rig.cards.ShownFace[k]);
        // new_face reports a difference from the face held before. A first draw may equal the
        // design face, and then the flag has to be false.
        EXPECT_EQ(tick.new_face[k], rig.cards.Face[k] != kAboutDesignFace[k]);
    }
}

// Many changes of faces: seven different faces, none kept by its own card; the old face of
// a later card stays allowed, and does come up.
TEST(AboutCards, NewFacesDifferPairwiseAndFromTheirOwnLast) {
    for (const Seed& s : kSeeds) {
        SCOPED_TRACE(s.rng);
        Rig rig(s);
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        int changes = 0;
        int took_later_cards_old_face = 0;
        // Counts changes of faces rather than ticks; ticks that only slide are skipped.
        while (changes < 300) {
            const AboutCards before = rig.cards;
            const AboutTick tick = rig.Tick();
            if (tick.moved) continue;
            ++changes;
            const auto& f = rig.cards.ShownFace;
            for (int k = 1; k <= kAboutCards; ++k) {
                ASSERT_GE(f[k], 0);
                ASSERT_LE(f[k], 35);
                ASSERT_NE(f[k], before.ShownFace[k]) << "card " << k << " kept its face";
                ASSERT_EQ(rig.cards.Face[k], f[k]);
                ASSERT_EQ(tick.new_face[k], f[k] != before.Face[k]);
                for (int j = k + 1; j <= kAboutCards; ++j) {
                    ASSERT_NE(f[k], f[j]) << "cards " << k << " and " << j;
                    // Adds one whenever a card takes the face a later card was showing. The total
                    // must end above zero, which shows that such faces are not excluded from the
                    // draw.
                    took_later_cards_old_face += f[k] == before.ShownFace[j];
                }
            }
        }
        EXPECT_GT(took_later_cards_old_face, 0);
    }
}

TEST(AboutCards, ReopeningStartsFromTheDesign) {
    // A slide lasts at most 126 ticks, so closing after 130 or more comes after at least one
    // change of faces, while the small numbers can stop in the middle of the first slide.
    const int closed_after[] = {1, 10, 50, 130, 400, 2000};
    for (int n : closed_after) {
        SCOPED_TRACE(n);
        Rig rig(kSeeds[3]);
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        for (int t = 0; t < n; ++t) rig.Tick();
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        ExpectDesign(rig.cards);
    }
}

// Every position is a multiple of 40 twips and 840 apart, so a card never passes its
// target; faces change only on a tick that found every card in place.
TEST(AboutCards, LongRunStaysOnTheGridAndNeverOvershoots) {
    for (const Seed& s : kSeeds) {
        SCOPED_TRACE(s.rng);
        Rig rig(s);
        InitAboutCards(rig.cards, rig.rng, rig.clock);
        int changes = 0;
        for (int t = 1; t <= 20000; ++t) {
            const AboutCards before = rig.cards;
            // Read before the tick, because the tick's result depends on where the cards stood
            // when it began.
            const bool was_in_place = AllInPlace(before);
            const AboutTick tick = rig.Tick();
            const AboutCards& now = rig.cards;
            ASSERT_EQ(tick.moved, !was_in_place) << "tick " << t;
            ExpectArrangement(now);
            if (!was_in_place) {
                ASSERT_EQ(now.Order, before.Order);
                ASSERT_EQ(now.ShownFace, before.ShownFace) << "faces changed mid-slide, tick " << t;
                ASSERT_EQ(now.Face, before.Face);
                for (int k = 1; k <= kAboutCards; ++k) {
                    const int target = TargetOf(now, k);
                    const int was = std::abs(before.Left[k] - target);
                    const int is = std::abs(now.Left[k] - target);
                    ASSERT_EQ(now.Left[k] % kAboutStep, 0) << "card " << k << ", tick " << t;
                    ASSERT_TRUE(now.Left[k] >= AboutSlotLeft(1) &&
                                now.Left[k] <= AboutSlotLeft(kAboutCards));
                    // The distance shrinks by exactly one step or stays at zero. Passing the
                    // target or drifting away from it would both break the equality.
                    ASSERT_EQ(is, was == 0 ? 0 : was - kAboutStep)
                        << "card " << k << ", tick " << t;
                }
            } else {
                ++changes;
                ASSERT_EQ(now.Left, before.Left);
                ASSERT_NE(now.ShownFace, before.ShownFace);
            }
        }
        // A round takes at most 126 sliding ticks and one for the change, so 20000 ticks hold at
        // least 157 changes.
        EXPECT_GT(changes, 100);
    }
}

}  // namespace
}  // namespace zhombus::testing
