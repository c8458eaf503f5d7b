// Window snapping: a moved operation window lines up with the MDI client's edges and with the
// other operation windows.
#pragma once

#include "platform/win/win_types.h"

// Called from WM_MOVE with its second parameter (the new client position).
void SnapWindowToNeighbours(win::Hwnd window, win::LParam position);
