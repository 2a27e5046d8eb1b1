#pragma once
// Everything the table holds about the game being played on it.
// Arrays are numbered as the rules number them: element 0 is never used.
#include <array>
#include <cstdint>
#include <string>

#include "engine/cards.h"

namespace zhombus {

inline constexpr int kSeats = 4;
inline constexpr int kHandSlots = 20;
inline constexpr int kTableSlots = 6;
inline constexpr int kHuman = 1;

struct SeatRec {
    std::array<CardCode, kHandSlots + 1> Cards{};  // hand slots 1..20, 0 = empty
    bool Finished = false;                         // out of the game
    std::uint8_t Skill = 0;                        // computer seats 2..4 only
};

struct GameState {
    std::array<SeatRec, kSeats + 1> Seats{};
    std::array<int, kSeats + 1> CardCount{};

    std::array<CardCode, kTableSlots + 1> TableAttack{};
    std::array<bool, kTableSlots + 1> TableBeaten{};
    std::array<CardCode, kTableSlots + 1> TableDefence{};  // read as a set
    std::array<bool, kTableSlots + 1> AttackImageUsed{};

    std::array<CardCode, kDeckSize + 1> Deck{};  // positions 1..36, the trump at 36
    int DeckPos = 0;  // cards taken; 37 once a refill found the deck empty
    int TrumpSuit = 0;
    int GamePhase = 0;  // 0, 1, 2 by cards left; kept through a game's first bout
    int Attacker = 0;
    int Defender = 0;
    std::array<int, kSeats + 1> TakenSuit{};  // -1 = none

    std::array<std::uint8_t, kLastCard + 1> CardPic{};  // picture number of each code 24..59
    std::array<CardCode, kHandSlots + 1> ShownCards{};  // the human's hand as last drawn

    bool WaitLead = false;
    bool WaitDefence = false;
    bool WaitThrowIn = false;
    bool LeadDone = false;
    bool DefenceDone = false;
    bool ThrowInDone = false;
    bool DefenderTook = false;
    bool ThrownIn = false;
};

// The chosen opponents, by seat 2..4: written by the chooser, read by the table.
struct Opponents {
    std::array<std::string, kSeats + 1> OppName{};
    std::array<std::uint8_t, kSeats + 1> OppSkill{};
};

constexpr int NextSeat(int s) {
    return s == kSeats ? 1 : s + 1;
}

}  // namespace zhombus
