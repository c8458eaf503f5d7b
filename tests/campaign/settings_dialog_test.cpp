// The settings dialog: the positions and their option bytes, the silent first drawing and the
// sounds of each switch, Cancel putting back every option (the display of enemy troops and the
// wallpaper's number too), the wallpaper number's bounds and its buttons dead while the
// wallpaper is off, a number out of range from the settings file, the army's name locked before
// the first map, and the dialog with its display-mode menu open at each desktop size.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/system/settings_dialog.h"
#include "campaign/system/settings_positions.h"
#include "core/options.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/campaign_progress.h"
#include "platform/av/sound.h"
#include "tests/campaign/campaign_world.h"
#include "tests/support/golden.h"
#include "ui/name_entry_dialog.h"
#include "ui/popup_menu.h"

namespace campaign_test {
namespace settings_dialog_test_cases {

// The option byte behind each position (none for 17 to 24).
constexpr int kOptionOf[kSettingPositions] = {0,  1,  2,  3,  4,  5,  6,  28, 7,
                                              8,  9,  10, 11, 13, 14, 29, 12, -1,
                                              -1, -1, -1, -1, -1, -1, -1, 25, 26};

// Click places in the dialog's picture.
win::Point SwitchAt(int position) {
  const int column_x = position < 8 ? 50 : 280;
  return {column_x, 12 + 20 * (position % 8) + 8};
}
constexpr win::Point kWallpaperSwitch{320, 218};
constexpr win::Point kMinus{300, 248};
constexpr win::Point kPlus{336, 248};
constexpr win::Point kDisplayMode{190, 218};
constexpr win::Point kArmyName{120, 260};
constexpr win::Point kOk{353 + 30, 264 + 12};
constexpr win::Point kCancel{428 + 30, 264 + 12};
// The display-mode menu's items (plain look, 20 pixels each, from (35, 229)).
win::Point ModeItem(int i) { return {35 + 60, 229 + 20 * i + 10}; }

class SettingsDialogTest : public CampaignWorld {
 protected:
  // The frame's effect player, as the program starts it: an effect cuts the one before.
  void SetUp() override {
    CampaignWorld::SetUp();
    InitDirectSound(frame_);
  }
  void TearDown() override {
    ShutdownDirectSound();
    CampaignWorld::TearDown();
  }
  // The effects played since the log was cleared, by number.
  static std::vector<int> Effects() {
    std::vector<int> out;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      for (int n = 1; n <= SOUND_EFFECT_COUNT; ++n)
        if (r.label.find(GetSoundEffectName(n)) != std::string::npos) out.push_back(n);
    return out;
  }
  static bool Played(int effect) {
    for (int n : Effects())
      if (n == effect) return true;
    return false;
  }
  // A click in the shown settings dialog, once it is up. Clicks in a row land 6 pixels apart
  // by turns, as a player's do, so that two on one button are two presses and not a double
  // click (which the dialog's class turns into WM_LBUTTONDBLCLK).
  void ThenClick(win::Point p) {
    const int shift = (clicks_++ % 2) * 6;
    ThenWhen([p, shift] {
      win::Hwnd d = ShownWith(SettingsDlgProc);
      if (d == nullptr) return false;
      ClickAt(d, p.x + shift, p.y);
      return true;
    });
  }
  int clicks_ = 0;
  // A click on an item of the display-mode menu, once it is up over the dialog.
  void ThenClickMenuItem(int i) {
    ThenWhen([i] {
      win::Hwnd menu = ShownWith(PopupMenuDialogProc);
      if (menu == nullptr) return false;
      ClickAt(win::GetWindowOwner(menu), ModeItem(i).x, ModeItem(i).y);
      return true;
    });
  }
  void Then(std::function<void()> step) { CampaignWorld::Then(std::move(step)); }
  int Run() { return ShowSettingsDialog(frame_); }
};

TEST(SettingPositions, EachPositionReachesItsOptionByteAndTheEmptyOnesRefuse) {
  GameBlocks blocks;
  Options o;
  for (int n = 0; n < 40; ++n) o.SetByte(n, 0);
  for (int p = 0; p < 256; ++p) {
    SCOPED_TRACE(p);
    const int byte = p < kSettingPositions ? kOptionOf[p] : -1;
    if (byte < 0) {
      EXPECT_EQ(GetSettingByPosition(p), kNoSetting);
      EXPECT_EQ(SetSettingByPosition(p, 1), 0);
      continue;
    }
    EXPECT_EQ(SetSettingByPosition(p, 0x1203), 1);
    EXPECT_EQ(o.GetByte(byte), 3) << "the low byte is written";
    EXPECT_EQ(GetSettingByPosition(p), 3);
    o.SetByte(byte, 0);
  }
  for (int n = 0; n < 40; ++n) EXPECT_EQ(o.GetByte(n), 0) << "a refused position wrote byte " << n;
}

TEST_F(SettingsDialogTest, TheFirstDrawingIsSilentAndEachSwitchWritesAtOnceWithItsSound) {
  Options o;
  o.SetSw(1);
  o.SetBgm(1);
  o.SetMoveEf(0);
  av::ClearSoundPlayLog();
  std::vector<int> at_opening;
  ThenWhen([&] {
    if (ShownWith(SettingsDlgProc) == nullptr) return false;
    at_opening = Effects();
    av::ClearSoundPlayLog();
    return true;
  });
  ThenClick(SwitchAt(0));
  Then([&] {
    EXPECT_EQ(o.GetBgm(), 0) << "written at once";
    EXPECT_EQ(Effects(), std::vector<int>{39}) << "switched off";
    av::ClearSoundPlayLog();
  });
  ThenClick(SwitchAt(8));
  Then([&] {
    EXPECT_EQ(o.GetMoveEf(), 1);
    EXPECT_EQ(Effects(), std::vector<int>{42}) << "switched on";
  });
  ThenClick(kOk);
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(at_opening, std::vector<int>{50}) << "the opening's sound and no switch sounds";
  EXPECT_EQ(o.GetBgm(), 0);
  EXPECT_EQ(o.GetMoveEf(), 1);
}

TEST_F(SettingsDialogTest, CancelPutsBackEveryOptionIncludingTheDisplayModeAndTheWallpaperNumber) {
  Options o;
  for (int p = 0; p < kSettingPositions; ++p) SetSettingByPosition(p, p % 2);  // the sounds (1) on
  o.SetEnemy(1);
  o.SetWallPaper(1);
  SetSettingByPosition(26, 2);
  std::vector<uint16_t> before;
  for (int p = 0; p < kSettingPositions; ++p) before.push_back(GetSettingByPosition(p));
  for (int p : {0, 3, 7, 8, 15}) ThenClick(SwitchAt(p));
  ThenClick(kDisplayMode);
  ThenClickMenuItem(2);  // 非表示
  Then([&] { EXPECT_EQ(o.GetEnemy(), 2); });
  ThenClick(kPlus);
  Then([&] { EXPECT_EQ(GetSettingByPosition(26), 3); });
  ThenClick(kWallpaperSwitch);
  Then([&] {
    EXPECT_EQ(o.GetWallPaper(), 0);
    av::ClearSoundPlayLog();
  });
  ThenClick(kCancel);
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(StepsDone());
  for (int p = 0; p < kSettingPositions; ++p) EXPECT_EQ(GetSettingByPosition(p), before[p]) << p;
  EXPECT_TRUE(Played(10)) << "Cancel's sound";
}

TEST_F(SettingsDialogTest,
       TheWallpaperNumberStaysWithinZeroToFourAndItsButtonsAreDeadWhileTheWallpaperIsOff) {
  Options o;
  o.SetWallPaper(1);
  SetSettingByPosition(26, 3);
  ThenClick(kPlus);
  ThenClick(kPlus);  // 4 is the last
  Then([] { EXPECT_EQ(GetSettingByPosition(26), 4); });
  for (int i = 0; i < 6; ++i) ThenClick(kMinus);
  Then([] { EXPECT_EQ(GetSettingByPosition(26), 0); });
  ThenClick(kWallpaperSwitch);
  ThenClick(kPlus);
  Then([] { EXPECT_EQ(GetSettingByPosition(26), 0) << "no step while the wallpaper is off"; });
  ThenClick(kOk);
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(o.GetWallPaper(), 0);
}

TEST_F(SettingsDialogTest, ValuesFromTheSettingsFileThatNoControlShowsCountAsZero) {
  Options o;
  o.SetWallPaper(1);
  SetSettingByPosition(26, 200);
  o.SetEnemy(7);
  ThenClick(kPlus);
  ThenClick(kOk);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(GetSettingByPosition(26), 1) << "200 counted as 0, then one step up";
  EXPECT_EQ(o.GetEnemy(), 0);
}

TEST_F(SettingsDialogTest, TheArmysNameOpensOnlyOnceAMapWasPlayed) {
  int entries = 0;
  // No map played: the button is greyed and a click opens nothing.
  ThenClick(kArmyName);
  ThenClick(kOk);
  Run();
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(answers_->NamesEntered(), entries);
  // With one map played the name entry opens (the player types a name and Enter).
  CampaignProgress progress;
  progress.SelectEntry(1);
  progress.SetEntryTurns(4);
  answers_->SetArmyName("第七機甲軍");
  ThenClick(kArmyName);
  ThenWhen([] { return ShownWith(SettingsDlgProc) != nullptr; });
  ThenClick(kOk);
  Run();
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(answers_->NamesEntered(), entries + 1);
}

class SettingsDialogSizes : public SettingsDialogTest,
                            public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(SettingsDialogSizes, ItOpensAtTheOwnersCornerInsideTheDesktopWithItsMenuUnderTheButton) {
  win::Rect dialog{}, menu{};
  ThenClick(kDisplayMode);
  ThenWhen([&] {
    win::Hwnd m = ShownWith(PopupMenuDialogProc);
    if (m == nullptr) return false;
    win::Hwnd d = win::GetWindowOwner(m);
    dialog = RectOf(d);
    menu = RectOf(m);
    // The switches' labels are letters of the picture itself; the display mode's text and the
    // menu's items are drawn in the machine's fonts and are left out.
    const std::vector<gdi::Rect> fonts = {{40, 212, 166, 226},
                                          {35, 229, 35 + kPopupMenuWidth, 229 + 60}};
    EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), dialog, "settings_menu_open", fonts));
    ClickAt(m, 10, 10, win::input::Button::kRight);  // closes the menu without a choice
    return true;
  });
  ThenClick(kOk);
  Run();
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(dialog.left, 66);
  EXPECT_EQ(dialog.top, 56);
  EXPECT_LE(dialog.right, GetParam().cx);
  EXPECT_LE(dialog.bottom, GetParam().cy);
  EXPECT_EQ(menu.left, dialog.left + 35);
  EXPECT_EQ(menu.top, dialog.top + 229);
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsDialogSizes, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace settings_dialog_test_cases
}  // namespace campaign_test
