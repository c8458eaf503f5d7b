// The HQ overview window of the operation.
#pragma once

// Flips the blink phases of troops and buildings once a second and redraws the HQ window.
void ToggleHqBlink();

#include "platform/win/win_types.h"

win::LResult HQWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
