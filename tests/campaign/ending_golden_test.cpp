// The ending as a player sees it at every desktop size, against reviewed pictures: its first
// tick (the best corps' picture from its corner, the credits' half still empty) and the moment
// the label has come in over the whole picture with the last credits. The ending is a full-size
// screen over BkWindow, at the centre of the desktop. The credit lines are drawn in the
// machine's fonts: their half is left out of the later picture and probed for ink.
#include <gtest/gtest.h>

#include "campaign/flow/campaign_screens.h"
#include "campaign/title/ending_window.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/campaign/golden_screen_checks.h"
#include "tests/support/golden.h"

namespace campaign_test {
namespace ending_golden_test_cases {

constexpr int kTickMs = 150;
// The label comes in over five ticks from the 158th credit line, added on tick 1 + 7 x 157.
constexpr int kLabelDoneTick = 1 + 7 * 157 + 6;
// The 170th and last line of the sample's credits comes on tick 1 + 7 x 169 at the strip's row
// 480 and is gone above the screen 166 ticks later (3 pixels a tick).
constexpr int kCreditsGoneTick = 1 + 7 * 169 + 170;
constexpr gdi::ColorRef kLabelInk = gdi::Rgb(255, 204, 0);  // "end.mbm"'s letters
constexpr gdi::ColorRef kCreditInk = gdi::Rgb(255, 255, 255);

class EndingGoldenTest : public CampaignScreenWorld,
                         public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    win::ShowWindow(GetBkWindow(), win::SW_SHOW);
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    if (win::Hwnd ending = win::FindWindow("EndWindow", "")) win::DestroyWindow(ending);
    CampaignScreenWorld::TearDown();
  }
};

TEST_P(EndingGoldenTest, TheFirstTickAndTheLabelOverTheWholePicture) {
  CreateEndWindow(GetBkWindow());
  win::Hwnd ending = win::FindWindow("EndWindow", "");
  ASSERT_NE(ending, nullptr);
  const uint64_t start = os::NowMilliseconds();
  win::headless::RunFor(kTickMs + kTickMs / 2);
  gdi::Surface shot = win::CaptureDesktop();
  const gdi::Rect r = RectOf(ending);
  EXPECT_TRUE(FullSizeAtBkOffsets(shot, r));
  EXPECT_TRUE(golden::MatchesGolden(shot, r, "ending_first_tick"));

  // The label just come in: over the credits, which still run under and beside it.
  win::headless::RunFor(start + kTickMs * kLabelDoneTick + kTickMs / 2 - os::NowMilliseconds());
  ASSERT_TRUE(win::IsWindow(ending));
  shot = win::CaptureDesktop();
  EXPECT_TRUE(golden::HasInk(shot, {r.left + 200, r.top + 200, r.left + 440, r.top + 236},
                             kLabelInk, 0, 1000))
      << "the label";
  EXPECT_TRUE(
      golden::HasInk(shot, {r.left + 320, r.top + 240, r.right, r.bottom}, kCreditInk, 0, 400))
      << "the credit lines under the label";
  // Once the last credit line has scrolled away: the label over the whole picture.
  win::headless::RunFor(start + kTickMs * kCreditsGoneTick + kTickMs / 2 - os::NowMilliseconds());
  ASSERT_TRUE(win::IsWindow(ending));
  shot = win::CaptureDesktop();
  EXPECT_TRUE(FullSizeAtBkOffsets(shot, r));
  EXPECT_TRUE(golden::MatchesGolden(shot, r, "ending_label"));
  EXPECT_EQ(golden::CountInk(shot, {r.left + 320, r.top + 300, r.right, r.bottom}, kCreditInk), 0)
      << "no credit line left";
}

INSTANTIATE_TEST_SUITE_P(Desktops, EndingGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace ending_golden_test_cases
}  // namespace campaign_test
