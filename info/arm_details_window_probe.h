// What the tests read of info/arm_details_window that the game itself never asks for.
#pragma once

#include "info/arm_details_window.h"

namespace arm_details {
// The set shown (the page), the apply mode and the wipe state (0 idle, 1 cover, 2 reveal).
int GetShownSet();
int GetApplyMode();
int GetWipeState();
// The source (0 troop, 1 weapon type) and the 16-bit subject of the last fresh showing.
int GetSource();
int GetSubject();
}  // namespace arm_details
