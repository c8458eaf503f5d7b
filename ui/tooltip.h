// The tooltip window.
#pragma once

#include "platform/win/win_types.h"

int RegisterToolTipClass();
// Creates the hidden hint window as child 6200 of the frame; the frame keeps it in the window
// registry (SetToolTipWindow).
win::Hwnd CreateToolTipWindow(win::Hwnd frame);
