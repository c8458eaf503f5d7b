// The world of the campaign screens' tests: the program's frame on the sample set (sounds,
// palette, the campaign background window), a new campaign's data, the headless desktop at one
// of the three sizes, and a script of steps that plays the screens by clicks at the dialog's
// origin plus the screen's own coordinates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/stage_table.h"
#include "core/window_registry.h"
#include "media/sound_effects.h"
#include "platform/av/sound.h"
#include "platform/gdi/gdi_types.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/desktop_sizes.h"

namespace campaign_test {

using test_sizes::kDesktopSizes;
using test_sizes::SizeName;
using test_sizes::SizeParamName;

// The colours, sounds and stages the screens' tests look for: white and yellow text (yellow marks
// a skill of a limited time), the title's wipe and picture sounds.
inline constexpr gdi::ColorRef kWhite = gdi::Rgb(255, 255, 255);
inline constexpr gdi::ColorRef kYellow = gdi::Rgb(255, 255, 0);
inline constexpr int kTitleWipeSound = 52;
inline constexpr int kTitlePictureSound = 19;
// The stage table's index of a stage code.
inline int Stage(int code) { return StageIndexOfCode(static_cast<uint16_t>(code)); }

class CampaignScreenWorld : public flow_test::FlowWorld {
 protected:
  // The frame on a desktop of the size, a new campaign set up, and only the script's steps
  // answering the screens (no player clicks for the test).
  void StartAt(const win::Size& desktop) {
    win::SetDesktopSize(desktop.cx, desktop.cy);
    win::headless::Init();
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
    std::shared_ptr<flow_test::Steps> steps = steps_;
    win::headless::SetIdleScript([steps] { return steps->RunNext(); });
    ASSERT_EQ(StartNewGame(frame_), 1);
    win::headless::RunUntilIdle();
    av::ClearSoundPlayLog();
  }
  void SetUp() override { StartAt({1024, 768}); }

  // The visible dialog of the procedure, or null.
  static win::Hwnd DialogOf(win::DlgProc proc) {
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (win::GetClassName(h) == "#32770" && win::IsWindowVisible(h) &&
          win::GetWindowLong(h, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(proc))
        return h;
    return nullptr;
  }
  static bool Shown(win::DlgProc proc) {
    return DialogOf(proc) != nullptr && ShownDialog() == DialogOf(proc);
  }
  static win::Point OnScreen(win::Hwnd w, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(w, &p);
    return p;
  }
  // A press close to the last one and soon after it would arrive as a double click, which the
  // screens take as nothing: the player waits a little longer between such presses.
  static void ApartFromLastPress(win::Point p) {
    static win::Point last{-100, -100};
    static uint64_t last_at = 0;
    const uint64_t now = os::NowMilliseconds();
    if (std::abs(p.x - last.x) <= 4 && std::abs(p.y - last.y) <= 4 && now - last_at <= 500)
      os::AdvanceVirtualClock(501);
    last = p;
    last_at = os::NowMilliseconds();
  }
  static void ClickIn(win::Hwnd w, int x, int y) {
    const win::Point p = OnScreen(w, x, y);
    ApartFromLastPress(p);
    win::headless::Click(p.x, p.y);
  }
  static void PressIn(win::Hwnd w, int x, int y) {
    const win::Point p = OnScreen(w, x, y);
    ApartFromLastPress(p);
    win::headless::MouseDown(p.x, p.y);
  }
  static void ReleaseIn(win::Hwnd w, int x, int y) {
    const win::Point p = OnScreen(w, x, y);
    win::headless::MouseUp(p.x, p.y);
  }
  static void MoveIn(win::Hwnd w, int x, int y) {
    const win::Point p = OnScreen(w, x, y);
    win::headless::MoveMouse(p.x, p.y);
  }
  // A step that waits for the dialog of the procedure to be on show, then acts on it.
  template <class Act>
  void ThenIn(win::DlgProc proc, Act act) {
    ThenWhen([proc, act] {
      if (!Shown(proc)) return false;
      act(DialogOf(proc));
      return true;
    });
  }

  // The sounds played since the log was last cleared, by file name.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog()) {
      const size_t slash = r.label.find_last_of("/\\");
      names.push_back(slash == std::string::npos ? r.label : r.label.substr(slash + 1));
    }
    return names;
  }
  static int Played(const std::string& name) {
    int n = 0;
    for (const std::string& s : Sounds()) n += s == name;
    return n;
  }
  static int EffectPlayed(int effect) { return Played(GetSoundEffectName(effect)); }
  // When the effect was first played (virtual ms), -1 when it was not.
  static int64_t EffectAt(int effect) {
    const std::string name = GetSoundEffectName(effect);
    for (const av::SoundPlayRecord& r : av::SoundPlayLog()) {
      if (r.label.size() >= name.size() &&
          r.label.compare(r.label.size() - name.size(), name.size(), name) == 0)
        return static_cast<int64_t>(r.at_ms);
    }
    return -1;
  }
  // The window's rectangle on the desktop, as the golden pictures crop it.
  static gdi::Rect RectOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return gdi::Rect{r.left, r.top, r.right, r.bottom};
  }
  // True when the window lies inside the desktop.
  static bool OnDesktop(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    const win::Size d = win::GetDesktopSize();
    return r.left >= 0 && r.top >= 0 && r.right <= d.cx && r.bottom <= d.cy;
  }
  // The centred place of a window of the size on the desktop (negative offsets taken as 0).
  static win::Point Centred(int width, int height) {
    const win::Size d = win::GetDesktopSize();
    return {std::max(0, (d.cx - width) / 2), std::max(0, (d.cy - height) / 2)};
  }
};

}  // namespace campaign_test
