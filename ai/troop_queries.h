// Troop queries of the computer player that the rules and the map share.
#pragma once

#include <cstdint>

// The category 0 to 4 of the troop's weapon (0 aircraft ... 4 submarine).
int GetTroopCategory(uint16_t troop);
// 1 when the troop is carried by another troop; 0 for an empty row.
int IsTroopAboard(uint16_t troop);
// 1 when the troop is not on the map, and for an empty row.
int IsTroopUndeployed(uint16_t troop);
// Non-zero when the troop has acted this turn, and for an empty row.
int IsTroopDone(uint16_t troop);
// 1 when the troop's weapon can capture buildings; 0 for an empty row.
int CanTroopCapture(uint16_t troop);
