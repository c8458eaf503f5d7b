/*
 * Moves windows by working out a new top-left corner from window rectangles and setting it without
 * a change of size. Both functions leave the window alone when a rectangle cannot be read.
 */
#include "ui/center_window.h"

#include <algorithm>

#include "platform/win/desktop.h"
#include "platform/win/win.h"

void CenterWindowOn(win::Hwnd a, win::Hwnd b, int mode) {
  if (mode < 1 || mode > 4) return;
  win::Rect ra, rb;
  if (!win::GetWindowRect(a, &ra) || !win::GetWindowRect(b, &rb)) return;
  // Half the difference in size: an A 640 wide and a B 240 wide give 200. A B 800 wide gives -80,
  // which is raised to 0 below, so B starts level with A's left edge.
  int x = ((ra.right - ra.left) - (rb.right - rb.left)) / 2;
  int y = ((ra.bottom - ra.top) - (rb.bottom - rb.top)) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  int left = 0, top = 0;
  switch (mode) {
    case 1:
      left = ra.left + x;
      top = ra.top + y;
      break;
    case 2:
      left = x;
      top = y;
      break;
    case 3:
      left = ra.left + x;
      top = ra.top + y + win::GetSystemMetrics(win::SM_CYCAPTION) / 2 +
            win::GetSystemMetrics(win::SM_CYMENU) / 2;
      break;
    default:
      left = x - win::GetSystemMetrics(win::SM_CXFRAME);
      top = y - win::GetSystemMetrics(win::SM_CYCAPTION) - win::GetSystemMetrics(win::SM_CYMENU) -
            win::GetSystemMetrics(win::SM_CYFRAME);
      break;
  }
  win::SetWindowPos(b, win::HWND_TOP, left, top, 0, 0, win::SWP_NOSIZE);
}

void KeepWindowInsideDesktop(win::Hwnd window) {
  win::Rect r;
  if (!win::GetWindowRect(window, &r)) return;
  const win::Size desktop = win::GetDesktopSize();
  // The lower bound is applied last, so it wins: a window 800 wide on a desktop of 640 gives at
  // most -160, then 0.
  const int left = std::max(0, std::min(static_cast<int>(r.left), desktop.cx - (r.right - r.left)));
  const int top = std::max(0, std::min(static_cast<int>(r.top), desktop.cy - (r.bottom - r.top)));
  if (left == r.left && top == r.top) return;
  win::SetWindowPos(window, nullptr, left, top, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}
