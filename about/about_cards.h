#pragma once
// The about box's row of seven small cards: they slide into a random order, take new faces
// once all have arrived, and slide again. Plain state and steps; the window only mirrors it.
#include <array>

#include "engine/clock.h"
#include "engine/random.h"

namespace zhombus {

inline constexpr int kAboutCards = 7;
inline constexpr int kAboutNoFace = 100;  // ShownFace before the first change of faces
inline constexpr int kAboutStep = 40;     // twips a card moves per tick
inline constexpr int kAboutSwaps = 30;
inline constexpr int kAboutTop = 4560;  // twips; every card keeps it, only Left changes

// Left of position p = 1..7, in twips; position k is also the design Left of card k.
constexpr int AboutSlotLeft(int p) {
    return 840 * p - 480;
}

// Faces the seven cards show when the window opens (index 0 unused).
inline constexpr std::array<int, kAboutCards + 1> kAboutDesignFace = {0, 7, 32, 2, 13, 3, 18, 27};

// Indexes 1..7 are used, element 0 stays 0.
struct AboutCards {
    std::array<int, kAboutCards + 1> Order{};      // Order[p] = k: card k belongs at position p
    std::array<int, kAboutCards + 1> ShownFace{};  // the face the animation last gave card k
    std::array<int, kAboutCards + 1> Left{};       // twips, exact: arrival is an equality test
    std::array<int, kAboutCards + 1> Face{};       // the face card k shows now
};

// What one tick did, so the window touches only what changed.
struct AboutTick {
    bool moved = false;                            // some card slid this tick
    std::array<bool, kAboutCards + 1> new_face{};  // card k now shows a different picture
};

// The cards as the window is loaded: design places and faces, then a fresh shuffle.
void InitAboutCards(AboutCards& cards, Random& rng, const Clock& clock);

// One 50 ms tick.
AboutTick AnimateAboutCards(AboutCards& cards, Random& rng, const Clock& clock);

}  // namespace zhombus
