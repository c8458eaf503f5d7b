// The turn-start banner (template 181, "Start.bmp") and the record NotifyTurnStart fills for it.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

struct TurnStartNotice {
  uint8_t country = 0;     // whose turn begins, 1 to 5
  uint8_t turn = 0;        // Scenario::GetTurn
  uint8_t turn_limit = 0;  // Scenario::GetTurnLimit (not shown)
  int32_t funds = 0;       // Country::GetFunds, may be negative
  char name[32] = {};      // Country::GetName, terminated
};

// Shows the banner over the parent; it closes by itself after 3 s or at a click: 1.
int ShowTurnStartDialog(win::Hwnd parent, const TurnStartNotice* notice);
intptr_t TurnStartDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
constexpr uint32_t kTurnStartAutoCloseMs = 3000;
// The banner row of "Sta_bt1.bmp" of a country, and the colour code of the funds.
int TurnStartBannerRow(int country);
int TurnStartFundsColor(int32_t funds);
