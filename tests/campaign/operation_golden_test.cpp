// The operation screens as a player sees them, at every desktop size, against reviewed pictures:
// the selection with its markers, a done region, the cross-hair and the hovered operation's
// texts; the briefing after its typing was skipped; the appointment with two commanders
// appointed. Text areas are probed for ink instead of compared.
#include <gtest/gtest.h>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "core/stage_table.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/troop.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/golden.h"

namespace campaign_test {
namespace operation_golden_test_cases {

// Plays three modal operation screens and compares each with a stored picture, once per desktop
// size. A test first queues its steps with ThenWhen (wait for a condition) and ThenIn (act in a
// dialog), then calls the Show function, which runs the dialog while the steps play. The last step
// clicks the return button, so the call gives -1 and StepsDone confirms that no step was left
// over. Within a step, Check must come before the ink probes, because they read the crop it stores
// in shot_. This pale colour is the ink the selection's texts are probed for.
constexpr gdi::ColorRef kPale = gdi::Rgb(192, 220, 192);

class OperationGoldenTest : public CampaignScreenWorld,
                            public ::testing::WithParamInterface<win::Size> {
 protected:
  // The steps and expected pictures are the same at all sizes; just the place of the dialog on the
  // desktop changes.
  void SetUp() override { StartAt(GetParam()); }
  // The dialog full screen in its centred place, compared with its picture.
  void Check(win::Hwnd d, const char* name, const std::vector<gdi::Rect>& text) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const win::Point at = Centred(640, 480);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::MatchesGolden(shot, r, name, text));
    // Cropping moves the origin to the dialog's corner, so the ink rectangles are in dialog
    // coordinates and hold at any desktop size.
    shot_ = golden::Crop(shot, r);
  }
  gdi::Surface shot_;
};

TEST_P(OperationGoldenTest, TheSelectionWithADoneRegionTheCrossHairAndAHoverText) {
  // Stage 103 belongs to chapter 1; with a result and the campaign in chapter 2 it appears as the
  // done region.
  CampaignProgress progress;
  progress.SetChapter(2);
  progress.SelectEntry(Stage(103));
  progress.SetEntryResult(1);
  ThenWhen([] {
    return Shown(SelectOperationDlgProc) && IsOperationMapLive(DialogOf(SelectOperationDlgProc));
  });
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    const OperationRow& r = GetOperationRow(Stage(202));
    MoveIn(d, r.mark_x + 18, r.mark_y + 50);
    // Virtual time has to pass after the move, or the hover would have had no time to take effect
    // before the picture.
    os::AdvanceVirtualClock(100);
  });
  // Holds at once: it just puts one more step between the hover and the capture.
  ThenWhen([] { return true; });
  ThenIn(SelectOperationDlgProc, [this](win::Hwnd d) {
    // The masked rectangle encloses the three text lines that are probed for ink below.
    Check(d, "operation_selection", {{116, 352, 500, 470}});
    EXPECT_TRUE(golden::HasInk(shot_, {124, 356, 500, 372}, kPale, 20, 40)) << "the name line";
    EXPECT_TRUE(golden::HasInk(shot_, {124, 376, 500, 392}, kPale, 20, 40)) << "the info line";
    EXPECT_TRUE(golden::HasInk(shot_, {124, 400, 500, 416}, kPale, 20, 40)) << "the summary";
    ClickIn(d, 560, 430);
  });
  EXPECT_EQ(ShowSelectOperation(frame_, 0), -1);
  EXPECT_TRUE(StepsDone());
}

TEST_P(OperationGoldenTest, TheBriefingAfterItsTyping) {
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingTyping(DialogOf(BriefingDlgProc)); });
  // The click has to fall while the text is still typing; the next step waits until the briefing
  // is idle, so the picture shows the finished text.
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 200, 200); });
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingIdle(DialogOf(BriefingDlgProc)); });
  ThenIn(BriefingDlgProc, [this](win::Hwnd d) {
    Check(d, "operation_briefing",
          {{44, 120, 420, 320},
           {108, 48, 470, 84},
           {460, 56, 640, 80},
           {472, 300, 640, 322},
           {120, 356, 500, 428}});
    EXPECT_TRUE(golden::HasInk(shot_, {44, 120, 420, 320}, kWhite, 20, 40)) << "the typed comment";
    EXPECT_TRUE(golden::HasInk(shot_, {124, 380, 500, 400}, kWhite, 20, 40))
        << "the advisor's remark";
    ClickIn(d, 560, 430);
  });
  EXPECT_EQ(ShowBriefing(frame_, Stage(102)), -1);
  EXPECT_TRUE(StepsDone());
}

TEST_P(OperationGoldenTest, TheAppointmentWithTwoAppointed) {
  ThenWhen([] {
    return Shown(AppointCommandersDlgProc) &&
           IsAppointmentReady(DialogOf(AppointCommandersDlgProc));
  });
  // List rows start at y 88 and are 24 high; adding 12 aims at the middle. The first row is hit at
  // y 100, the second at 88 + 24 + 12 = 124.
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 12); });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 24 + 12); });
  ThenIn(AppointCommandersDlgProc, [this](win::Hwnd d) {
    // The pointer leaves the list before the capture, so it does not rest on a row. The first
    // masked area, y 88 to 304, is nine rows of 24 pixels.
    MoveIn(d, 600, 300);
    Check(d, "operation_appointment",
          {{100, 88, 280, 304}, {500, 48, 540, 72}, {396, 74, 640, 150}, {116, 350, 500, 424}});
    EXPECT_TRUE(golden::HasInk(shot_, {106, 93, 276, 109}, kWhite, 20, 20)) << "an appointed name";
    EXPECT_TRUE(golden::HasInk(shot_, {120, 376, 500, 394}, kWhite, 20, 40)) << "the message";
    ClickIn(d, 560, 430);
  });
  EXPECT_EQ(ShowAppointCommanders(frame_), -1);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Desktops, OperationGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace operation_golden_test_cases
}  // namespace campaign_test
