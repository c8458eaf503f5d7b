// The sortie slots: the three corps the player sends into the next operation.
#pragma once

#include "platform/win/win_types.h"

// The corps of sortie slot 0 to 2; 255 for none and for any other slot.
int GetSortieCommander(int slot);
// Stores the corps of slot 0 to 2; other slots are ignored.
void SetSortieCommander(int slot, int corps);
// Every slot empty, as at start (tests between cases).
void ResetSortieCommanders();
