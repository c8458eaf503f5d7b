// The operation screen's movable windows line up as the player drags them: the moved window's
// left and top edges are pulled onto the MDI client's left and top edges and onto the right and
// bottom edges of the other visible windows when they come within 8 pixels. The option
// DockIngWnd switches it on and off.
#pragma once

#include "platform/win/win_types.h"

// Called from the moved window's WM_MOVE with the message's lParam (the client area's new
// top-left corner in MDI-client coordinates, x in the low and y in the high 16 bits, signed).
// For each axis the first match wins: the client edge, then the comment, HQ, troop, terrain and
// map view windows in that order. When an axis snaps, the window is moved there (and to the top
// of the z-order) with SetWindowPos.
void SnapWindowToNeighbours(win::Hwnd window, win::LParam position);
