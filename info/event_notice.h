// The small event notice (template 181, "Evt_win2.bmp"): something happened to one troop.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Notice kinds.
constexpr int NOTICE_CRITICAL_HIT = 1;
constexpr int NOTICE_AMBUSHED = 2;
constexpr int NOTICE_SURPRISE_ATTACK = 3;
constexpr int NOTICE_FUEL_CRASH = 4;
constexpr int NOTICE_REPLENISHED = 5;

// Shows the notice for the troop unless the frame is minimised (then 0 at once): 1.
int ShowSmallEventNotice(win::Hwnd owner, uint16_t troop, int kind);
// The notice itself, the troop and kind packed as (troop << 16) | kind in its parameter: 1.
int ShowSmallEventDialog(win::Hwnd owner, uint16_t troop, int kind);
intptr_t SmallEventDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The two lines the notice writes for a kind (line 2 of kind 5 is built from the troop).
const char* SmallEventLine1(int kind);
const char* SmallEventLine2(int kind);
// While the computer plays, the notice closes by itself after this long.
constexpr uint32_t kSmallEventAutoCloseMs = 1000;
