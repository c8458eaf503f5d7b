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
// The top of the kind's scale.
int KindMaximum(int kind);
// The x step between turns (200 div turn limit); 0 for a limit of 0, when nothing is drawn.
int TurnStep(int turn_limit);
// The turn-axis label cell (0 to 9) of the turn limit.
int AxisCell(int turn_limit);
// The selected kind (-1 before the first update) and a country's flag (-1 out of play, 0 not
// shown, the country when shown).
int GetSelectedKind();
int GetCountryFlag(int country);
// The points drawn for a country by the last graph (tests).
int GetPointsDrawn(int country);
}  // namespace situation_window

// Nothing selected, as at start (tests between cases).
void ResetSituationWindow();
