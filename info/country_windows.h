// The country window (N_InformationWindow, "国情報ウィンドウ": every country in play with its
// flag, name, buildings, funds and allies) and the operation window (StrategyInfoWindow,
// "作戦情報ウィンドウ": one country's banner, turn, turns left, deployed troops against its corps'
// room, funds and name). Both are MDI children with a border, opened by their launchers.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

win::LResult CountryInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
win::LResult StrategyInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace country_windows {
// The colour code of funds: 0 from 0 up, 5 (yellow) from -10000 to -1, 2 (red) below.
int FundsColor(int32_t funds);
// The room of the country's corps: 20 for each occupied corps slot.
int CorpsCapacity(int country);
// Whether the operation window has placed itself (and no longer answers on its button).
constexpr win::Rect kCountryCloseStrip{432, 0, 472, 160};
constexpr win::Rect kBriefingButton{4, 52, 76, 72};
}  // namespace country_windows

// The operation window's first placement forgotten, as at start (tests between cases).
void ResetCountryWindows();
