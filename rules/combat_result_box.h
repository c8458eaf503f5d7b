// The combat result box: both sides with their machines, the lost ones marked one by one; it
// closes itself one second after it is first painted.
#pragma once

#include "platform/win/types.h"

class CombatRecord;

// Shows the box modally over the owner; 0 at once while the frame is minimised.
int ShowCombatResult(win::Hwnd owner, CombatRecord* record);
