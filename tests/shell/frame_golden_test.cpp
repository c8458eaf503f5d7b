// The frame as a player sees it at 1024 x 768 and at 640 x 480: at the title (the title picture
// and its menu over the campaign's black background) and in the exercise (the maximised frame with
// its caption, the menu bar along the top and the MDI client below it, where the exercise's windows
// open), against reviewed pictures; the captions' texts are probed for their ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/title/title_parts.h"
#include "core/messages.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "platform/win/desktop.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/golden.h"

namespace flow_test {
namespace frame_golden_test_cases {

constexpr gdi::ColorRef kCaptionInk = gdi::Rgb(255, 255, 255);

class FrameGoldenTest : public FlowWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    win::headless::Init();
    FlowWorld::SetUp();
    StartFrame();
  }
  // The caption bar of a window on the desktop (its text is left out of the comparison).
  static gdi::Rect CaptionOf(win::Hwnd w) {
    win::Rect outer;
    win::GetWindowRect(w, &outer);
    win::Point client{0, 0};
    win::ClientToScreen(w, &client);
    const win::Size desktop = win::GetDesktopSize();
    const int left = outer.left < 0 ? 0 : outer.left;
    const int right = outer.right > desktop.cx ? desktop.cx : outer.right;
    return gdi::Rect{left, outer.top < 0 ? 0 : outer.top, right, client.y};
  }
  std::string Name(const char* what) const {
    return std::string("frame_") + what + "_" + std::to_string(GetParam().cx) + "x" +
           std::to_string(GetParam().cy);
  }
};

TEST_P(FrameGoldenTest, TheTitleAndTheExerciseLookAsReviewed) {
  // The title with its menu over the campaign's black background, waiting for a choice; then
  // the player starts a new campaign.
  QueueTitleAnswer(IDM_TITLE_START);
  bool title_checked = false;
  ThenWhen([&] {
    win::Hwnd menu = ShownDialog();
    if (menu == nullptr ||
        win::GetWindowLong(menu, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TitleMenuDlgProc))
      return false;
    const gdi::Surface shot = win::CaptureDesktop();
    // The title and its menu draw no text of their own: nothing to leave out.
    EXPECT_TRUE(
        golden::MatchesGolden(shot, gdi::Rect{0, 0, shot.width(), shot.height()}, Name("title")));
    title_checked = true;
    return true;
  });
  win::headless::RunUntilIdle();
  ASSERT_TRUE(title_checked);
  ASSERT_NE(GetMapViewWindow(), nullptr) << "the exercise started";
  ASSERT_EQ(GetBkWindow(), nullptr);
  win::headless::RunFor(100);
  const gdi::Surface shot = win::CaptureDesktop();
  const gdi::Rect frame_caption = CaptionOf(frame_);
  EXPECT_TRUE(golden::HasInk(shot, frame_caption, kCaptionInk, 20)) << "the program title";
  EXPECT_TRUE(golden::MatchesGolden(shot, Name("exercise"), {frame_caption}));
  win::Rect bar;
  win::GetWindowRect(GetMenuBarWindow(), &bar);
  win::Rect client;
  win::GetWindowRect(GetMdiClient(), &client);
  EXPECT_EQ(bar.Height(), 24);
  EXPECT_EQ(client.top, bar.bottom) << "the MDI client starts below the bar";
  EXPECT_EQ(client.right - client.left, bar.right - bar.left);
}

INSTANTIATE_TEST_SUITE_P(Desktop, FrameGoldenTest,
                         ::testing::Values(win::Size{1024, 768}, win::Size{640, 480}),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

}  // namespace frame_golden_test_cases
}  // namespace flow_test
