// Services of the headquarters screens that the rules use after an operation. (Whether the
// map-clear report runs is the rules' flag, rules/clear_report_flag.h.)
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// True when the weapon type's technology level is above the level the map-clear report recorded
// for its unit class when it opened; false for 0xFFFF.
bool IsAboveBlueprintLevel(uint16_t weapon);
// The modal commander detail of the corps (commanders/commander_detail.h), listing the troops of
// country 1 while an operation runs, else those of the stored army: refused with a message
// while one is open (0), else 1.
int ShowCommanderDetail(win::Hwnd owner, int corps);

// No commander detail open, as at start (tests between cases).
void ResetHqServices();
