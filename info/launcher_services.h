// The information-window launchers the lists and the explanation dialog call: the name entry
// opened for a troop, and the place that centres a window in the frame.
#pragma once

#include "platform/win/win_types.h"

// Hands the text and the mode (sign-extended 16 bits) to the name entry and runs it modally over
// the parent; the entered name is read with GetEnteredName afterwards.
void ShowNameEntry(win::Hwnd parent, int mode, const char* text);
// The offsets (dx, dy) that centre the window's client area in the frame window's client area:
// half the difference of the widths when the window is narrower, else 0, and the same for the
// heights; (0, 0) for a null window.
win::Point CenterOffsetInFrame(win::Hwnd window);
