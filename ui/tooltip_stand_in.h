// What the info windows ask of the hint window: a hint for an owner, taken away again.
// Stand-in until the hint window lands in ui/tooltip: the same declarations it will make.
#pragma once

#include "platform/win/win_types.h"

// Asks for a hint of width x height for the owner, shown at the mouse a moment later. Does
// nothing while a hint is asked for already, or when neither the owner nor the frame is the
// active window.
void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height);
// Takes the hint away (nothing when none is asked for).
void HideToolTip(win::Hwnd owner);
// 1 while a hint is asked for or shown.
int IsToolTipShown();
