// The remembered window placements belong to the screen they were saved on: a game played once
// on a small screen must not shrink or hide the windows of the next game on a large one.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "platform/win/desktop.h"
#include "settings_test_env.h"

namespace settings_screen_size_test_cases {

class SettingsScreenSizeTest : public ProgramFolderTest {
 protected:
  void TearDown() override { win::SetDesktopSize(desktop_.cx, desktop_.cy); }
  // The game's settings read on a screen of the size, as a start does.
  static void StartOn(int width, int height) {
    win::SetDesktopSize(width, height);
    ASSERT_EQ(LoadSettings(), 1);
  }
  // The placements that differ between the screens: the terrain and troop information windows,
  // the HQ window and the map view.
  static void ExpectDefaultsOf(int width) {
    ASSERT_EQ(FullScreenWidth(), width);
    const int fh = FullScreenHeight();
    const uint16_t narrow = width <= 640 ? 0 : 1;
    struct Want {
      int n;
      WindowPlacement p;
    } wants[] = {
        {19, {1, 156, 436, 0, 0, narrow}},
        {28, {1, 0, 436, 0, 0, narrow}},
        {29, {1, 0, 0, width, fh, 1}},
        {31, {1, 256, 0, width - 256, fh - 50, 1}},
    };
    for (const Want& w : wants) {
      SCOPED_TRACE("placement " + std::to_string(w.n));
      const WindowPlacement p = GetWindowPlacementEntry(w.n);
      EXPECT_EQ(p.x, w.p.x);
      EXPECT_EQ(p.y, w.p.y);
      EXPECT_EQ(p.width, w.p.width);
      EXPECT_EQ(p.height, w.p.height);
      EXPECT_EQ(p.state, w.p.state);
    }
  }

  const win::Size desktop_ = win::GetDesktopSize();
};

// One game at 640 x 480 (its terrain and HQ windows hidden, its map view small), then the next
// at 1024 x 768, and the way back: each start gets its own screen's layout.
TEST_F(SettingsScreenSizeTest, PlacementsSavedOnAnotherScreenGiveWayToThisScreensDefaults) {
  struct Case {
    int from_w, from_h, to_w, to_h;
  } cases[] = {
      {640, 480, 1024, 768}, {1024, 768, 640, 480}, {800, 600, 1024, 768}, {1024, 768, 1024, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from_w) + "x" + std::to_string(c.from_h) + " then " +
                 std::to_string(c.to_w) + "x" + std::to_string(c.to_h));
    dir_.Put("VKTZ2.INI", "");
    StartOn(c.from_w, c.from_h);
    SetWindowPlacementEntry(31, {1, 256, 0, 352, 429, 3});  // the map view as the player left it
    ASSERT_EQ(SaveSettings(), 1);
    StartOn(c.to_w, c.to_h);
    ExpectDefaultsOf(c.to_w);
  }
}

// On the screen they were saved on, the placements are the player's; a file written before the
// screen was kept with them has its placements taken as they stand.
TEST_F(SettingsScreenSizeTest, PlacementsOfTheSameScreenOrOfAnOlderFileAreKept) {
  StartOn(1024, 768);
  SetWindowPlacementEntry(19, {1, 10, 20, 0, 0, 0});
  SetWindowPlacementEntry(31, {1, 300, 5, 600, 500, 3});
  ASSERT_EQ(SaveSettings(), 1);
  for (bool older_file : {false, true}) {
    SCOPED_TRACE(older_file ? "older file" : "same screen");
    if (older_file) {
      std::string text = dir_.Get("VKTZ2.INI");
      const size_t at = text.find("WndScreen=");
      ASSERT_NE(at, std::string::npos);
      text.erase(at, text.find("\r\n", at) + 2 - at);
      dir_.Put("VKTZ2.INI", text);
    }
    StartOn(1024, 768);
    EXPECT_EQ(GetWindowPlacementEntry(19).x, 10);
    EXPECT_EQ(GetWindowPlacementEntry(19).state, 0);
    EXPECT_EQ(GetWindowPlacementEntry(31).width, 600);
    EXPECT_EQ(GetWindowPlacementEntry(31).height, 500);
  }
}

}  // namespace settings_screen_size_test_cases
