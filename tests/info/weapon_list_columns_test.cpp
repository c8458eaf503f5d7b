// The weapon list's column toggles at 640 x 480, 800 x 600 and 1024 x 768: each shown group
// turned off and on again by a click on its toggle. With a group off, the window is narrower and
// shows its close button at its new right edge (against reviewed pictures, the row texts left
// out); the desktop it no longer covers shows the client again; turned on again, the window is
// as it opened, pixel for pixel. On a screen 640 pixels wide the defence columns beside all the
// others would make the window wider than the screen: that toggle is refused with its sound, and
// taken once another group has made room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "info/weapon_list_ids.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/os/profile.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/info/list_world.h"
#include "tests/support/golden.h"

namespace list_test {
namespace weapon_list_columns_test_cases {

// The groups in the order of their toggles, with their widths and names.
struct Group {
  int toggle, width;
  const char* name;
};
using namespace weapon_list_ids;

constexpr Group kGroups[5] = {{kCategoryToggle, 60, "class"},
                              {kAttackToggle, 180, "attack"},
                              {kDefenceToggle, 180, "defence"},
                              {kMoveToggle, 40, "movement"},
                              {kPriceToggle, 52, "price"}};
constexpr int kDefence = 2;

// Pixels of `now` that differ from `before` in `area` and outside every rectangle of `keep_out`.
int Differing(const gdi::Surface& now, const gdi::Surface& before, const win::Rect& area,
              const std::vector<win::Rect>& keep_out) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      bool out = false;
      for (const win::Rect& r : keep_out)
        out = out || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      if (!out && gdi::ReadPixel(now, x, y) != gdi::ReadPixel(before, x, y)) ++n;
    }
  return n;
}

class WeaponListColumns : public ListWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    ListWorld::SetUp();
  }
  bool Narrow() const { return GetParam().cx == 640; }
  void Open() {
    ASSERT_EQ(OpenWeaponListWindow(GetAppInstance()), 1);
    win::headless::RunUntilIdle();
    window_ = GetWeaponListWindow();
    ASSERT_NE(window_, nullptr);
    list_ = win::GetDlgItem(window_, kListControlId);
  }
  // The row texts of the shown groups, in the window's coordinates.
  std::vector<gdi::Rect> RowTexts(const bool (&shown)[5]) const {
    std::vector<std::pair<int, int>> cells = {{11, 171}};
    int x = 172;
    for (int g = 0; g < 5; ++g) {
      if (!shown[g]) continue;
      cells.push_back({x + 7, x + kGroups[g].width - 1});
      x += kGroups[g].width;
    }
    const win::Rect w = DesktopRectOf(window_), l = DesktopRectOf(list_);
    std::vector<gdi::Rect> skip;
    for (int y = l.top - w.top; y + 24 <= l.bottom - w.top; y += 24)
      for (const auto& [from, to] : cells)
        skip.push_back({16 + from - 1, y + 2, 16 + to - 1, y + 22});
    return skip;
  }
  win::Hwnd window_ = nullptr, list_ = nullptr;
};

TEST_P(WeaponListColumns, EachGroupOffShowsTheCloseButtonClearsWhatItLeftAndOnAgainIsAsOpened) {
  const gdi::Surface empty = Shot();  // the client without the list
  Open();
  const gdi::Surface opened = Shot();
  const win::Rect opened_area = DesktopRectOf(window_);
  const win::Rect desktop{0, 0, GetParam().cx, GetParam().cy};
  bool shown[5] = {true, true, !Narrow(), true, true};
  for (int g = 0; g < 5; ++g) {
    if (!shown[g]) continue;
    SCOPED_TRACE(kGroups[g].name);
    ClickControl(window_, kGroups[g].toggle);
    shown[g] = false;
    const gdi::Surface off = Shot();
    const win::Rect area = DesktopRectOf(window_);
    EXPECT_LT(area.Width(), opened_area.Width());
    // The close button at the new right edge, the frame, headers and toggles as reviewed.
    const std::string name =
        std::string("weapon_list_without_") + kGroups[g].name + (Narrow() ? "_narrow" : "_wide");
    EXPECT_TRUE(golden::MatchesGolden(off, area, name, RowTexts(shown)));
    const win::Rect close = DesktopRectOf(win::GetDlgItem(window_, 2));
    EXPECT_EQ(close.right, area.right);
    EXPECT_EQ(close.bottom, area.bottom);
    // What the window no longer covers shows the client as it was before the list opened.
    EXPECT_EQ(Differing(off, empty, desktop, {area}), 0);
    ClickControl(window_, kGroups[g].toggle);
    shown[g] = true;
    EXPECT_EQ(DesktopRectOf(window_), opened_area);
    EXPECT_EQ(Differing(Shot(), opened, desktop, {}), 0)
        << "the window differs from the one that opened";
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, WeaponListColumns,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

// On the narrow screen the defence columns are refused while all the other groups are shown
// (the window would be 752 pixels wide); with the attack columns off they fit and are shown, and
// the attack columns are then refused in turn.
class NarrowWeaponListColumns : public WeaponListColumns {};

TEST_P(NarrowWeaponListColumns, AGroupThatWouldNotFitTheScreenIsRefusedWithItsSound) {
  InitDirectSound(frame_);
  Open();
  const gdi::Surface opened = Shot();
  const win::Rect opened_area = DesktopRectOf(window_);
  const win::Rect client = DesktopRectOf(client_);
  const std::string refused = GetSoundEffectName(9);
  av::ClearSoundPlayLog();
  ClickControl(window_, kGroups[kDefence].toggle);
  ASSERT_FALSE(av::SoundPlayLog().empty());
  EXPECT_NE(av::SoundPlayLog().back().label.find(refused), std::string::npos);
  EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(window_, HeaderOf(kSortTotalDefence))))
      << "the defence header stays hidden";
  EXPECT_EQ(DesktopRectOf(window_), opened_area);
  EXPECT_EQ(Differing(Shot(), opened, {0, 0, 640, 480}, {}), 0);
  // The attack columns off: the defence columns fit beside the others, inside the client.
  ClickControl(window_, kGroups[1].toggle);
  ClickControl(window_, kGroups[kDefence].toggle);
  EXPECT_TRUE(win::IsWindowVisible(win::GetDlgItem(window_, HeaderOf(kSortTotalDefence))));
  const win::Rect wide = DesktopRectOf(window_);
  EXPECT_EQ(wide.Width(), 572);
  EXPECT_TRUE(wide.left >= client.left && wide.right <= client.right);
  av::ClearSoundPlayLog();
  ClickControl(window_, kGroups[1].toggle);
  ASSERT_FALSE(av::SoundPlayLog().empty());
  EXPECT_NE(av::SoundPlayLog().back().label.find(refused), std::string::npos);
  EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(window_, HeaderOf(kSortTotalAttack))));
  EXPECT_EQ(DesktopRectOf(window_), wide);
  // Closing writes what was shown.
  ClickControl(window_, 2);
  EXPECT_EQ(os::GetPrivateProfileInt("Disp", "bougyo", -1, folder_.Path() + "heiki.ini"), 1);
  EXPECT_EQ(os::GetPrivateProfileInt("Disp", "kougeki", -1, folder_.Path() + "heiki.ini"), 0);
  ShutdownDirectSound();
}

INSTANTIATE_TEST_SUITE_P(Narrow, NarrowWeaponListColumns, ::testing::Values(win::Size{640, 480}),
                         [](const ::testing::TestParamInfo<win::Size>&) {
                           return std::string("640x480");
                         });

}  // namespace weapon_list_columns_test_cases
}  // namespace list_test
