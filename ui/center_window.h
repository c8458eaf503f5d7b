// Placing one window relative to another without resizing it.
#pragma once

#include "platform/win/win_types.h"

// Moves B's top-left corner (and B to the top of the z-order) relative to A's window
// rectangle: mode 1 centred on A; mode 2 at the centring offsets themselves, for a B placed
// relative to A; mode 3 centred and lowered by half a caption and half a menu bar; mode 4 the
// offsets less the frame, caption and menu. Negative offsets count as 0; other modes do nothing.
void CenterWindowOn(win::Hwnd a, win::Hwnd b, int mode);

// Moves a window that crosses an edge of the desktop back inside it, without resizing it (a
// window larger than the desktop keeps its top-left corner on the desktop's); nothing for one
// that lies inside.
void KeepWindowInsideDesktop(win::Hwnd window);
