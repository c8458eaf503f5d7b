// The developer's switch window "ロヴァ用ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ": six check boxes that turn the debug
// switches over (GetDebugFlag), and, on a hidden Shift-click in its top-left corner with the
// switches 1, 0, 1, 0, 1, a roll of the developers' credit cards.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

constexpr int kDebugWindowWidth = 200;
constexpr int kDebugWindowHeight = 180;
constexpr int kCreditsWidth = 300;
constexpr int kCreditsHeight = 120;
// The roll's steps: cards 0 to 6, the bare card at 7, the close request at 8.
constexpr int kCreditsCardCount = 7;
constexpr int kCreditsLastStep = 8;

// Creates the window when it does not exist (registering "DebugWindow" the first time), clears
// the six switches and shows it: 1, or 0 when the class cannot be registered.
int ShowDebugWindow(win::Hwnd owner);
// The window, kept after it was closed (a closed one is no live window).
win::Hwnd GetDebugWindow();
win::LResult DebugWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// A left press at (x, y) of the client area with the Shift key as given: starts the credits when
// the press lies in the 5 x 5 corner, Shift is held and the switches read 1, 0, 1, 0, 1.
void OnDebugWindowClick(win::Hwnd hwnd, int x, int y, bool shift);
// Runs step `step` of the credits roll in the window (step 0 starts it).
void PlayCredits(win::Hwnd hwnd, int step);
// The credits step the window is at, -1 while it shows its check boxes (or is no switch window).
int GetCreditsStep(win::Hwnd hwnd);
// No window remembered and the class not registered, as at start (tests between cases).
void ResetDebugWindow();
