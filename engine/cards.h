#pragma once
// Card codes and the few facts about them every part of the game shares.
#include <cstdint>

namespace zhombus {

// rank * 4 + suit, 24..59; 0 is "no card".
using CardCode = std::uint8_t;

enum Suit : std::uint8_t { Spades = 0, Clubs = 1, Diamonds = 2, Hearts = 3 };

inline constexpr CardCode kNoCard = 0;
inline constexpr CardCode kFirstCard = 24;  // six of spades
inline constexpr CardCode kLastCard = 59;   // ace of hearts
inline constexpr int kDeckSize = 36;

constexpr int Rank(CardCode c) {
    return c / 4;
}
constexpr int SuitOf(CardCode c) {
    return c % 4;
}
constexpr bool SameRank(CardCode a, CardCode b) {
    return Rank(a) == Rank(b);
}
// One bit per rank, for testing a card against a set of ranks at once.
constexpr std::uint64_t RankBit(CardCode c) {
    return std::uint64_t{1} << Rank(c);
}
constexpr bool IsTrump(CardCode c, int trump_suit) {
    return SuitOf(c) == trump_suit;
}

// A higher card of the attack card's suit, or any trump against a non-trump.
constexpr bool CanBeat(CardCode defence, CardCode attack, int trump_suit) {
    if (defence == kNoCard || attack == kNoCard) return false;
    if (SuitOf(defence) == SuitOf(attack)) return defence > attack;
    return IsTrump(defence, trump_suit) && !IsTrump(attack, trump_suit);
}

// The order of the human's hand: by suit, then by code.
constexpr bool HandOrderBefore(CardCode b, CardCode a) {
    return SuitOf(b) < SuitOf(a) || (SuitOf(b) == SuitOf(a) && b < a);
}

}  // namespace zhombus
