// The top menu: its intro (long after a start, short otherwise), the highlight under the mouse,
// the buttons' press areas, the closing animation, the right click that skips, and the question
// of the title button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/operations/top_menu.h"
#include "campaign/operations/top_menu_probe.h"
#include "core/app_instance.h"
#include "core/options.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/os/clock.h"
#include "resources/screen_templates.h"
#include "tests/campaign/campaign_world.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"

namespace campaign_test {
namespace top_menu_test_cases {

// Drives the top menu dialog through queued input steps and checks the answer it ends with, the
// sounds it logged and the pixels it drew. Each test queues its steps first, because running the
// menu is a modal call that returns only when the dialog ends; the steps act while it is open. The
// sound log doubles as the clock of the intro: effects 22 and 21 mark its wipes, so the log has to
// be emptied before a menu is run a second time in one test.
class TopMenuTest : public CampaignWorld {
 protected:
  void SetUp() override {
    CampaignWorld::SetUp();
    Options().SetSw(1);
    InitDirectSound(frame_);  // as the program plays its effects: each cuts the one before
    av::ClearSoundPlayLog();
  }
  // Undoes SetUp in reverse order: sound was started last, on the world's frame_, so it goes
  // first.
  void TearDown() override {
    ShutdownDirectSound();
    CampaignWorld::TearDown();
  }
  int RunMenu() {
    return static_cast<int>(
        win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, frame_, TopMenuDlgProc, 0));
  }
  // Turns the play log back into effect numbers, in the order played, by looking for each effect's
  // name inside the record's label. A record that matches no name adds nothing.
  static std::vector<int> Effects() {
    std::vector<int> out;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      for (int n = 1; n <= SOUND_EFFECT_COUNT; ++n)
        if (r.label.find(GetSoundEffectName(n)) != std::string::npos) out.push_back(n);
    return out;
  }
  // The pixels of the shown menu, row by row.
  static std::vector<gdi::ColorRef> MenuPixels() {
    // Cropped to the dialog, so two captures compare point by point as long as the menu stays put.
    const gdi::Surface shot = golden::Crop(win::CaptureDesktop(), RectOf(ShownDialog()));
    std::vector<gdi::ColorRef> out;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) out.push_back(gdi::ReadPixel(shot, x, y));
    return out;
  }
  static int Count(int effect) {
    int n = 0;
    for (int e : Effects()) n += e == effect;
    return n;
  }
  // A step that waits until the menu shows and the intro's last wipe has played out: its
  // sound heard and no timer left running.
  void ThenIntroDone() {
    // Counts over the whole log: a 21 left from an earlier run would already satisfy the sound
    // part of this wait.
    ThenWhen([] {
      return ShownWith(TopMenuDlgProc) != nullptr && Count(21) > 0 &&
             win::GetNextTimerDue() == UINT64_MAX;
    });
  }
};

TEST_F(TopMenuTest, TheLongIntroPlaysOnceAfterAStartAndTheShortOneAfterwards) {
  SetTopMenuIntroFlag(1);
  ThenIntroDone();
  Then([] { ClickAt(ShownDialog(), 100, 40); });
  EXPECT_EQ(RunMenu(), TOP_MENU_OPERATIONS);
  EXPECT_EQ(Count(22), 1) << "the long intro's first wipe";
  EXPECT_EQ(Count(21), 1) << "and its last";
  EXPECT_EQ(GetTopMenuIntroFlag(), 0);
  // Without this the first run's 21 would still count, and the checks below would see its 22 as
  // well.
  av::ClearSoundPlayLog();
  ThenIntroDone();
  Then([] { ClickAt(ShownDialog(), 100, 40); });
  EXPECT_EQ(RunMenu(), TOP_MENU_OPERATIONS);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(Count(22), 0) << "the short intro";
  EXPECT_EQ(Count(21), 1);
}

// The early click lands on the headquarters button, so an answer of TOP_MENU_SYSTEM shows that it
// was dropped and that the later click ended the menu.
TEST_F(TopMenuTest, ClicksDuringTheIntroAreIgnored) {
  SetTopMenuIntroFlag(1);
  ThenWhen([] { return ShownWith(TopMenuDlgProc) != nullptr; });
  Then([] { ClickAt(ShownDialog(), 120, 90); });  // the headquarters, while the wipes run
  ThenIntroDone();
  Then([] { ClickAt(ShownDialog(), 140, 140); });
  EXPECT_EQ(RunMenu(), TOP_MENU_SYSTEM);
  EXPECT_TRUE(StepsDone());
}

TEST_F(TopMenuTest, ButtonThreesClickAreaIsTwoPixelsTallerThanItsHoverArea) {
  SetTopMenuIntroFlag(0);
  std::vector<gdi::ColorRef> before, hovered;
  ThenIntroDone();
  Then([&] {
    before = MenuPixels();
    MoveTo(ShownDialog(), 100, 164);  // below the hover area (to y 163)
  });
  // The picture is taken a step after the move, which gives a highlight the chance to be drawn.
  Then([&] {
    hovered = MenuPixels();
    ClickAt(ShownDialog(), 100, 165);  // the click area reaches y 165
  });
  EXPECT_EQ(RunMenu(), TOP_MENU_SYSTEM);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(before == hovered) << "no highlight under the hover area";
}

TEST_F(TopMenuTest, DecliningTheReturnToTheTitleLeavesTheMenuAsItWas) {
  SetTopMenuIntroFlag(0);
  ThenIntroDone();
  Then([this] {
    // Set before the click, since the click is what brings up the question.
    answers_->DeclineNextQuestion();
    ClickAt(ShownDialog(), 500, 430);
  });
  // Waits for the question to be gone; a click on the headquarters then proves the menu still
  // answers.
  ThenWhen([] {
    return ShownWith(TopMenuDlgProc) != nullptr && ShownWith(ConfirmDialogProc) == nullptr;
  });
  Then([] { ClickAt(ShownDialog(), 120, 90); });
  EXPECT_EQ(RunMenu(), TOP_MENU_HEADQUARTERS);
  EXPECT_TRUE(StepsDone());
}

TEST_F(TopMenuTest, ARightClickDuringTheClosingAnimationEndsItAtTheNextTick) {
  SetTopMenuIntroFlag(0);
  uint64_t chosen_at = 0;
  ThenIntroDone();
  Then([&] {
    ClickAt(ShownDialog(), 100, 40);
    chosen_at = os::NowMilliseconds();
  });
  Then([] { ClickAt(ShownDialog(), 320, 240, win::input::Button::kRight); });
  EXPECT_EQ(RunMenu(), TOP_MENU_OPERATIONS);
  EXPECT_TRUE(StepsDone());
  // Four ticks would take 1600 ms; 900 leaves room for two ticks of 400 but not for three.
  EXPECT_LE(os::NowMilliseconds() - chosen_at, 900u) << "not the four ticks of 400 ms";
}

class TopMenuSizes : public TopMenuTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  // StartAt takes the place of the plain world set-up, so the sound preparation is repeated here;
  // TearDown is inherited.
  void SetUp() override {
    StartAt(GetParam());
    Options().SetSw(1);
    InitDirectSound(frame_);
  }
};

TEST_P(TopMenuSizes, TheMenuIsCentredAndTheButtonUnderTheMouseLightsUp) {
  SetTopMenuIntroFlag(0);
  ThenIntroDone();
  Then([] { MoveTo(ShownDialog(), 150, 90); });
  Then([&] {
    const win::Rect r = RectOf(ShownDialog());
    EXPECT_EQ(r.left, (GetParam().cx - 640) / 2);
    EXPECT_EQ(r.top, (GetParam().cy - 480) / 2);
    // One picture serves all sizes because only the dialog's rectangle is compared; on a desktop
    // 800 wide its left edge is (800 - 640) / 2 = 80.
    EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), r, "top_menu_hover_headquarters"));
    ClickAt(ShownDialog(), 150, 90);
  });
  EXPECT_EQ(RunMenu(), TOP_MENU_HEADQUARTERS);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Screens, TopMenuSizes, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

TEST_F(TopMenuTest, ARightClickSkipsTheIntroAndTheFirstButtonChoosesTheOperations) {
  // Waits only for the menu to show, not for the intro's end, so that the right click falls into
  // the intro. The left click after it counts only if the intro was really cut short.
  ThenWhen([] { return ShownWith(TopMenuDlgProc) != nullptr; });
  Then([] { ClickAt(ShownDialog(), 320, 240, win::input::Button::kRight); });
  Then([] { ClickAt(ShownDialog(), 100, 40); });
  EXPECT_EQ(RunMenu(), TOP_MENU_OPERATIONS);
  EXPECT_TRUE(StepsDone());
}

}  // namespace top_menu_test_cases
}  // namespace campaign_test
