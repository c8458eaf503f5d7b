// A display surface copied into a window's visible client area.
#include "platform/win/window_present.h"

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace win {

uint32_t PresentToWindow(Hwnd window, gdi::DisplaySurface& source, const Rect& source_area,
                         Point at) {
  if (!IsWindow(window)) return gdi::kSurfaceInvalidParams;
  if (source.IsLost()) return gdi::kSurfaceLost;
  gdi::Hdc from = nullptr;
  const uint32_t got = source.GetDC(&from);
  // Nothing has been taken yet when this fails, so there is no DC to give back.
  if (got != gdi::kSurfaceOk) return got;
  gdi::Hdc to = GetDC(window);
  // The size comes from `source_area` alone: the copy is never scaled.
  gdi::BitBlt(to, at.x, at.y, source_area.Width(), source_area.Height(), from, source_area.left,
              source_area.top, gdi::SRCCOPY);
  ReleaseDC(window, to);
  // The source counts as busy until its DC is back.
  source.ReleaseDC(from);
  return gdi::kSurfaceOk;
}

}  // namespace win
