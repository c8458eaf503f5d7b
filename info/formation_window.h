// The formation window (FormationWindow, "隊形詳細ウィンドウ"): a troop's formation mode with
// buttons to switch among the three, its attack, defence and movement in the normal formation
// beside those in its own mode, and a movement bar of both.
#pragma once

#include "platform/win/win_types.h"

win::LResult FormationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

namespace formation_window {
struct BarStamps {
  int first_look_from, first_look_to;    // stamps k of the first look, [from, to)
  int second_look_from, second_look_to;  // stamps k of the second look, [from, to)
};
// The movement bar for the normal formation's movement and the troop's own in its mode: the
// gain appended in mode 2, the shorter movement drawn over the start in mode 1, one bar in mode 0.
BarStamps MovementBar(int mode, int normal_move, int own_move);
// The title and description of a mode (0 to 2; others read as 0).
const char* ModeTitle(int mode);
const char* ModeDescription(int mode);
// The troop shown (-1 before the first update) and the caller's mode value kept with it.
constexpr win::Rect kCloseButton{336, 232, 452, 248};
constexpr win::Rect kModeRow{132, 36, 340, 84};
}  // namespace formation_window

// No troop shown, as at start (tests between cases).
void ResetFormationWindow();
