// The commander biorhythm window against its reviewed picture: background and the three cycles
// of a commander born on 1 January 1970, on 1 January 2000, at every desktop size.
#include <gtest/gtest.h>

#include "info/bio_window.h"
#include "tests/screens/sized_screen_world.h"
#include "tests/support/golden.h"

namespace bio_window_golden_test_cases {

class BioWindowGoldenTest : public screens_test::SizedScreenWorld,
                            public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    if (HasFatalFailure()) return;
    ASSERT_NE(RegisterBioClass(), 0);
    // The owner stands for the commander detail dialog, whose lower left corner holds the graph.
    owner_ = win::CreateWindow("ScreenTestFrame", "detail", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               640, 480, frame_, nullptr, nullptr, nullptr);
  }
  win::Hwnd owner_ = nullptr;
};

TEST_P(BioWindowGoldenTest, ShowsItsReviewedPicture) {
  SetBirth(3, 1970, 1, 1);
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ASSERT_NE(bio, nullptr);
  win::ShowWindow(bio, win::SW_SHOW);
  win::headless::RunUntilIdle();
  win::Rect r;
  win::GetWindowRect(bio, &r);
  // The window draws no text of its own: nothing to leave out.
  EXPECT_TRUE(golden::MatchesGolden(win::CaptureDesktop(), r, "bio_window"));
  win::DestroyWindow(bio);
}

INSTANTIATE_TEST_SUITE_P(Desktops, BioWindowGoldenTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace bio_window_golden_test_cases
