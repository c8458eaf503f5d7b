// The on-map combat animation.
#pragma once

#include "platform/win/win_types.h"

class CombatRecord;

// Mode 0: wipe-out phase only; 1: hit phase and wipe-out phase; 2: hit phase only.
void PlayMapCombatAnimation(win::Hwnd view, CombatRecord* record, int mode);
