// Remembered window placements: saving a window's place into an entry of AppSettings and
// putting a window back where its entry says, kept within the screen.
#include <algorithm>
#include <cstdint>

#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

namespace {
constexpr int kMapViewPlacement = 31;

// The band at a window's top that drags it, and how much of its width stays on the desktop.
constexpr int64_t kCaptionBand = 19;
constexpr int64_t kCaptionKept = 32;

// The area a window is seen in, in the coordinates it is placed in: its parent's client area
// for a child (an MDI child within the MDI client), else the desktop.
win::Rect SeenArea(win::Hwnd hwnd) {
  win::Rect area{};
  const bool child = (win::GetWindowLong(hwnd, win::GWL_STYLE) & win::WS_CHILD) != 0;
  if (win::Hwnd parent = child ? win::GetParent(hwnd) : nullptr)
    win::GetClientRect(parent, &area);
  else
    win::GetWindowRect(win::GetDesktopWindow(), &area);
  return area;
}

// One axis of a place: `at` is kept while `kept` pixels of the window lie within low..high
// (across: any of its width; down: the caption band at its top); otherwise the window is brought
// wholly onto the area, its start at `low` when it is longer than the area.
int64_t KeepOnArea(int64_t at, int64_t size, int64_t kept, bool anywhere, int64_t low,
                   int64_t high) {
  const int64_t lowest = anywhere ? low - (size - kept) : low;
  if (at >= lowest && at <= high - kept) return at;
  return std::max(low, std::min(at, high - size));
}

int32_t ToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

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
  // In 64 bits: a stored place and size may each be anything a 32-bit number holds.
  int64_t x = p.x, y = p.y, w = p.width, h = p.height;
  if (x < bounds.left || x > bounds.right) x = 0;
  if (y < bounds.top || y > bounds.bottom) y = 0;
  if (n == kMapViewPlacement) {
    if (x + w > bounds.right) w = bounds.right - x - 32;
    if (y + h > bounds.bottom) h = bounds.bottom - y - 32;
  }
  if (!hwnd) return 1;
  if (size_kept) {
    win::Rect r{};
    win::GetWindowRect(hwnd, &r);
    w = r.right - r.left;
    h = r.bottom - r.top;
  } else {
    // Never narrower or lower than the window can be made by hand.
    win::MinMaxInfo mmi{};
    mmi.ptMinTrackSize = {0, 0};
    mmi.ptMaxTrackSize = {INT32_MAX, INT32_MAX};
    win::SendMessage(hwnd, win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LParam>(&mmi));
    if (!win::IsWindow(hwnd)) return 1;
    w = std::max<int64_t>({w, mmi.ptMinTrackSize.x, 0});
    h = std::max<int64_t>({h, mmi.ptMinTrackSize.y, 0});
  }
  // Some of its caption stays where the player can take it: a window placed off the area it is
  // seen in (a smaller screen than the one it was saved on, a hand-edited entry) comes back onto
  // it whole.
  const win::Rect area = SeenArea(hwnd);
  x = KeepOnArea(x, w, std::min(w, kCaptionKept), true, area.left, area.right);
  y = KeepOnArea(y, h, std::min(h, kCaptionBand), false, area.top, area.bottom);
  const uint32_t flags = win::SWP_NOZORDER | (size_kept ? win::SWP_NOSIZE : 0u);
  win::SetWindowPos(hwnd, nullptr, ToInt32(x), ToInt32(y), ToInt32(w), ToInt32(h), flags);
  if (p.state != 0) win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  return 1;
}
