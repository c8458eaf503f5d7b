// Mouse and keyboard routing: hit test first, capture, caption drags, client coordinates,
// key state, activation by click, nothing for a disabled owner.
#include "platform/win/window_order_probe.h"
#include "tests/platform/win_test_util.h"

namespace win_input_test_cases {

using namespace win;
using wintest::Count;
using wintest::Handlers;
using wintest::MakeChild;
using wintest::MakeTop;
using wintest::Received;

class InputTest : public wintest::WinTest {};

// Claims that every point of the window is caption, so a press anywhere in it starts a move. Other
// messages go on to their normal handling.
std::optional<LResult> CaptionEverywhere(Hwnd, Msg m, WParam, LParam) {
  if (m == WM_NCHITTEST) return HTCAPTION;
  return std::nullopt;
}

TEST_F(InputTest, HitTestComesFirstAndClientMessagesCarryClientCoordinates) {
  Hwnd w = MakeTop(100, 50, 200, 100);
  Hwnd c = MakeChild(w, 20, 10, 50, 50, 5);
  Pump();
  headless::KeyDown(VK_SHIFT);
  Pump();
  // Clearing after the Shift press has been pumped makes the hit test of the click the first
  // record.
  Received().clear();
  // The child's corner is at 100 + 20 = 120 and 50 + 10 = 60 on the screen, so the click at 130,
  // 70 is 10, 10 in its client area.
  headless::Click(130, 70);
  Pump();
  ASSERT_GE(Received().size(), 2u);
  EXPECT_EQ(Received()[0].hwnd, c);
  EXPECT_EQ(Received()[0].msg, WM_NCHITTEST);
  // WM_NCHITTEST carries screen coordinates, unlike the button message checked below.
  EXPECT_EQ(GetXParam(Received()[0].lp), 130);
  bool down = false;
  for (auto& r : Received()) {
    if (r.hwnd == c && r.msg == WM_LBUTTONDOWN) {
      down = true;
      EXPECT_EQ(GetXParam(r.lp), 10);
      EXPECT_EQ(GetYParam(r.lp), 10);
      EXPECT_TRUE(r.wp & MK_SHIFT);
      EXPECT_TRUE(r.wp & MK_LBUTTON);
      // The top bit of the returned short is the down state, so a held key reads as negative.
      EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    }
  }
  EXPECT_TRUE(down);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  headless::KeyUp(VK_SHIFT);
  Pump();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(InputTest, CaptureRoutesEverythingToTheCapturingWindowWithNegativeCoordinates) {
  Hwnd a = MakeTop(100, 100, 100, 100);
  Hwnd b = MakeTop(400, 100, 100, 100);
  Pump();
  SetCapture(a);
  Received().clear();
  headless::MoveMouse(450, 150);  // over b
  headless::MoveMouse(50, 60);    // left of and above a
  Pump();
  EXPECT_EQ(Count(b, WM_MOUSEMOVE), 0);
  EXPECT_EQ(Count(a, WM_NCHITTEST), 0);  // no hit test while captured
  std::vector<std::pair<int, int>> at;
  for (auto& r : Received())
    if (r.hwnd == a && r.msg == WM_MOUSEMOVE) at.push_back({GetXParam(r.lp), GetYParam(r.lp)});
  // Only the last position survives: 50 - 100 = -50 and 60 - 100 = -40. The coordinates must be
  // read as signed 16-bit values, or they would come out as large positive numbers.
  EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{-50, -40}}));  // the two moves were merged
  // Taking the capture for another window tells the old one.
  SetCapture(b);
  bool changed = false;
  for (auto& r : Received())
    if (r.hwnd == a && r.msg == WM_CAPTURECHANGED && r.lp == reinterpret_cast<LParam>(b))
      changed = true;
  EXPECT_TRUE(changed);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Count(b, WM_CAPTURECHANGED), 1);
}

TEST_F(InputTest, DraggingTheCaptionMovesTheWindow) {
  Hwnd w = MakeTop(100, 100, 200, 150);
  Handlers()[w] = CaptionEverywhere;
  Pump();
  Received().clear();
  // The pointer travels 100 right and 50 down, so the corner goes from 100, 100 to 200, 150 while
  // the size stays 200 by 150. That is why no WM_SIZE is expected.
  headless::Drag({150, 120}, {250, 170});
  Pump();
  Rect r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (Rect{200, 150, 400, 300}));
  EXPECT_GE(Count(w, WM_MOVE), 1);
  EXPECT_EQ(Count(w, WM_SIZE), 0);
  EXPECT_EQ(Count(w, WM_ENTERSIZEMOVE), 1);
  EXPECT_EQ(Count(w, WM_EXITSIZEMOVE), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, DraggingABorderResizesTheWindow) {
  Hwnd w = MakeTop(100, 100, 200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Pump();
  // The window spans 100 to 300, so 299 is its last column. Moving 40 pixels right takes the right
  // edge to 340 and leaves the other three where they were.
  headless::Drag({299, 200}, {339, 200});  // the right edge of the thick frame
  Pump();
  Rect r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (Rect{100, 100, 340, 250}));
  // Received() is not cleared after the window is made, so this count covers its creation as well
  // as the drag.
  EXPECT_GE(Count(w, WM_SIZE), 2);
}

TEST_F(InputTest, ClickActivatesAndRaisesTheWindow) {
  Hwnd a = MakeTop(0, 0, 300, 300);
  Hwnd b = MakeTop(100, 100, 300, 300);
  Pump();
  EXPECT_EQ(GetActiveWindow(), b);
  headless::Click(50, 50);  // only a is there
  Pump();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetTopWindow(nullptr), a);
  // This point lies in both windows and belonged to b before the click, so it shows that a was
  // raised as well as activated.
  EXPECT_EQ(WindowFromPoint({150, 150}), a);
}

TEST_F(InputTest, ADisabledWindowGetsNoInput) {
  Hwnd a = MakeTop(0, 0, 300, 300);
  Pump();
  EnableWindow(a, false);
  Received().clear();
  headless::Click(50, 50);
  headless::PressKey('X');
  Pump();
  EXPECT_EQ(Count(a, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(Count(a, WM_KEYDOWN), 0);
}

TEST_F(InputTest, KeysGoToTheFocusWindow) {
  Hwnd a = MakeTop(0, 0, 300, 300);
  Hwnd c = MakeChild(a, 0, 0, 10, 10, 1);
  SetFocus(c);
  // Focusing a child activates its top-level window; the child itself never becomes the active
  // window.
  EXPECT_EQ(GetActiveWindow(), a);
  Received().clear();
  headless::PressKey(VK_LEFT);
  Pump();
  EXPECT_EQ(Count(c, WM_KEYDOWN), 1);
  EXPECT_EQ(Count(c, WM_KEYUP), 1);
  EXPECT_EQ(Count(a, WM_KEYDOWN), 0);
}

TEST_F(InputTest, TransparentChildPassesTheMouseToItsParent) {
  Hwnd a = MakeTop(0, 0, 300, 300);
  Hwnd c = MakeChild(a, 0, 0, 100, 100, 1);
  Handlers()[c] = [](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
    // This answer makes the hit test carry on with the window underneath, here the parent, which
    // also contains the point 10, 10.
    if (m == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  };
  Pump();
  Received().clear();
  headless::Click(10, 10);
  Pump();
  EXPECT_EQ(Count(c, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(Count(a, WM_LBUTTONDOWN), 1);
}

TEST_F(InputTest, ClassCursorIsShownOverTheClientArea) {
  Hwnd a = MakeTop(0, 0, 300, 300);
  Pump();
  // Another cursor is set first, so the arrow found afterwards must have come from the mouse move.
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  headless::MoveMouse(20, 20);
  Pump();
  // Loading a system cursor again gives the same shared handle, which is why the two can be
  // compared directly.
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
  EXPECT_GE(Count(a, WM_SETCURSOR), 1);
}

}  // namespace win_input_test_cases

// No help viewer exists here: asking for help fails and says so; closing the viewer, as the frame
// does at every exit, is silent.
TEST(WinHelpTest, ARequestFailsAloudAndTheQuitIsSilent) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(win::WinHelp(nullptr, "tz2.hlp", win::HELP_QUIT, 0));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Reading the captured text ended the first capture, so the second request needs its own.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(win::WinHelp(nullptr, "tz2.hlp", win::HELP_FORCEFILE, 0));
  // Only the file name is looked for, so the rest of the message can be reworded freely.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tz2.hlp"), std::string::npos);
}
