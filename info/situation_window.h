// The situation graph window (SituationWindow, "状況表ウィンドウ"): a line graph, per country
// chosen with its buttons, of one of seven statistics over the turns played.
#pragma once

#include "platform/win/win_types.h"

win::LResult SituationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace situation_window {
constexpr int kKinds = 7;
// The kind's value at the turn for the country, summed over the turns before for the summed
// kinds (running is the sum so far, updated).
int KindValue(int kind, int turn, int country, long long* running);
// The x step between turns (200 div turn limit); 0 for a limit of 0, when nothing is drawn.
int TurnStep(int turn_limit);
// The turn-axis label cell (0 to 9) of the turn limit.
int AxisCell(int turn_limit);
}  // namespace situation_window

// Nothing selected, as at start (tests between cases).
void ResetSituationWindow();
