// The read-only multi-line edit: lines broken at CR LF, wrapped at the control's width, drawn
// on the parent's static colours, scrolled by the wheel.
#include <string>
#include <vector>

#include "platform/headless/headless.h"

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "tests/platform/win_test_util.h"

namespace win_edit_lines_test_cases {

using namespace win;
using wintest::Handlers;
using wintest::MakeTop;

TEST(EditLines, BreakAtCrLfOnly) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo", {"onetwo"}},
      {"one\rtwo", {"onetwo"}},
      {"one\r\n", {"one", ""}},
      {"\r\n\r\n", {"", "", ""}},
      {"北部\r\n戦線", {"北部", "戦線"}},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::SplitEditLines(c.text), c.lines) << c.text;
}

class EditLinesTest : public wintest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    parent_ = MakeTop(100, 100, 300, 200);
    Handlers()[parent_] = [this](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
      if (m == WM_CTLCOLORSTATIC) return reinterpret_cast<LResult>(static_brush_);
      if (m == WM_CTLCOLOREDIT) return reinterpret_cast<LResult>(edit_brush_);
      return std::nullopt;
    };
  }
  void TearDown() override {
    gdi::DeleteObject(static_brush_);
    gdi::DeleteObject(edit_brush_);
    WinTest::TearDown();
  }

  // The bands of rows that hold ink (anything but the background) inside the edit at (10, 10).
  std::vector<std::pair<int, int>> InkBands(uint32_t style, const char* text, int width,
                                            uint32_t ground) {
    Hwnd edit = CreateWindowEx(0, "EDIT", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, 150,
                               parent_, 1059, nullptr, nullptr);
    EXPECT_NE(edit, nullptr);
    UpdateWindow(parent_);
    gdi::Surface shot = CaptureDesktop();
    std::vector<std::pair<int, int>> bands;
    bool in_band = false;
    for (int y = 110; y < 260; ++y) {
      bool ink = false;
      for (int x = 110; x < 110 + width; ++x) {
        if (gdi::ReadPixel(shot, x, y) != ground) ink = true;
      }
      if (ink && !in_band) bands.push_back({y, y});
      if (ink) bands.back().second = y;
      in_band = ink;
    }
    DestroyWindow(edit);
    return bands;
  }

  Hwnd parent_ = nullptr;
  gdi::Hbrush static_brush_ = gdi::CreateSolidBrush(gdi::Rgb(255, 255, 0));
  gdi::Hbrush edit_brush_ = gdi::CreateSolidBrush(gdi::Rgb(0, 0, 255));
};

TEST_F(EditLinesTest, ReadOnlyTextShowsOneLinePerCrLfOnTheStaticColours) {
  const uint32_t yellow = gdi::Rgb(255, 255, 0);
  constexpr uint32_t kBox = ES_MULTILINE | ES_READONLY;
  EXPECT_EQ(InkBands(kBox, "ABC\r\nDEF", 200, yellow).size(), 2u);
  EXPECT_EQ(InkBands(kBox, "ABC\r\n\r\nDEF\r\nGHI", 200, yellow).size(), 3u);
  EXPECT_EQ(InkBands(kBox, "ABC\nDEF", 200, yellow).size(), 1u);
  std::vector<std::pair<int, int>> two = InkBands(kBox, "北部戦線\r\n作戦", 200, yellow);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_LT(two[0].first, 110 + 16);  // from the top, not centred
  // A long line wraps at the width, unless the edit scrolls sideways.
  const char* long_line = "AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH";
  EXPECT_GE(InkBands(kBox, long_line, 80, yellow).size(), 3u);
  EXPECT_EQ(InkBands(kBox | ES_AUTOHSCROLL, long_line, 80, yellow).size(), 1u);
  // Without a template's multi-line style the edit stays one line, centred, on the edit colours.
  std::vector<std::pair<int, int>> one = InkBands(0, "ABC\r\nDEF", 200, gdi::Rgb(0, 0, 255));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_GT(one[0].first, 110 + 40);
}

TEST_F(EditLinesTest, TheReadOnlyBoxKeepsItsTextAgainstTyping) {
  Hwnd edit =
      CreateWindowEx(0, "EDIT", "one\r\ntwo", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY,
                     10, 10, 100, 60, parent_, 1059, nullptr, nullptr);
  SetFocus(edit);
  SendMessage(edit, WM_CHAR, 'x', 0);
  SendMessage(edit, WM_CHAR, 8, 0);
  SendMessage(edit, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(GetWindowTextString(edit), "one\r\ntwo");
  SetWindowText(edit, "three\r\nfour");
  EXPECT_EQ(GetWindowTextString(edit), "three\r\nfour");
}

// Lines from..to-1 of a text whose line i is i + 1 letters wide, so that every row looks apart.
std::string Staircase(int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) {
    if (i > from) text += "\r\n";
    text += std::string(static_cast<size_t>(i + 1), 'W');
  }
  return text;
}

class EditWheelTest : public EditLinesTest {
 protected:
  static constexpr int kLines = 20;
  // The box under test stands at the left, the fresh boxes it is compared with at the right.
  Hwnd MakeBox(const std::string& text, int x = 10) {
    return CreateWindowEx(0, "EDIT", text.c_str(),
                          WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, x,
                          10, 130, 60, parent_, 1060, nullptr, nullptr);
  }
  // The box's pixels as they stand on the desktop.
  std::vector<uint32_t> Shot(Hwnd box) {
    UpdateWindow(parent_);
    gdi::Surface shot = CaptureDesktop();
    Rect r;
    GetWindowRect(box, &r);
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) pixels.push_back(gdi::ReadPixel(shot, x, y));
    }
    return pixels;
  }
  // What a fresh box shows of lines from..kLines-1, from their first.
  std::vector<uint32_t> FreshFrom(int from) {
    Hwnd fresh = MakeBox(Staircase(from, kLines), 150);
    std::vector<uint32_t> pixels = Shot(fresh);
    DestroyWindow(fresh);
    return pixels;
  }
  void Turn(Hwnd box, int notches) {
    Rect r;
    GetWindowRect(box, &r);
    headless::TurnWheel(r.left + 5, r.top + 5, notches);
    Pump();
  }
  // The rows of the control's font that fit the box.
  int RowsShown(Hwnd box) {
    Hdc dc = GetDC(box);
    gdi::Hgdiobj old = gdi::SelectObject(dc, detail::ControlFont(box));
    gdi::TextMetric tm;
    gdi::GetTextMetrics(dc, &tm);
    gdi::SelectObject(dc, old);
    ReleaseDC(box, dc);
    Rect c;
    GetClientRect(box, &c);
    return c.bottom / tm.tmHeight;
  }
};

TEST_F(EditWheelTest, ANotchScrollsThreeRowsWithinTheTextAndANewTextShowsFromItsTop) {
  Hwnd box = MakeBox(Staircase(0, kLines));
  const std::vector<uint32_t> top = Shot(box);
  const int shown = RowsShown(box);
  ASSERT_GT(shown, 3);
  ASSERT_LT(shown, kLines - 6);
  Turn(box, -1);  // towards the player: down the text
  EXPECT_EQ(Shot(box), FreshFrom(3));
  Turn(box, -1);
  EXPECT_EQ(Shot(box), FreshFrom(6));
  Turn(box, 1);
  EXPECT_EQ(Shot(box), FreshFrom(3));
  // Past the end the last full page stays, and the way back starts from it at once.
  Turn(box, -50);
  EXPECT_EQ(Shot(box), FreshFrom(kLines - shown));
  Turn(box, 1);
  EXPECT_EQ(Shot(box), FreshFrom(kLines - shown - 3));
  Turn(box, 50);
  EXPECT_EQ(Shot(box), top);
  Turn(box, -1);
  SetWindowText(box, Staircase(0, kLines).c_str());
  EXPECT_EQ(Shot(box), top);
}

TEST_F(EditWheelTest, HalfNotchesAddUpAndATextThatFitsDoesNotMove) {
  Hwnd box = MakeBox(Staircase(0, kLines));
  Shot(box);
  Rect r;
  GetWindowRect(box, &r);
  win::input::MouseWheel(-WHEEL_DELTA / 2, {r.left + 5, r.top + 5});
  Pump();
  EXPECT_EQ(Shot(box), FreshFrom(0));
  win::input::MouseWheel(-WHEEL_DELTA / 2, {r.left + 5, r.top + 5});
  Pump();
  EXPECT_EQ(Shot(box), FreshFrom(3));
  Hwnd small = MakeBox(Staircase(0, 2), 150);
  const std::vector<uint32_t> still = Shot(small);
  Turn(small, -1);
  EXPECT_EQ(Shot(small), still);
}

}  // namespace win_edit_lines_test_cases
