// The tooltip window.
#pragma once

#include "platform/win/win_types.h"

// Sent to the owner while the hint paints: wParam 1, lParam the hint's device context (game
// palette selected). The owner draws the hint's contents into it.
constexpr win::Msg UM_TOOLTIP_PAINT = win::WM_USER + 7;  // 1031

int RegisterToolTipClass();
// Asks for a hint for the owner, shown half a second later unless taken away before.
void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height);
// Takes the hint away.
void HideToolTip(win::Hwnd owner);
// The hint-shown flag.
int IsToolTipShown();
