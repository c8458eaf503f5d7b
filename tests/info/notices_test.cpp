// The six picture notices: their closing rules by click and by clock with their sounds, the
// lines of each small event, the turn banner's rows and the colours of its funds, the level-up's
// tenth level and its blinking bar, a technology without effects, three empty faces, and a
// notice without its picture ending at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "ai/computer_player.h"
#include "core/full_width_number.h"
#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/level_up_notice.h"
#include "info/rule_notices.h"
#include "info/three_face_dialog.h"
#include "info/turn_start_notice.h"
#include "platform/os/clock.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/bitmap_buttons.h"
#include "ui/blink.h"
#include "ui/blink_probe.h"

namespace info_test {
namespace notices_test_cases {

// Fixture for notices that hold the caller until they close. A test therefore queues its clicks
// with ThenWhen or an idle script before it calls the Show function; those steps run while the
// notice is up and leave what they saw in the test's local variables.
class NoticesTest : public InfoWorld {
 protected:
  void SetUp() override {
    InfoWorld::SetUp();
    click_notices_away_ = false;  // each test clicks its notices itself
  }
  // Clicks the notice of the procedure `clicks` times once it is up, then lets `wait_ms` pass
  // and notes whether it is still up.
  void ThenClickNotice(win::DlgProc proc, int clicks, uint64_t wait_ms, bool* still_up) {
    // The step answers false until the notice is visible and does its work only then. It copies
    // the pointer `still_up`, so the caller's variable must live until the step has run.
    ThenWhen([=] {
      win::Hwnd notice = dialog_log::Open(proc);
      if (notice == nullptr || !win::IsWindowVisible(notice)) return false;
      for (int i = 0; i < clicks; ++i) ClickIn(notice, 20 + 40 * i, 20);  // apart: no double click
      // The clicks are handled before the clock moves on, so `wait_ms` counts from a click the
      // notice has already seen.
      win::headless::RunUntilIdle();
      win::headless::RunFor(wait_ms);
      *still_up = win::IsWindowVisible(notice);  // an ended dialog is hidden at once
      return true;
    });
  }
  // Takes every `n` out of a copy of the list and keeps the order of the rest, for sounds a test
  // does not want to pin down.
  static std::vector<int> Without(std::vector<int> sounds, int n) {
    sounds.erase(std::remove(sounds.begin(), sounds.end(), n), sounds.end());
    return sounds;
  }
};

TEST_F(NoticesTest, TheTechnologyNoticeClosesHalfASecondAfterAClickOrAtASecondClick) {
  // Each flag starts at the opposite of what is expected, so a step that never ran fails the test.
  bool up_after_400 = false, up_after_second = true;
  av::ClearSoundPlayLog();
  // One click and 400 ms: the notice must still be up, as the click only starts the half second.
  ThenClickNotice(TechAcquiredDialogProc, 1, 400, &up_after_400);
  EXPECT_EQ(ShowTechAcquiredDialog(frame_, 5), 1);
  EXPECT_TRUE(up_after_400);
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{53, 42}));
  // Two clicks and no waiting: the second one must end the notice by itself.
  ThenClickNotice(TechAcquiredDialogProc, 2, 0, &up_after_second);
  ShowTechAcquiredDialog(frame_, 5);
  EXPECT_FALSE(up_after_second);
  // The log holds both showings in order, so index 1 is the one ended by the second click.
  EXPECT_EQ(dialog_log::Of(TechAcquiredDialogProc)[1].result, 1);
}

TEST_F(NoticesTest, TheFaceMessageAnswersWhetherItWasClicked) {
  bool up = false;
  // After 600 ms the half second since the first click is over, so the box must be gone although
  // two more clicks followed.
  ThenClickNotice(GameMessageDialogProc, 3, 600, &up);  // later clicks are ignored
  EXPECT_EQ(ShowGameMessage(frame_, 1, "了解"), 1);
  EXPECT_FALSE(up);
  // Closed by the program instead: 0.
  ThenWhen([] {
    win::Hwnd box = dialog_log::Open(GameMessageDialogProc);
    if (box == nullptr) return false;
    // Posted rather than sent, so the step returns first and the dialog handles the message in its
    // own loop.
    win::PostMessage(box, win::WM_CLOSE, 0, 0);
    return true;
  });
  EXPECT_EQ(ShowGameMessage(frame_, 1, "了解"), 0);
}

TEST_F(NoticesTest, TheThreeFacesConfirmOrCancel) {
  // Button 1 answers 1 with sound 38, button 2 answers 0 with sound 10.
  struct Case {
    int button;
    int result, sound;
  } cases[] = {{1, 1, 38}, {2, 0, 10}};
  for (const Case& c : cases) {
    // Capturing `c` by reference is fine here because the dialog opens and closes within the same
    // turn of the loop.
    ThenWhen([&c] {
      win::Hwnd button = FindBitmapButton(c.button);
      if (button == nullptr || !win::IsWindowVisible(button)) return false;
      ClickIn(button, 10, 10);
      return true;
    });
    // Cleared for each button, so the exact comparison below allows one sound and no leftover from
    // the turn before.
    av::ClearSoundPlayLog();
    EXPECT_EQ(ShowThreeFaceDialog(frame_, 0, 1, 2, "  "), c.result);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{c.sound});
  }
  // Three empty places: only the title and the buttons.
  gdi::ColorRef a = 0, b = 0;
  ThenWhen([&] {
    win::Hwnd box = dialog_log::Open(ThreeFaceDialogProc);
    if (box == nullptr || !win::IsWindowVisible(box)) return false;
    // Both pixels come from one capture, so they show the same moment.
    const gdi::Surface shot = win::CaptureDesktop();
    // One point lies well inside the first face's place and the other near its corner; the same
    // colour at both means that no face was drawn there.
    const win::Point face = OnScreen(box, 144 + 42, 92 + 40),
                     empty = OnScreen(box, 144 + 3, 92 + 3);
    a = gdi::ReadPixel(shot, face.x, face.y);
    b = gdi::ReadPixel(shot, empty.x, empty.y);
    return dialog_log::CloseTheOpenDialog();
  });
  EXPECT_EQ(ShowThreeFaceDialog(frame_, 255, 255, 255, "  "), 0);
  EXPECT_EQ(a, b);
}

TEST_F(NoticesTest, APlayersSmallEventWaitsForTheClick) {
  // The first step clicks nothing and only lets five seconds pass, then notes that the notice is
  // still up. The step queued after it makes the click that closes it, so their order matters.
  bool up = false;
  // The player's turn: it waits for the click.
  ThenClickNotice(SmallEventDialogProc, 0, 5000, &up);
  ThenWhen([] {
    win::Hwnd notice = dialog_log::Open(SmallEventDialogProc);
    if (notice == nullptr) return false;
    ClickIn(notice, 20, 20);
    return true;
  });
  EXPECT_EQ(ShowSmallEventNotice(frame_, info_save::kModifiedTroop, NOTICE_AMBUSHED), 1);
  EXPECT_TRUE(up) << "still up after five seconds";
}

TEST_F(NoticesTest, TheComputersSmallEventTimings) {
  // The computer's turn is what makes the notice close by the clock; the setting is put back at
  // the end of the test.
  SetComputerTurn(1);
  // Nothing scripted: the notice goes by itself a second after it opened.
  win::headless::SetIdleScript(nullptr);
  // The time is taken around the whole call, opening included, which is why up to 100 ms above the
  // second are allowed.
  const uint64_t before = os::NowMilliseconds();
  ShowSmallEventNotice(frame_, info_save::kModifiedTroop, NOTICE_CRITICAL_HIT);
  const uint64_t took = os::NowMilliseconds() - before;
  EXPECT_GE(took, 1000u);
  EXPECT_LT(took, 1100u);
  // A click closes it at once.
  bool up = true;
  // The script captures `up` by reference and looks at the notice right after the click without
  // letting time pass, so the one-second clock cannot be what closed it.
  win::headless::SetIdleScript([&] {
    win::Hwnd notice = dialog_log::Open(SmallEventDialogProc);
    if (notice == nullptr || !win::IsWindowVisible(notice)) return false;
    ClickIn(notice, 20, 20);
    win::headless::RunUntilIdle();
    up = win::IsWindowVisible(notice);
    return true;
  });
  ShowSmallEventNotice(frame_, info_save::kModifiedTroop, NOTICE_CRITICAL_HIT);
  EXPECT_FALSE(up);
  SetComputerTurn(0);
}

TEST_F(NoticesTest, TheLinesOfEachKind) {
  // Kinds without a text of their own, here 0 and 9, get the general line. A kind with a single
  // line must answer an empty string for the second and not null, as EXPECT_STREQ tells the two
  // apart.
  struct Case {
    int kind;
    const char* line1;
    const char* line2;
  } cases[] = {
      {NOTICE_CRITICAL_HIT, "敵に対して有利なポジションを", "とりました！"},
      {NOTICE_AMBUSHED, "敵の待ち伏せにあいました！", ""},
      {NOTICE_SURPRISE_ATTACK, "敵に奇襲をかけました！", ""},
      {NOTICE_FUEL_CRASH, "燃料切れで墜落しました！", ""},
      {NOTICE_REPLENISHED, "補充を受けます。", ""},
      {0, "何かが起きました！", ""},
      {9, "何かが起きました！", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SmallEventLine1(c.kind), c.line1) << c.kind;
    EXPECT_STREQ(SmallEventLine2(c.kind), c.line2) << c.kind;
  }
}

TEST_F(NoticesTest, TheTurnBannerGoesAfterThreeSecondsWithItsSoundOrAtAClick) {
  av::ClearSoundPlayLog();
  // With no script nothing clicks, so only the clock can end the banner.
  win::headless::SetIdleScript(nullptr);
  const uint64_t before = os::NowMilliseconds();
  NotifyTurnStart(1);
  EXPECT_GE(os::NowMilliseconds() - before, 3000u);
  // Sound 42 is left out of the comparison; 14 must come before 7.
  EXPECT_EQ(Without(SoundsPlayed(), 42), (std::vector<int>{14, 7}));
  bool up = true;
  win::headless::SetIdleScript([&] {
    win::Hwnd banner = dialog_log::Open(TurnStartDialogProc);
    if (banner == nullptr || !win::IsWindowVisible(banner)) return false;
    ClickIn(banner, 20, 20);
    win::headless::RunUntilIdle();
    up = win::IsWindowVisible(banner);
    return true;
  });
  const uint64_t again = os::NowMilliseconds();
  NotifyTurnStart(1);
  EXPECT_FALSE(up);
  EXPECT_LT(os::NowMilliseconds() - again, 3000u);
  // The banner's result is 0 in both showings, whether the clock or a click ended it.
  for (const win::DialogCall& call : dialog_log::Of(TurnStartDialogProc)) EXPECT_EQ(call.result, 0);
}

TEST_F(NoticesTest, TheBannersRowsAndTheFundsColours) {
  // The index is the country's number, so country 3 uses row 3 and country 4 row 2.
  const int rows[] = {1, 1, 0, 3, 2, 4, 1, 1};  // countries 0 to 7
  for (int country = 0; country <= 7; ++country)
    EXPECT_EQ(TurnStartBannerRow(country), rows[country]) << country;
  // The cases sit on both sides of each limit: 0 is still colour 0 and -1 is colour 5, while
  // -10000 is still colour 5 and -10001 is colour 2.
  struct Case {
    int32_t funds;
    int color;
  } cases[] = {{0, 0}, {5000, 0}, {-1, 5}, {-10000, 5}, {-10001, 2}, {-2000000000, 2}};
  for (const Case& c : cases) EXPECT_EQ(TurnStartFundsColor(c.funds), c.color) << c.funds;
}

TEST_F(NoticesTest, LevelTenIsWrittenAAndItsMovementBarBlinks) {
  EXPECT_STREQ(FullWidthDigit(10), "Ａ");
  const int troop = info_save::kFirstLevelTroop + 9;  // level 10
  // Both start at -1, so the test fails if the step never reads the phases.
  int phase_a = -1, phase_b = -1;
  av::ClearSoundPlayLog();
  ThenWhen([&] {
    win::Hwnd notice = dialog_log::Open(LevelUpDialogProc);
    if (notice == nullptr || !win::IsWindowVisible(notice)) return false;
    phase_a = GetBlinkPhase();
    // Just over one blink step of 200 ms.
    win::headless::RunFor(210);
    phase_b = GetBlinkPhase();
    return dialog_log::CloseTheOpenDialog();
  });
  ShowLevelUpDialog(frame_, static_cast<uint16_t>(troop));
  EXPECT_NE(phase_a, phase_b) << "the last segment blinks every 200 ms";
  EXPECT_EQ(SoundsPlayed().front(), 45) << "the player's troop";
}

TEST_F(NoticesTest, WithoutItsPictureEachNoticeEndsAtOnce) {
  // Each case ties a picture to the call that needs it and to the procedure whose log entry is
  // checked.
  struct Case {
    const char* picture;
    std::function<int()> show;
    win::DlgProc proc;
  } cases[] = {
      {"Partget.bmp", [this] { return ShowTechAcquiredDialog(frame_, 5); }, TechAcquiredDialogProc},
      {"diarog4.bmp", [this] { return ShowGameMessage(frame_, 1, "x"); }, GameMessageDialogProc},
      {"Diarog3.bmp", [this] { return ShowThreeFaceDialog(frame_, 0, 1, 2, "  "); },
       ThreeFaceDialogProc},
      {"Evt_win2.bmp", [this] { return ShowSmallEventNotice(frame_, 703, 2); },
       SmallEventDialogProc},
      {"levelup.bmp", [this] { return ShowLevelUpDialog(frame_, 703); }, LevelUpDialogProc},
      {"Start.bmp",
       [] {
         // NotifyTurnStart is wrapped to return a number so that it fits the same function type as
         // the others.
         NotifyTurnStart(1);
         return 1;
       },
       TurnStartDialogProc},
  };
  win::headless::SetIdleScript(nullptr);  // nothing may wait
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::filesystem::path picture = InSet(std::string("DATA1/") + c.picture),
                                away = picture.string() + ".away";
    // The picture is hidden by renaming it and put back right after the call, before the checks: a
    // failed ASSERT leaves the test at once and would otherwise leave the folder without it for
    // later tests.
    std::filesystem::rename(picture, away);
    // Cleared for each case so that the count of 1 refers to this notice alone.
    win::ClearDialogLog();
    c.show();
    std::filesystem::rename(away, picture);
    // The dialog must have been opened once and then ended with 0; a notice that never opened
    // would fail here.
    ASSERT_EQ(dialog_log::Count(c.proc), 1);
    EXPECT_EQ(dialog_log::Of(c.proc)[0].result, 0);
    EXPECT_FALSE(dialog_log::Of(c.proc)[0].open);
  }
}

}  // namespace notices_test_cases
}  // namespace info_test
