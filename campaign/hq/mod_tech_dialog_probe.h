// What the tests read of campaign/hq/mod_tech_dialog that the game itself never asks for.
#pragma once

#include "campaign/hq/mod_tech_dialog.h"

// The new weapon the open dialog builds (0xFFFF when none), its slot flash phase (0 none, 1 and
// 2 its two steps) and the slot applied last (-1 none).
int GetModTechNewWeapon();
int GetModTechFlashPhase();
int GetModTechLastSlot();
