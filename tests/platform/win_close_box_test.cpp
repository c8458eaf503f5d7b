// The caption's close box: it sinks while the left button holds it and the pointer is over it,
// rises when the pointer leaves, and closes the window only when the button is let go over it.
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/win_test_util.h"

namespace win_close_box_test_cases {

using namespace win;
using wintest::Count;
using wintest::MakeTop;

constexpr uint32_t kCaptioned = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
const gdi::ColorRef kFace = gdi::Rgb(192, 192, 192);
const gdi::ColorRef kShadow = gdi::Rgb(64, 64, 64);
const gdi::ColorRef kLight = gdi::Rgb(255, 255, 255);
const gdi::ColorRef kInk = gdi::Rgb(0, 0, 0);

// How the close box looks in a screenshot: its four corners and the first pixel of the cross,
// raised or one pixel down and to the right.
struct BoxLook {
  gdi::ColorRef top_left, bottom_right, cross_raised, cross_sunk;
};

class CloseBoxTest : public wintest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    window_ = MakeTop(100, 80, 300, 200, kCaptioned);
    Pump();
    Rect wr, cr;
    GetWindowRect(window_, &wr);
    GetClientRect(window_, &cr);
    int b = (wr.Width() - cr.Width()) / 2;
    int caption = GetSystemMetrics(SM_CYCAPTION);
    box_ = {wr.right - b - 18, wr.top + b + 2, wr.right - b - 2, wr.top + b + caption - 3};
  }

  Point BoxCentre() const { return {(box_.left + box_.right) / 2, (box_.top + box_.bottom) / 2}; }

  BoxLook Look(const std::string& shot_name) const {
    gdi::Surface shot = CaptureDesktop();
    gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/" + shot_name + ".png");
    return {gdi::ReadPixel(shot, box_.left, box_.top),
            gdi::ReadPixel(shot, box_.right - 1, box_.bottom - 1),
            gdi::ReadPixel(shot, box_.left + 4, box_.top + 3),
            gdi::ReadPixel(shot, box_.left + 5, box_.top + 4)};
  }

  static void ExpectHeld(const BoxLook& look) {
    EXPECT_EQ(look.top_left, kShadow);
    EXPECT_EQ(look.bottom_right, kLight);
    EXPECT_EQ(look.cross_sunk, kInk);
  }
  static void ExpectRaised(const BoxLook& look) {
    EXPECT_EQ(look.top_left, kFace);
    EXPECT_EQ(look.bottom_right, kFace);
    EXPECT_EQ(look.cross_raised, kInk);
  }

  Hwnd window_ = nullptr;
  Rect box_;
};

TEST_F(CloseBoxTest, TheBoxIsRaisedUntilItIsPressed) { ExpectRaised(Look("close_box_raised")); }

// Each gesture presses the box, then moves the pointer through `path` (true: over the box) with
// the button held, looking at the box after each step, and lets go at the last point.
struct Gesture {
  const char* name;
  std::vector<bool> path;
  bool closes;
};

class CloseBoxGestureTest : public CloseBoxTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(CloseBoxGestureTest, TheBoxShowsWhereThePointerIsAndClosesOnlyWhenLetGoOverIt) {
  const Gesture& g = GetParam();
  Point over = BoxCentre();
  Point away{box_.left - 60, box_.top + 60};
  std::vector<BoxLook> looks;
  size_t step = 0;
  headless::SetIdleScript([&] {
    // Runs inside the box's loop while the button is down: look, then take the next step.
    if (step > g.path.size()) return false;
    looks.push_back(Look(std::string("close_box_") + g.name + "_" + std::to_string(step)));
    if (step < g.path.size()) {
      Point at = g.path[step] ? over : away;
      headless::MoveMouse(at.x, at.y);
    } else {
      Point at = g.path.empty() || g.path.back() ? over : away;
      headless::MouseUp(at.x, at.y);
    }
    ++step;
    return true;
  });
  headless::MoveMouse(over.x, over.y);
  headless::MouseDown(over.x, over.y);
  Pump();

  ASSERT_EQ(looks.size(), g.path.size() + 1);
  ExpectHeld(looks[0]);  // just pressed
  for (size_t i = 0; i < g.path.size(); ++i) {
    SCOPED_TRACE(i);
    if (g.path[i])
      ExpectHeld(looks[i + 1]);
    else
      ExpectRaised(looks[i + 1]);
  }
  EXPECT_EQ(IsWindow(window_), !g.closes);
  EXPECT_EQ(Count(window_, WM_CLOSE), g.closes ? 1 : 0);
  if (!g.closes) {
    ExpectRaised(Look(std::string("close_box_") + g.name + "_after"));
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Gestures, CloseBoxGestureTest,
                         ::testing::Values(Gesture{"let_go_over", {}, true},
                                           Gesture{"moved_off_and_let_go", {false}, false},
                                           Gesture{"moved_off_and_back", {false, true}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace win_close_box_test_cases
