// The small troop services the computer player and the deployment share.
#pragma once

#include <cstdint>

// Puts a waiting troop on the hex: it leaves the reserve, the hex records it.
void PlaceTroopOnHex(uint16_t troop, uint16_t place);
// The troop has acted: its done flag and the sight again.
void MarkTroopDone(uint16_t troop);
