// Putting troops into carriers, taking them out, and moving the cargo with its carrier. Who may
// board whom and where cargo may get out are in rules/transport.h.
#pragma once

#include <cstdint>

// Puts troop a into carrier b's first free cargo place; nothing when either is 0xFFFF or all
// eight places are taken.
void LoadUnitIntoCarrier(uint16_t a, uint16_t b);
// Takes the troop out of the carrier that holds it: 1, or 0 when no carrier holds it (its
// aboard flag is cleared all the same).
int UnloadFromCarrier(uint16_t troop);
// Gives every troop in the carrier's cargo places the place as its position.
void MoveCargoWithCarrier(uint16_t carrier, uint16_t place);
