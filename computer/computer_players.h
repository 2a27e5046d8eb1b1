#pragma once
// The computer opponents at seats 2..4: their lead, their throw-ins and their defence.
#include "engine/table.h"

namespace zhombus {

// Lays the lead of a bout in attack slot 1, then pauses so that it can be seen.
void CompMove(Table& t, int seat);
// Adds the cards the seat chooses to the bout, within the table's limits.
void CompThrowIn(Table& t, int seat);
// Beats every open attack card or takes the table.
void CompDefend(Table& t, int seat);

class ComputerPlayers final : public SeatMoves {
  public:
    void CompMove(Table& t, int seat) override { zhombus::CompMove(t, seat); }
    void CompThrowIn(Table& t, int seat) override { zhombus::CompThrowIn(t, seat); }
    void CompDefend(Table& t, int seat) override { zhombus::CompDefend(t, seat); }
};

}  // namespace zhombus
