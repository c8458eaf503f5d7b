// The world of the information windows' tests: the program started as a player starts it, the
// frame up, and the sample set's "GData\INFO.VKG" loaded through the game's own load path, so
// that the operation's windows are open on the exercise at turn 6. A desktop size can be chosen;
// a player clicks the notices away unless a test scripts them itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/chosen_file.h"
#include "core/window_registry.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "info/troop_window.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "platform/av/sound.h"
#include "platform/win/desktop.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/dialog_log.h"
#include "tools/sampledata/data_info_save.h"

namespace info_test {

class InfoWorld : public flow_test::FlowWorld {
 protected:
  // Starts on a desktop of the size with the save loaded; the turn's banner is gone.
  void StartAt(win::Size desktop) {
    win::SetDesktopSize(desktop.cx, desktop.cy);
    win::headless::Init();
    FlowWorld::SetUp();
    if (HasFatalFailure()) return;
    // The steps first; between them a player clicks notices away unless a test turns that off.
    std::shared_ptr<flow_test::Steps> steps = steps_;
    win::headless::SetIdleScript([steps, this] {
      return steps->RunNext() || (click_notices_away_ && dialog_log::ClickAwayANotice());
    });
    std::filesystem::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/INFO.VKG",
                               InSet("GData/INFO.VKG"),
                               std::filesystem::copy_options::overwrite_existing);
    StartFrameWithoutTitle();
    if (HasFatalFailure()) return;
    SetChosenFile(InSet("GData/INFO.VKG").string().c_str());
    ASSERT_EQ(LoadSavedGame(), 1);
    win::headless::RunFor(100);
  }
  void SetUp() override { StartAt(win::Size{1024, 768}); }

  // The troop window shows the troop as the map's click asks it to.
  static void SelectOnMap(int troop) {
    UpdateTroopWindow(static_cast<uint16_t>(troop));
    win::headless::RunUntilIdle();
  }
  // A point of a window's client area on the desktop.
  static win::Point OnScreen(win::Hwnd window, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(window, &p);
    return p;
  }
  static void ClickIn(win::Hwnd window, int x, int y) {
    const win::Point p = OnScreen(window, x, y);
    win::headless::Click(p.x, p.y);
  }
  static void MoveIn(win::Hwnd window, int x, int y) {
    const win::Point p = OnScreen(window, x, y);
    win::headless::MoveMouse(p.x, p.y);
  }
  static win::Rect ScreenRect(win::Hwnd window) {
    win::Rect r;
    win::GetWindowRect(window, &r);
    return r;
  }
  // The sound effects played since the log was cleared, by number.
  static std::vector<int> SoundsPlayed() {
    std::vector<int> out;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      for (int n = 1; n <= SOUND_EFFECT_COUNT; ++n)
        if (r.label.find(GetSoundEffectName(n)) != std::string::npos) out.push_back(n);
    return out;
  }
  bool click_notices_away_ = true;

  static Troop TroopAt(int index) {
    Troop t;
    t.Attach(index);
    return t;
  }
};

}  // namespace info_test
