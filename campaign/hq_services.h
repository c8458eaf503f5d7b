// Services of the headquarters screens that the rules use after an operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// True when the weapon type's technology level is above the level the map-clear report recorded
// for its unit class when it opened; false for 0xFFFF.
bool IsAboveBlueprintLevel(uint16_t weapon);
// The modal commander detail dialog of the corps.
int ShowCommanderDetail(win::Hwnd owner, int corps);
// True while the map-clear report runs (0 clears the flag).
bool IsClearReportRunning();
void SetClearReportRunning(int flag);

// Stand-in record until the dialog lands: the corps whose detail was shown.
int GetCommanderDetailCount();
int GetCommanderDetail(int i);
void ClearCommanderDetails();
// No detail recorded, as at start (tests between cases).
void ResetHqServices();
