// The battle scene of the 3-D battle viewer, shown for one combat record.
#pragma once

#include "platform/win/win_types.h"

class CombatRecord;

// 0 when the frame is minimised (nothing shown), else 1 after the scene has ended; the sides are
// swapped for ambush fire (kind 5).
int ShowBattleScene(win::Hwnd owner, CombatRecord* record, int kind);
