// The developer test frame (TestFrameWindow, "ロヴァ用テストウィンドウ"): an overlapped window
// with menu 531 whose items open each information window, notice and headquarters dialog with
// fixed test subjects; its client area shows the terrain chips.
#pragma once

#include "platform/win/win_types.h"

win::LResult TestFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// The debug switch window belongs to the program's shell, which hands its opener over at
// start-up; without one the "デバッグ" item does nothing.
void SetTestFrameDebugOpener(int (*opener)(win::Hwnd owner));
