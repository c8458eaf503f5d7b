// The title as a player sees it, at every desktop size, against reviewed pictures: the title
// menu with the mouse over start and load disabled (no campaign yet), a step of the opening past
// 93 with its sparkles, and the title wipe half way; each in its place on the desktop.
#include <gtest/gtest.h>

#include "campaign/title/title_parts.h"
#include "campaign/title/title_screen.h"
#include "core/messages.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/golden.h"

namespace campaign_test {
namespace title_golden_test_cases {

constexpr int kTitleWipeSound = 52;

class TitleGoldenTest : public CampaignScreenWorld,
                        public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
  // The dialog on show compared with its picture, in its centred place.
  void Check(win::DlgProc proc, int width, int height, const char* name) {
    win::Hwnd d = DialogOf(proc);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, width);
    EXPECT_EQ(r.bottom - r.top, height);
    const win::Point at = Centred(width, height);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), r, name));
  }
  void ThenLeaveByExit() {
    ThenWhen([] {
      if (Shown(TitleMenuDlgProc)) return true;
      if (Shown(TitleDlgProc) && EffectAt(kTitlePictureSound) >= 0)
        ClickIn(DialogOf(TitleDlgProc), 320, 240);
      return false;
    });
    ThenIn(TitleMenuDlgProc, [](win::Hwnd menu) { ClickIn(menu, 250, 100); });
  }
};

TEST_P(TitleGoldenTest, TheMenuWithTheMouseOverStartAndLoadDisabled) {
  ThenIn(TitleMenuDlgProc, [](win::Hwnd menu) { MoveIn(menu, 100, 40); });
  ThenIn(TitleMenuDlgProc, [this](win::Hwnd menu) {
    // The title dialog with its menu over it.
    Check(TitleDlgProc, 640, 480, "title_menu_hover");
    const win::Point at = Centred(364, 124);
    EXPECT_EQ(RectOf(menu).left, at.x);
    EXPECT_EQ(RectOf(menu).top, at.y);
    ClickIn(menu, 250, 100);
  });
  EXPECT_EQ(ShowTitle(GetBkWindow(), 2), IDM_TITLE_EXIT);
  EXPECT_TRUE(StepsDone());
}

TEST_P(TitleGoldenTest, AnOpeningStepPast93WithItsSparkles) {
  const uint64_t start = os::NowMilliseconds();
  // The opening's first tick comes 4.4 s after the start; step 120 two hundred ms a step later.
  ThenWhen([this, start] {
    if (!Shown(TitleDlgProc) || os::NowMilliseconds() < start + 4400 + 200 * 121) return false;
    Check(TitleDlgProc, 640, 480, "opening_step_120");
    return true;
  });
  ThenLeaveByExit();
  EXPECT_EQ(ShowTitle(GetBkWindow(), 0), IDM_TITLE_EXIT);
  EXPECT_TRUE(StepsDone());
}

TEST_P(TitleGoldenTest, TheTitleWipeHalfWay) {
  ThenWhen([this] {
    const int64_t wipe = EffectAt(kTitleWipeSound);
    if (!Shown(TitleWipeDlgProc) || wipe < 0 ||
        static_cast<int64_t>(os::NowMilliseconds()) < wipe + 100)
      return false;
    Check(TitleWipeDlgProc, 640, 480, "title_wipe_half");
    return true;
  });
  ThenLeaveByExit();
  EXPECT_EQ(ShowTitle(GetBkWindow(), 1), IDM_TITLE_EXIT);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Desktops, TitleGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace title_golden_test_cases
}  // namespace campaign_test
