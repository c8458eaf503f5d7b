// Remembered window placements: saving a window's place into an entry of AppSettings and
// putting a window back where its entry says, kept within the screen.
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

namespace {
constexpr int kMapViewPlacement = 31;
}

int SaveWindowPlacement(win::Hwnd hwnd, int n) {
  if (!hwnd) return 0;
  WindowPlacement p = GetWindowPlacementEntry(n);  // the flag is kept
  win::Rect r{};
  win::GetWindowRect(hwnd, &r);
  win::Point corner{r.left, r.top};
  if (win::Hwnd client = GetMdiClient()) win::ScreenToClient(client, &corner);
  p.x = corner.x;
  p.y = corner.y;
  p.width = r.right - r.left;
  p.height = r.bottom - r.top;
  if (!win::IsWindowVisible(hwnd))
    p.state = 0;
  else if (win::IsZoomed(hwnd))
    p.state = 1;
  else if (win::IsIconic(hwnd))
    p.state = 2;
  else
    p.state = 3;
  SetWindowPlacementEntry(n, p);
  return 1;
}

int RestoreWindowPlacement(win::Hwnd hwnd, int n, int keep_size) {
  WindowPlacement p = GetWindowPlacementEntry(n);
  const bool size_kept = keep_size != 0 || p.width == 0 || p.height == 0;
  win::Rect bounds{};
  if (n == kMapViewPlacement) {
    win::Hwnd frame = PeekFrameWindow();
    if (frame)
      win::GetClientRect(frame, &bounds);
    else
      win::GetWindowRect(win::GetDesktopWindow(), &bounds);
    bounds.right = FullScreenWidth();
    bounds.bottom = FullScreenHeight();
  } else {
    win::GetWindowRect(win::GetDesktopWindow(), &bounds);
  }
  int32_t x = p.x, y = p.y, w = p.width, h = p.height;
  if (x < bounds.left || x > bounds.right) x = 0;
  if (y < bounds.top || y > bounds.bottom) y = 0;
  if (n == kMapViewPlacement) {
    if (x + w > bounds.right) w = bounds.right - x - 32;
    if (y + h > bounds.bottom) h = bounds.bottom - y - 32;
  }
  if (hwnd) {
    uint32_t flags = win::SWP_NOZORDER | (size_kept ? win::SWP_NOSIZE : 0u);
    win::SetWindowPos(hwnd, nullptr, x, y, w, h, flags);
    if (p.state != 0) win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  }
  return 1;
}
