#pragma once
// Simple stand-ins for seats, used where a test is about the loop, not about good play.
#include <vector>

#include "engine/table.h"

namespace zhombus::testing {

// Computer seats that play plainly and legally: lead the lowest card, beat each open card
// with the lowest card that beats it or take, throw in nothing unless asked to.
class ScriptedSeats : public SeatMoves {
  public:
    void CompMove(Table& t, int seat) override;
    void CompThrowIn(Table& t, int seat) override;
    void CompDefend(Table& t, int seat) override;

    bool throw_in = false;  // add matching cards within the limits
    std::vector<std::string> calls;
};

// Lays `card` from `seat`'s hand into the first free attack slot, as a computer seat does.
void LayAttack(Table& t, int seat, CardCode card);

// The human, played through the click handlers only: leads the lowest card, throws in
// whatever matches, beats when it can and takes otherwise.
void PlayHumanByClicks(Table& t);

}  // namespace zhombus::testing
