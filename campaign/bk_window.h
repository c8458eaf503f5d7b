// BkWindow: the full-screen background of the campaign screens, over the frame between
// operations. The title and the headquarters screens run on it; it closes when an operation
// starts, when the player goes back to the title and when a loaded game resumes an operation.
#pragma once

#include "platform/win/win_types.h"

win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Lets the next left-button press close BkWindow (the caller's argument is not read).
void AllowBkWindowClose(int unused = 0);
