// Scripted input for the modal dialogs around the map: steps run one per idle turn, each once
// the dialog it needs is up and active; clicks and mouse moves at dialog points; the pixels of a
// dialog's area that changed since an earlier screenshot.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "tests/support/dialog_log.h"

namespace dialog_script {

// A step answers true once it acted; until then it is asked again on the next idle turn.
using Step = std::function<bool()>;

// Runs `run`, which opens the dialogs, with the steps as the idle script; every step must run.
inline void Play(std::vector<Step> steps, const std::function<void()>& run) {
  size_t next = 0;
  win::headless::SetIdleScript([&] {
    if (next >= steps.size() || !steps[next]()) return false;
    ++next;
    return true;
  });
  run();
  win::headless::SetIdleScript(nullptr);
  EXPECT_EQ(next, steps.size()) << "every step ran";
}

inline void ClickIn(win::Hwnd w, int x, int y,
                    win::input::Button button = win::input::Button::kLeft) {
  win::Point p{x, y};
  win::ClientToScreen(w, &p);
  win::headless::Click(p.x, p.y, button);
}

// Moves the mouse to the dialog point and lets the dialog draw what it shows there.
inline void PointAt(win::Hwnd w, int x, int y) {
  win::Point p{x, y};
  win::ClientToScreen(w, &p);
  win::headless::MoveMouse(p.x, p.y);
  win::headless::RunUntilIdle();
}

// The pixels of the dialog's area (client coordinates) that the desktop shows differently now.
inline int ChangedPixels(win::Hwnd w, const gdi::Surface& before, const win::Rect& area) {
  win::Rect r;
  win::GetWindowRect(w, &r);
  const gdi::Surface now = win::CaptureDesktop();
  int n = 0;
  for (int y = r.top + area.top; y < r.top + area.bottom; ++y)
    for (int x = r.left + area.left; x < r.left + area.right; ++x)
      n += gdi::ReadPixel(now, x, y) != gdi::ReadPixel(before, x, y);
  return n;
}

// A step acting on the dialog of the procedure once it is up and active.
inline Step On(win::DlgProc proc, std::function<void(win::Hwnd)> act) {
  return [proc, act = std::move(act)] {
    win::Hwnd d = dialog_log::Open(proc);
    if (d == nullptr || !win::IsWindowVisible(d) || win::GetActiveWindow() != d) return false;
    act(d);
    return true;
  };
}

}  // namespace dialog_script
