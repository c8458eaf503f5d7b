// The small event notices of the rules (subsystem of the information windows).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Notice kinds.
constexpr int NOTICE_CRITICAL_HIT = 1;
constexpr int NOTICE_AMBUSHED = 2;
constexpr int NOTICE_SURPRISE_ATTACK = 3;
constexpr int NOTICE_FUEL_CRASH = 4;
constexpr int NOTICE_REPLENISHED = 5;

// Shows the modal small event notice for the troop; 0 while the frame is minimised, else 1.
int ShowSmallEventNotice(win::Hwnd owner, uint16_t troop, int kind);

// The notices asked for so far (kind, troop), for tests: the notice window is not built yet.
struct SmallEventNoticeCall {
  int kind;
  uint16_t troop;
};
int GetSmallEventNoticeCallCount();
SmallEventNoticeCall GetSmallEventNoticeCall(int i);
void ClearSmallEventNoticeCalls();
