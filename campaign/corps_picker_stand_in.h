// The corps picker, a small pop-up of the user's corps under a button.
// Stand-in until the corps picker lands: it chooses nothing.
#pragma once

#include "platform/win/win_types.h"

// The corps chosen in the picker opened at (x, y) of the screen, or 255 (the stand-in: 255).
int ShowCorpsPicker(win::Hwnd owner, int x, int y, int corps);
