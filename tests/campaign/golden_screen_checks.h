// What the goldens of the campaign's full-size screens check besides their pictures: the screen
// lies inside the desktop at the centre, where BkWindow paints its own 640 x 480 picture, and
// nothing of BkWindow's picture shows around it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/window_registry.h"
#include "platform/gdi/surface.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace campaign_test {

// The pixels of `shot` outside `inside` that are not black.
inline int LitOutside(const gdi::Surface& shot, const gdi::Rect& inside) {
  int lit = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (!inside.Contains({x, y}) && gdi::ReadPixel(shot, x, y) != gdi::Rgb(0, 0, 0)) ++lit;
  return lit;
}

// A 640 x 480 screen at the centre of the desktop, over BkWindow covering the desktop, with the
// rest of the desktop black (BkWindow paints its picture at the same offsets as the screen).
inline ::testing::AssertionResult FullSizeAtBkOffsets(const gdi::Surface& shot,
                                                      const gdi::Rect& screen) {
  const win::Size desktop = win::GetDesktopSize();
  const int left = desktop.cx > 640 ? (desktop.cx - 640) / 2 : 0;
  const int top = desktop.cy > 480 ? (desktop.cy - 480) / 2 : 0;
  if (screen.left != left || screen.top != top || screen.right - screen.left != 640 ||
      screen.bottom - screen.top != 480)
    return ::testing::AssertionFailure()
           << "the screen is at (" << screen.left << ", " << screen.top << ")-(" << screen.right
           << ", " << screen.bottom << "), not 640 x 480 at (" << left << ", " << top << ")";
  win::Hwnd bk = GetBkWindow();
  if (bk != nullptr && win::IsWindowVisible(bk)) {
    win::Rect r;
    win::GetWindowRect(bk, &r);
    if (r.left != 0 || r.top != 0 || r.right != desktop.cx || r.bottom != desktop.cy)
      return ::testing::AssertionFailure() << "BkWindow does not cover the desktop";
  }
  const int lit = LitOutside(shot, screen);
  if (lit != 0) return ::testing::AssertionFailure() << lit << " pixels lit around the screen";
  return ::testing::AssertionSuccess();
}

}  // namespace campaign_test
