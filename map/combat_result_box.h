// The combat result box: both sides with their machines, the lost ones marked one by one; it
// closes itself one second after it is first painted.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"
#include "realfight/combat_side_pictures.h"

class CombatRecord;

constexpr int kCombatResultBackground = 188;  // bitmap resource, 640 x 108
constexpr uintptr_t TIMER_COMBAT_RESULT = 300;
// Sent by the box to itself after its first paint: starts the closing timer.
constexpr win::Msg UM_RESULT_PAINTED = win::WM_USER + 100;  // 1124

// Shows the box modally over the owner and answers its result (1); 0 at once while the frame
// is minimised, or when there is no frame to show it over.
int ShowCombatResult(win::Hwnd owner, CombatRecord* record);

// The machine icons, the places of the machine rows and the side texts, shared with the battle
// report, are in realfight/combat_side_pictures.h.
