// The tooltip window.
#pragma once

#include "platform/win/win_types.h"

int RegisterToolTipClass();
// Asks for a hint for the owner, shown half a second later unless taken away before.
void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height);
// Takes the hint away.
void HideToolTip(win::Hwnd owner);
// The hint-shown flag.
int IsToolTipShown();
