// The wheel: WM_MOUSEWHEEL goes to the window under the cursor (the captor while the mouse is
// captured, nothing to a disabled owner behind its dialog); a list box scrolls three rows a notch
// (a page when fewer show), kept to its last full page, turns of less than a notch adding up; a
// scroll bar steps as a press and release of its arrow; a window that does not scroll gives the
// wheel to the one list box it holds, else to its parent; a closed drop-down box steps its
// choice a notch an item, its open list scrolls as a list box does.
#include "tests/platform/win_test_util.h"

namespace win_wheel_test_cases {

using namespace win;
using wintest::Count;
using wintest::Handlers;
using wintest::MakeChild;
using wintest::MakeTop;
using wintest::Received;

class WheelTest : public wintest::WinTest {
 protected:
  // A list box of `items` rows of 16 pixels, `rows` of them shown, child of `parent` at (x, y).
  Hwnd MakeList(Hwnd parent, int x, int y, int items, int rows, int id = 7) {
    Hwnd list = CreateWindowEx(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, x, y, 100, rows * 16,
                               parent, id, nullptr, nullptr);
    for (int i = 0; i < items; ++i) {
      const std::string text = "row " + std::to_string(i);
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
    }
    return list;
  }
  static int Top(Hwnd list) { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
  void Turn(Hwnd over, int notches) {
    Rect r;
    GetWindowRect(over, &r);
    headless::TurnWheel(r.left + 5, r.top + 5, notches);
    Pump();
  }
};

TEST_F(WheelTest, TheWindowUnderTheCursorGetsItWithItsTurnAndTheDesktopPoint) {
  Hwnd top = MakeTop(100, 50, 300, 200);
  Hwnd child = MakeChild(top, 20, 20, 100, 100, 5);
  Handlers()[child] = [](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
    if (m == WM_MOUSEWHEEL) return 0;
    return std::nullopt;
  };
  Pump();
  Received().clear();
  headless::KeyDown(VK_SHIFT);
  headless::TurnWheel(150, 90, -2);
  Pump();
  ASSERT_EQ(Count(child, WM_MOUSEWHEEL), 1);
  EXPECT_EQ(Count(top, WM_MOUSEWHEEL), 0) << "handled by the child, not passed on";
  for (const auto& r : Received()) {
    if (r.msg != WM_MOUSEWHEEL) continue;
    EXPECT_EQ(GetWheelDelta(r.wp), -2 * WHEEL_DELTA);
    EXPECT_EQ(LoWord(r.wp) & MK_SHIFT, MK_SHIFT);
    EXPECT_EQ(GetXParam(r.lp), 150) << "the desktop point, not the client's";
    EXPECT_EQ(GetYParam(r.lp), 90);
  }
}

TEST_F(WheelTest, AWindowThatDoesNotScrollPassesItToItsParentsUpToTheTop) {
  Hwnd top = MakeTop(100, 50, 300, 200);
  Hwnd middle = MakeChild(top, 10, 10, 200, 150, 5);
  Hwnd inner = MakeChild(middle, 10, 10, 100, 100, 6);
  Pump();
  Received().clear();
  Turn(inner, 1);
  EXPECT_EQ(Count(inner, WM_MOUSEWHEEL), 1);
  EXPECT_EQ(Count(middle, WM_MOUSEWHEEL), 1);
  EXPECT_EQ(Count(top, WM_MOUSEWHEEL), 1);
}

TEST_F(WheelTest, TheCaptorGetsItAndADisabledOwnerBehindItsDialogNothing) {
  Hwnd owner = MakeTop(0, 0, 400, 300);
  Hwnd other = MakeTop(300, 200, 100, 100);
  Pump();
  SetCapture(other);
  Received().clear();
  headless::TurnWheel(50, 50, 1);
  Pump();
  EXPECT_EQ(Count(other, WM_MOUSEWHEEL), 1) << "the mouse is captured";
  EXPECT_EQ(Count(owner, WM_MOUSEWHEEL), 0);
  ReleaseCapture();
  EnableWindow(owner, false);
  Received().clear();
  headless::TurnWheel(50, 50, 1);
  Pump();
  EXPECT_EQ(Count(owner, WM_MOUSEWHEEL), 0);
}

TEST_F(WheelTest, AListBoxScrollsThreeRowsANotchWithinItsFullPages) {
  Hwnd top = MakeTop(0, 0, 300, 300);
  Hwnd list = MakeList(top, 10, 10, 20, 8);  // rows 0 to 12 can be at the top
  Pump();
  const struct {
    int notches, top;
  } kSteps[] = {
      {-1, 3},             // down a notch: three rows
      {-2, 9},  {-1, 12},  // the last full page: two rows were left
      {-1, 12},            // and no further
      {1, 9},              // up a notch
      {5, 0},              // and to the first row, no further
  };
  for (const auto& s : kSteps) {
    Turn(list, s.notches);
    EXPECT_EQ(Top(list), s.top) << s.notches << " notches";
  }
  SendMessage(list, LB_SETCURSEL, 4, 0);
  Turn(list, -1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 4) << "the selection stays";
}

TEST_F(WheelTest, AListBoxShowingFewerRowsThanANotchScrollsAPage) {
  Hwnd top = MakeTop(0, 0, 300, 300);
  Hwnd two = MakeList(top, 10, 10, 10, 2);
  Hwnd short_list = MakeList(top, 150, 10, 3, 8, 8);  // all rows shown
  Pump();
  Turn(two, -1);
  EXPECT_EQ(Top(two), 2);
  Turn(short_list, -1);
  EXPECT_EQ(Top(short_list), 0);
}

TEST_F(WheelTest, TurnsOfLessThanANotchAddUp) {
  Hwnd top = MakeTop(0, 0, 300, 300);
  Hwnd list = MakeList(top, 10, 10, 20, 8);
  Pump();
  Rect r;
  GetWindowRect(list, &r);
  input::MouseWheel(-WHEEL_DELTA / 2, {r.left + 5, r.top + 5});
  Pump();
  EXPECT_EQ(Top(list), 0) << "half a notch";
  input::MouseWheel(-WHEEL_DELTA / 2, {r.left + 5, r.top + 5});
  Pump();
  EXPECT_EQ(Top(list), 3) << "two halves";
}

TEST_F(WheelTest, AScrollBarStepsAsAPressAndReleaseOfItsArrow) {
  Hwnd top = MakeTop(0, 0, 300, 300);
  Hwnd vertical = CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16,
                                 60, top, 20, nullptr, nullptr);
  Hwnd across = CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE, 50, 10, 60, 16, top, 21,
                               nullptr, nullptr);
  Pump();
  const struct {
    Hwnd bar;
    int notches;
    Msg message;
    std::vector<uint16_t> codes;
  } kCases[] = {
      {vertical, 1, WM_VSCROLL, {SB_LINEUP, SB_ENDSCROLL}},
      {vertical, -2, WM_VSCROLL, {SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}},
      {across, 1, WM_HSCROLL, {SB_LINEUP, SB_ENDSCROLL}},
  };
  for (const auto& c : kCases) {
    Received().clear();
    Turn(c.bar, c.notches);
    std::vector<uint16_t> codes;
    for (const auto& r : Received()) {
      if (r.hwnd != top) continue;
      EXPECT_NE(r.msg, WM_MOUSEWHEEL) << "the bar takes the wheel itself";
      if (r.msg != c.message) continue;
      EXPECT_EQ(reinterpret_cast<Hwnd>(r.lp), c.bar);
      codes.push_back(LoWord(r.wp));
    }
    EXPECT_EQ(codes, c.codes) << c.notches << " notches";
  }
}

TEST_F(WheelTest, AWindowWithOneListGivesItTheWheelFromItsOtherParts) {
  Hwnd top = MakeTop(0, 0, 400, 300);
  Hwnd list = MakeList(top, 10, 10, 30, 8);
  Hwnd bar = MakeChild(top, 112, 10, 20, 128, 9);  // the list's own bar, as the game draws one
  Hwnd arrow = MakeChild(bar, 0, 0, 20, 20, 10);
  Pump();
  Received().clear();
  Turn(arrow, -1);
  EXPECT_EQ(Top(list), 3) << "over the bar's arrow";
  EXPECT_EQ(Count(top, WM_MOUSEWHEEL), 1);
  Turn(top, -1);
  EXPECT_EQ(Top(list), 6) << "over the window beside the list";

  // Two lists: the wheel cannot tell which, and goes on up (here to nobody).
  Hwnd second = MakeList(top, 200, 10, 30, 8, 8);
  Pump();
  Turn(arrow, -1);
  EXPECT_EQ(Top(list), 6);
  EXPECT_EQ(Top(second), 0);
  // A hidden list is none of the window's lists.
  ShowWindow(second, SW_HIDE);
  Pump();
  Turn(arrow, -1);
  EXPECT_EQ(Top(list), 9);
}

TEST_F(WheelTest, AClosedBoxStepsItsChoiceAndItsOpenListScrollsWithinItsItems) {
  Hwnd top = MakeTop(0, 0, 300, 300);
  // The field and a dropped list of 66 pixels: four items of 16 show inside its border.
  Hwnd box = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20 + 66, top, 30,
                            nullptr, nullptr);
  for (int i = 0; i < 10; ++i) {
    const std::string text = "item " + std::to_string(i);
    SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
  }
  SendMessage(box, CB_SETCURSEL, 0, 0);
  Pump();
  auto choice = [&] { return static_cast<int>(SendMessage(box, CB_GETCURSEL, 0, 0)); };
  const struct {
    int notches;
    int choice;
  } kSteps[] = {{-1, 1}, {-2, 3}, {1, 2}, {5, 0}, {-20, 9}, {1, 8}};
  for (const auto& step : kSteps) {
    Turn(box, step.notches);
    EXPECT_EQ(choice(), step.choice) << step.notches << " notches";
  }

  // Open at the first item, one notch down shows items 3 to 6, and a click on the list's top
  // row chooses item 3; at the end the last four show.
  SendMessage(box, CB_SETCURSEL, 0, 0);
  SendMessage(box, CB_SHOWDROPDOWN, 1, 0);
  Pump();
  Hwnd list = GetCapture();
  ASSERT_NE(list, nullptr);
  Turn(list, -1);
  Rect r;
  GetWindowRect(list, &r);
  headless::Click(r.left + 5, r.top + 5);
  Pump();
  EXPECT_EQ(choice(), 3);
  SendMessage(box, CB_SHOWDROPDOWN, 1, 0);
  Pump();
  list = GetCapture();
  ASSERT_NE(list, nullptr);
  Turn(list, -10);
  GetWindowRect(list, &r);
  headless::Click(r.left + 5, r.top + 5);
  Pump();
  EXPECT_EQ(choice(), 6) << "the last full page starts at item 6";
}

}  // namespace win_wheel_test_cases
