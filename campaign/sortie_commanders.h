// The sortie slots: the three corps the player sends into the next operation, and the
// deployment dialog that assigns them to the sides of an operation with more than one human
// country.
#pragma once

#include "platform/win/win_types.h"

// The corps of sortie slot 0 to 2; 255 for none and for any other slot.
int GetSortieCommander(int slot);
// Stores the corps of slot 0 to 2; other slots are ignored.
void SetSortieCommander(int slot, int corps);
// The modal deployment dialog over the owner: non-zero on OK (the corps are then in the
// countries' corps slots), 0 when it was cancelled.
int ShowDeployCommanders(win::Hwnd owner);

// Stand-in until the dialog lands: the answer the next dialogs give (0 cancels, as at start).
void SetDeployCommandersAnswer(int answer);
// Every slot empty and the answer 0, as at start (tests between cases).
void ResetSortieCommanders();
