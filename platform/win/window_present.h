// Putting a display surface on screen: a copy into a window's client area, clipped to the part
// of the client that is visible (other windows over it, the parent's edges), into the window's
// top-level surface, so that the desktop composition and screenshots show it.
#pragma once

#include "platform/gdi/display_surface.h"
#include "platform/win/win_types.h"

namespace win {

// Copies `source_area` of `source` to the client point `at` of `window`, converting the
// surface's format (an 8-bit surface through its palette). The surface results: kSurfaceLost for
// a lost surface, kSurfaceBusy while it is locked or its DC is out, kSurfaceInvalidParams when
// the window does not exist.
uint32_t PresentToWindow(Hwnd window, gdi::DisplaySurface& source, const Rect& source_area,
                         Point at);

}  // namespace win
