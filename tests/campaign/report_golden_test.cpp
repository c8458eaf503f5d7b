// The headquarters' full-size screens of a won operation and of saving, as a player sees them at
// every desktop size, against reviewed pictures: the system menu back in its menu after a save,
// and the map-clear report's results (page 1), its reward half way through the count-up (page 2),
// the first level-up notice over its level-up page (page 3) and its closing words (page 8).
// Texts drawn in the machine's fonts are left out of the pictures and probed for their ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/commanders/commander_level_up.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/hq_services.h"
#include "campaign/report/clear_report.h"
#include "campaign/report/clear_report_state.h"
#include "campaign/system/system_menu.h"
#include "info/info_launchers.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/headless/file_dialog_player.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/campaign/golden_screen_checks.h"
#include "tests/support/golden.h"

namespace campaign_test {
namespace report_golden_test_cases {

using win::headless::FileDialogAction;

constexpr gdi::ColorRef kGreen = gdi::Rgb(0, 255, 128);  // the figures' style

// When the voice was last heard (virtual ms), -1 when it was not.
int64_t VoiceAt(int voice) {
  int64_t at = -1;
  for (const av::SoundPlayRecord& r : av::SoundPlayLog())
    if (r.label.find(std::to_string(voice) + ".wav") != std::string::npos)
      at = static_cast<int64_t>(r.at_ms);
  return at;
}

class SystemMenuGoldenTest : public CampaignScreenWorld,
                             public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(SystemMenuGoldenTest, BackInItsMenuAfterASave) {
  win::ShowWindow(GetBkWindow(), win::SW_SHOW);
  ThenIn(SystemMenuDlgProc, [](win::Hwnd menu) {
    win::headless::PlayFileDialog({FileDialogAction::Ok()});
    ClickIn(menu, 16 + 54, 16 + 18);
  });
  // "保存が終了しました。" heard, then the menu state again after the step's 200 ms (the
  // player waits a little on a still screen).
  ThenWhen([] {
    return Shown(SystemMenuDlgProc) && win::headless::PendingFileDialogActions() == 0 &&
           VoiceAt(802) >= 0;
  });
  Then([] { os::AdvanceVirtualClock(400); });
  ThenWhen([] {
    if (!Shown(SystemMenuDlgProc)) return false;
    win::Hwnd menu = DialogOf(SystemMenuDlgProc);
    const gdi::Surface shot = win::CaptureDesktop();
    const gdi::Rect r = RectOf(menu);
    EXPECT_TRUE(FullSizeAtBkOffsets(shot, r));
    // The text area under the buttons: "必要な操作を選択してください。".
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "system_menu_after_save", {{132, 408, 462, 450}}));
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 132, r.top + 408, r.left + 451, r.top + 424}, kWhite,
                               20, 40))
        << "the menu's line";
    ClickIn(menu, 512 + 54, 424 + 18);
    return true;
  });
  EXPECT_EQ(ShowSystemMenu(GetBkWindow(), SYSTEM_MENU_MENU), 4);
  EXPECT_TRUE(StepsDone());
  EXPECT_NE(GetSavePath()[0], 0) << "the save was written";
}

INSTANTIATE_TEST_SUITE_P(Desktops, SystemMenuGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

class ReportGoldenTest : public CampaignScreenWorld,
                         public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    // The exercise won, in chapter 1 so that the sortie commanders rise a level (the report
    // gives each the experience of its next level).
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
    CampaignProgress().SetChapter(1);
    player.SetState(COUNTRY_WON);
    player.SetStateTurn(6);
    player.SetFunds(1000);
    GameImage().SetRewardMoney(8000);
    // The report over BkWindow, as the frame runs it after a won operation.
    if (GetBkWindow() == nullptr) SetBkWindow(CreateBkWindow(frame_));
    win::ShowWindow(GetBkWindow(), win::SW_SHOW);
  }
  static win::Hwnd Report() { return DialogOf(ClearReportDlgProc); }
  // The report on show, its page painted, waiting for a click.
  static ReportState* Waiting() {
    if (!Shown(ClearReportDlgProc)) return nullptr;
    ReportState* s = ReportOf(Report());
    return s != nullptr && s->ready && !s->drawing ? s : nullptr;
  }
  static void ClickNext() { ClickIn(Report(), 468 + 58, 456 + 8); }
  // The report (with what is over it) compared with its picture; the operator's name and the
  // two lines beside the portrait are left out and probed.
  static void Check(const char* name, std::vector<gdi::Rect> skip) {
    const gdi::Surface shot = win::CaptureDesktop();
    const gdi::Rect r = RectOf(Report());
    EXPECT_TRUE(FullSizeAtBkOffsets(shot, r)) << name;
    skip.push_back({136, 366, 600, 450});
    EXPECT_TRUE(golden::MatchesGolden(shot, r, name, skip));
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 136, r.top + 398, r.left + 600, r.top + 420}, kWhite,
                               20, 40))
        << name << ": the operator's line";
  }
};

TEST_P(ReportGoldenTest, ResultsRewardCountUpLevelUpAndClosingWords) {
  // Page 0, the greeting: on to the results.
  ThenWhen([] {
    ReportState* s = Waiting();
    if (s == nullptr || s->page != 0) return false;
    ClickNext();
    return true;
  });
  ThenWhen([] {
    ReportState* s = Waiting();
    if (s == nullptr || s->page != 1) return false;
    // The results' rows: the map's name line, the countries and the corps' names and figures.
    const gdi::Rect r = RectOf(Report());
    Check("report_results", {{40 + 184, 20 + 6, 40 + 560, 20 + 28},
                             {40 + 224, 20 + 38, 40 + 560, 20 + 158},
                             {40 + 64, 20 + 170, 40 + 560, 20 + 310}});
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::HasInk(
        shot, {r.left + 40 + 184, r.top + 20 + 6, r.left + 600, r.top + 20 + 28}, kWhite, 20, 20))
        << "the map's name";
    EXPECT_TRUE(golden::HasInk(
        shot, {r.left + 40 + 64, r.top + 20 + 170, r.left + 600, r.top + 20 + 190}, kGreen, 20, 20))
        << "the first corps' kills";
    ClickNext();
    return true;
  });
  // The count-up: 1000 a tick from 0 to the funds with the reward, 9000.
  ThenWhen([] {
    ReportState* s = Shown(ClearReportDlgProc) ? ReportOf(Report()) : nullptr;
    if (s == nullptr || s->page != 2 || s->counter != 5000) return false;
    const gdi::Rect r = RectOf(Report());
    Check("report_reward_counting", {{164 + 160, 56 + 46, 164 + 312, 56 + 140}});
    const gdi::Surface shot = win::CaptureDesktop();
    for (int y : {50, 78, 114})
      EXPECT_TRUE(golden::HasInk(
          shot, {r.left + 164 + 170, r.top + 56 + y, r.left + 164 + 312, r.top + 56 + y + 22},
          kWhite, 20, 10))
          << "the figure at " << y;
    ClickNext();  // completes the count-up
    return true;
  });
  ThenWhen([] {
    ReportState* s = Waiting();
    if (s == nullptr || s->page != 2 || !s->count_done) return false;
    ClickNext();
    return true;
  });
  // The first level-up notice over the report, the report's mark greyed behind it.
  ThenWhen([] {
    win::Hwnd notice = DialogOf(LevelUpDlgProc);
    if (notice == nullptr || !Shown(LevelUpDlgProc)) return false;
    const gdi::Rect n = RectOf(notice);
    const gdi::Rect r = RectOf(Report());
    EXPECT_EQ(n.left, r.left + (640 - 512) / 2) << "centred";
    EXPECT_EQ(n.top, r.top + (480 - 260) / 2 - 40) << "40 above the centre";
    Check(
        "report_level_up",
        {{n.left - r.left + 136, n.top - r.top + 14, n.left - r.left + 500, n.top - r.top + 80},
         {n.left - r.left + 136, n.top - r.top + 88, n.left - r.left + 500, n.top - r.top + 234}});
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(
        golden::HasInk(shot, {n.left + 136, n.top + 14, n.left + 500, n.top + 34}, kWhite, 20, 20))
        << "the commander's name";
    EXPECT_TRUE(golden::HasInk(shot, {n.left + 160, n.top + 90, n.left + 484, n.top + 108}, kYellow,
                               20, 20))
        << "the first skill";
    return true;
  });
  // Each notice closed by its OK button, up to the closing words.
  ThenWhen([] {
    if (Shown(LevelUpDlgProc)) {
      ClickIn(DialogOf(LevelUpDlgProc), kLevelUpOkLeft + 10, kLevelUpOkTop + 7);
      return false;
    }
    ReportState* s = Waiting();
    if (s == nullptr || s->page < 8) return false;
    Check("report_closing_words", {});
    ClickNext();
    return true;
  });
  ShowClearReport(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReportGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace report_golden_test_cases
}  // namespace campaign_test
