// Services of the headquarters screens that the rules use after an operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// True when the weapon type's technology level is above the level recorded for its unit class
// by the campaign screens; false for 0xFFFF.
bool IsAboveBlueprintLevel(uint16_t weapon);
// The modal commander detail dialog of the corps.
int ShowCommanderDetail(win::Hwnd owner, int corps);
// The same dialog listing the troops of the given country (7: the stored army).
int ShowCommanderDetailForCountry(win::Hwnd owner, int corps, int country);
// True while the map-clear report runs.
bool IsClearReportRunning();
void SetClearReportRunning(int flag);

// Stand-in record until the dialog lands: the corps whose detail was shown.
int GetCommanderDetailCount();
int GetCommanderDetail(int i);
void ClearCommanderDetails();
// No report running and no detail recorded, as at start (tests between cases).
void ResetHqServices();
