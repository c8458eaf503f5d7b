// Updates the rules send to the information windows of an operation.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Posts UM_TROOP_UPDATE with the troop (0xFFFF: the selected one) to a visible troop window.
void UpdateTroopWindow(uint16_t troop);
// Copy the back picture of the troop or terrain information window to the window.
void RepaintTroopWindow(win::Hwnd window);
void RepaintLandFormWindow(win::Hwnd window);
// Mode 1 refreshes a visible strategy information window; other modes toggle it. 1.
int ToggleStrategyInfo(win::Hwnd parent, int mode);
// Redraws the owned-technology list when it is visible.
void RefreshTechListIfVisible();
// The country information and situation graph windows (null before their first use).
win::Hwnd GetCountryInfoWindow();
win::Hwnd GetSituationWindow();
