// The weapon list in the operation of the list world: the weapon types it lists, its default
// order and its keys, its widths and heights, its buttons and its settings; and the unit list's
// start on a screen 640 pixels wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "info/unit_list_state.h"
#include "info/weapon_details.h"
#include "info/weapon_explanation.h"
#include "info/weapon_explanation_probe.h"
#include "info/weapon_list_ids.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/os/profile.h"
#include "tests/info/list_world.h"
#include "ui/weapon_spec_chart.h"
#include "tools/sampledata/data_builders.h"

namespace list_test {
namespace weapon_list_test_cases {

using namespace weapon_list_ids;

class WeaponListTest : public ListWorld {
 protected:
  void Open() {
    ASSERT_EQ(OpenWeaponListWindow(GetAppInstance()), 1);
    win::headless::RunUntilIdle();
    window_ = GetWeaponListWindow();
    ASSERT_NE(window_, nullptr);
    list_ = win::GetDlgItem(window_, kListControlId);
  }
  // The weapons of the rows as they show, read through the list control's rows.
  std::vector<int> Shown() const {
    std::vector<int> out;
    const int count = static_cast<int>(win::SendMessage(list_, win::LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      win::SendMessage(list_, win::LB_SETCURSEL, static_cast<win::WParam>(i), 0);
      win::SendMessage(window_, win::WM_COMMAND,
                       win::MakeWParam(kListControlId, win::LBN_SELCHANGE), 0);
      ClearWeaponDetails();
      win::SendMessage(window_, win::WM_COMMAND, kDetails, 0);
      out.push_back(GetWeaponDetailCount() == 1 ? GetWeaponDetail(0) : -1);
    }
    ClearWeaponDetails();
    return out;
  }
  win::Size WindowSize() const {
    const win::Rect r = DesktopRectOf(window_);
    return {r.Width(), r.Height()};
  }
  int Setting(const char* section, const char* key) const {
    return os::GetPrivateProfileInt(section, key, -999, folder_.Path() + "heiki.ini");
  }
  win::Hwnd window_ = nullptr, list_ = nullptr;
};

TEST_F(WeaponListTest, ListsEveryProducibleWeaponTypeByCategory) {
  Open();
  EXPECT_FALSE(win::IsWindowEnabled(win::GetDlgItem(window_, kDetails)));  // nothing selected yet
  const std::vector<int> shown = Shown();
  ASSERT_EQ(shown.size(),
            static_cast<size_t>(
                SAMPLE_WEAPON_COUNT));  // the sample weapons; none at price 0, none without a class
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kPriceZeroWeapon), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kNoClassWeapon), 0);
  Weapon w;
  int previous = -1;
  for (int id : shown) {
    ASSERT_GE(id, 0);
    ASSERT_LT(id, 500);
    w.Attach(id);
    EXPECT_GE(w.GetUnitClass(), previous) << id;  // the default key: the category, ascending
    previous = w.GetUnitClass();
  }
  EXPECT_EQ(WindowSize(), (win::Size{752, 288}));
  EXPECT_EQ(DesktopRectOf(list_).Width(), 684);
  EXPECT_EQ(DesktopRectOf(list_).Height(), 288 - 168);
}

TEST_F(WeaponListTest, TotalAttackAndPriceKeysSortByTheirSums) {
  Open();
  ClickControl(window_, HeaderOf(kSortTotalAttack));
  std::vector<int> shown = Shown();
  auto attack = [](int id) {
    int sum = 0;
    for (int k = 0; k < 5; ++k) sum += BestArmamentValue(id, k);
    return sum;
  };
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(attack(shown[i - 1]), attack(shown[i]));
  ClickControl(window_, HeaderOf(kSortPrice));
  ClickControl(window_, HeaderOf(kSortPrice));  // again: descending
  shown = Shown();
  Weapon a, b;
  for (size_t i = 1; i < shown.size(); ++i) {
    a.Attach(shown[i - 1]);
    b.Attach(shown[i]);
    EXPECT_GE(a.GetPrice(), b.GetPrice());
  }
}

TEST_F(WeaponListTest, GroupTogglesSetTheWidthsAndDragsSnapTheHeights) {
  Open();
  const struct {
    int toggle, list, window;
  } kSteps[] = {{kDefenceToggle, 504, 572}, {kAttackToggle, 328, 396},  {kPriceToggle, 328, 396},
                {kAttackToggle, 452, 520},  {kDefenceToggle, 632, 700}, {kPriceToggle, 684, 752}};
  for (const auto& s : kSteps) {
    ClickControl(window_, s.toggle);
    EXPECT_EQ(DesktopRectOf(list_).Width(), s.list) << s.toggle;
    EXPECT_EQ(WindowSize().cx, s.window) << s.toggle;
  }
  for (int by : {60, 13, -500, 200}) {
    const win::Rect r = DesktopRectOf(window_);
    win::headless::Drag({r.left + 100, r.bottom - 2}, {r.left + 100, r.bottom - 2 + by}, 4);
    win::headless::RunUntilIdle();
    const int h = WindowSize().cy;
    EXPECT_EQ((h - 96) % 24, 0) << by;
    EXPECT_GE(h, 288) << by;
    EXPECT_EQ(DesktopRectOf(list_).Height(), h - 168);
  }
}

// The explanation button opens the dialog; sound 5 follows its return. The details button and a
// double click open the weapon detail dialog.
TEST_F(WeaponListTest, ButtonsOpenTheDetailsAndTheExplanation) {
  InitDirectSound(frame_);
  Open();
  ClickRow(list_, 0);
  ASSERT_TRUE(win::IsWindowEnabled(win::GetDlgItem(window_, kExplanation)));
  const std::vector<int> shown = Shown();
  ClickRow(list_, 0);
  bool seen = false;
  Then([&seen] {
    seen = GetExplanationView().lines > 0;
    win::SendMessage(win::FindWindow("#32770", ""), win::WM_COMMAND, 1, 0);
  });
  av::ClearSoundPlayLog();
  ClickControl(window_, kExplanation);
  EXPECT_TRUE(seen);
  ASSERT_FALSE(av::SoundPlayLog().empty());
  EXPECT_NE(av::SoundPlayLog().back().label.find(GetSoundEffectName(5)), std::string::npos);
  ClearWeaponDetails();
  ClickControl(window_, kDetails);
  ASSERT_EQ(GetWeaponDetailCount(), 1);
  EXPECT_EQ(GetWeaponDetail(0), shown[0]);
  ClickRow(list_, 3, true);
  ASSERT_EQ(GetWeaponDetailCount(), 2);
  EXPECT_EQ(GetWeaponDetail(1), shown[3]);
  ShutdownDirectSound();
}

TEST_F(WeaponListTest, ClosingWritesItsSettings) {
  Open();
  ClickControl(window_, kAttackToggle);
  ClickControl(window_, HeaderOf(kSortMove));
  ClickControl(window_, 2);
  EXPECT_EQ(GetWeaponListWindow(), nullptr);
  EXPECT_EQ(Setting("Disp", "kougeki"), 0);
  EXPECT_EQ(Setting("Disp", "bougyo"), 1);
  EXPECT_EQ(Setting("SORT", "by"), kSortMove);
  EXPECT_EQ(Setting("SORT", "kind"), 0);
  EXPECT_EQ(Setting("Window", "height"), 288);
}

// On a screen 640 pixels wide the weapon list starts without its defence columns and the unit
// list without its weapon column, whatever their files hold, and closing writes them off.
class NarrowScreenTest : public ListWorld {
 protected:
  void SetUp() override {
    win::SetDesktopSize(640, 480);
    ListWorld::SetUp();
  }
};

TEST_F(NarrowScreenTest, TheWideColumnsStartHiddenAndAreWrittenOff) {
  PutSettings("heiki.ini", "[Disp]\r\nbougyo=1\r\n");
  PutSettings("blist.ini", "[Disp]\r\nheikimei=1\r\n");
  ASSERT_EQ(win::GetDesktopSize(), (win::Size{640, 480}));
  ASSERT_EQ(OpenWeaponListWindow(GetAppInstance()), 1);
  win::headless::RunUntilIdle();
  const win::Hwnd weapons = GetWeaponListWindow();
  EXPECT_EQ(DesktopRectOf(weapons).Width(), 572);
  EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(weapons, HeaderOf(kSortTotalDefence))));
  ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
  win::headless::RunUntilIdle();
  const win::Hwnd units = GetUnitListWindow();
  EXPECT_EQ(DesktopRectOf(units).Width(), 576);
  EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(units, unit_list::kFirstHeader + 3)))
      << "the weapon column";
  // Both default layouts lie inside the MDI client.
  win::Rect client = DesktopRectOf(client_);
  for (win::Hwnd w : {weapons, units}) {
    const win::Rect r = DesktopRectOf(w);
    EXPECT_TRUE(r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                r.bottom <= client.bottom);
  }
  // A column that makes the list wider than the client moves it left, its close button inside.
  ClickControl(units, unit_list::kFirstToggle + 1);
  const win::Rect wide = DesktopRectOf(units);
  EXPECT_EQ(wide.Width(), 688);
  EXPECT_EQ(wide.right, client.right);
  win::DestroyWindow(units);
  win::DestroyWindow(weapons);
  EXPECT_EQ(os::GetPrivateProfileInt("Disp", "bougyo", -1, folder_.Path() + "heiki.ini"), 0);
  EXPECT_EQ(os::GetPrivateProfileInt("Disp", "heikimei", -1, folder_.Path() + "blist.ini"), 1);
  // The unit list was widened by the player: it wrote what it showed. Opened again, it hides
  // the weapon column on this screen, and writes 0 when closed.
  ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
  win::DestroyWindow(GetUnitListWindow());
  EXPECT_EQ(os::GetPrivateProfileInt("Disp", "heikimei", -1, folder_.Path() + "blist.ini"), 0);
}

}  // namespace weapon_list_test_cases
}  // namespace list_test
