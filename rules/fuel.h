// Fuel use, the crash of aircraft and helicopters that run dry away from supply, and the removal
// of a destroyed troop with everything it carries.
#pragma once

#include <cstdint>

// Takes the fuel of a move (amount = its length, at the place reached) or of the end of a turn
// (amount 0). A move under the corps' extra-move allowance passes extra_move 1. Aircraft with
// the flight fuel rule burn at least half their movement points in a turn.
void ConsumeFuel(uint16_t place, uint16_t troop, int amount, int extra_move);
// Removes a destroyed troop from its hex (unless the place is off the grid) and from the table,
// and every troop it carries with it. Answers 0.
int DestroyTroop(uint16_t troop, uint16_t place);
