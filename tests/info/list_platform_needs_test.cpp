// What the lists need of the window system: owner-drawn list boxes of fixed rows, the resize loop
// of an MDI child from its top and bottom edges with a size message that resizes again, and
// subclassed buttons that get the timers set on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_blocks.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"

namespace list_platform_needs_test_cases {

// Drives the headless window system with real messages and checks both what reaches a window
// procedure and which pixels end up on the desktop. The procedures write what they get into
// namespace globals, so every test starts from cleared records, lets the message loop run, and
// only then reads them. List boxes answer to an owner that picks row height and colours, an MDI
// child snaps its own height while it is dragged, and a button's procedure is replaced by one that
// notes timer ids.
constexpr int kListId = 40111;
constexpr gdi::ColorRef kBrushColor = gdi::Rgb(0x12, 0x1C, 0x06);
constexpr gdi::ColorRef kItemColor = gdi::Rgb(200, 0, 0);
constexpr gdi::ColorRef kSelectedColor = gdi::Rgb(0, 0, 200);

std::vector<win::MeasureItemStruct> g_measured;
std::vector<win::DrawItemStruct> g_drawn;
std::vector<win::Msg> g_notified;
gdi::Hbrush g_brush = nullptr;

win::LResult OwnerProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  switch (m) {
    case win::WM_MEASUREITEM: {
      // The struct is copied before the height is filled in, so g_measured keeps what the list box
      // asked with and not the answer of 24.
      auto* mis = reinterpret_cast<win::MeasureItemStruct*>(lp);
      g_measured.push_back(*mis);
      mis->itemHeight = 24;
      return 1;
    }
    case win::WM_DRAWITEM: {
      const auto* dis = reinterpret_cast<const win::DrawItemStruct*>(lp);
      g_drawn.push_back(*dis);
      // The fill colour depends on the selected bit alone, so a single pixel read from a row tells
      // whether it was last drawn as selected.
      gdi::Hbrush b =
          gdi::CreateSolidBrush((dis->itemState & win::ODS_SELECTED) ? kSelectedColor : kItemColor);
      gdi::FillRect(dis->hDC, &dis->rcItem, b);
      gdi::DeleteObject(b);
      return 1;
    }
    case win::WM_CTLCOLORLISTBOX:
      // The list box paints its empty area with this brush. The test keeps ownership, so the brush
      // has to live as long as the list can still ask for it.
      return reinterpret_cast<win::LResult>(g_brush);
    case win::WM_COMMAND:
      // The high word of wParam is the notification code; the control id in the low word is not
      // recorded.
      g_notified.push_back(win::HiWord(wp));
      return 0;
    default:
      return win::DefWindowProc(h, m, wp, lp);
  }
}

class OwnerDrawnList : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    // The records are emptied before the list is created, because the tests count the measure and
    // draw messages that its creation and first painting cause.
    g_measured.clear();
    g_drawn.clear();
    g_notified.clear();
    g_brush = gdi::CreateSolidBrush(kBrushColor);
    win::WndClass wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "OwnerOfList";
    win::RegisterClass(wc);
    owner_ = win::CreateWindow("OwnerOfList", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 400, 300,
                               nullptr, nullptr, nullptr, nullptr);
    // Without LBS_HASSTRINGS the lParam of LB_ADDSTRING is kept as item data. The height of 108
    // leaves 36 pixels free under three rows of 24, which is where the background brush can be
    // probed.
    list_ = win::CreateWindowEx(
        0, "LISTBOX", "",
        win::WS_CHILD | win::WS_VISIBLE | win::LBS_OWNERDRAWFIXED | win::LBS_NOTIFY, 10, 10, 200,
        96 + 12, owner_, kListId, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) win::SendMessage(list_, win::LB_ADDSTRING, 0, 100 + i);
    // The first painting happens by the end of this run, so each test begins with rows 0 to 2
    // already drawn and recorded.
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    win::headless::Init();
    gdi::DeleteObject(g_brush);
  }
  // Takes desktop coordinates. The owner is a borderless popup at 0, 0, so a point in the list is
  // its own position plus 10 in both directions.
  static gdi::ColorRef At(int x, int y) { return gdi::ReadPixel(win::ComposeDesktop(), x, y); }
  win::Hwnd owner_ = nullptr, list_ = nullptr;
};

TEST_F(OwnerDrawnList, AsksTheRowHeightOnceAndHasEveryVisibleRowDrawn) {
  ASSERT_EQ(g_measured.size(), 1u);
  EXPECT_EQ(g_measured[0].CtlType, win::ODT_LISTBOX);
  EXPECT_EQ(g_measured[0].CtlID, static_cast<uint32_t>(kListId));
  EXPECT_EQ(win::SendMessage(list_, win::LB_GETITEMHEIGHT, 0, 0), 24);
  ASSERT_EQ(g_drawn.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    const win::DrawItemStruct& d = g_drawn[i];
    EXPECT_EQ(d.CtlType, win::ODT_LISTBOX);
    EXPECT_EQ(d.CtlID, static_cast<uint32_t>(kListId));
    EXPECT_EQ(d.itemID, i);
    EXPECT_EQ(d.itemAction, win::ODA_DRAWENTIRE);
    EXPECT_EQ(d.itemState & win::ODS_SELECTED, 0u);
    EXPECT_EQ(d.itemData, 100 + i);  // no strings: the added value is the item's data
    // Row rectangles are in the list's client area and not on the desktop: the tops are 0, 24 and
    // 48.
    EXPECT_EQ(d.rcItem.top, static_cast<int>(24 * i));
    EXPECT_EQ(d.rcItem.Height(), 24);
    EXPECT_EQ(d.rcItem.Width(), 200);
  }
  EXPECT_EQ(win::SendMessage(list_, win::LB_GETITEMDATA, 2, 0), 102);
  // Below the last row the owner's brush, and no bar at the right without WS_VSCROLL.
  EXPECT_EQ(At(50, 10 + 80), kBrushColor);
  EXPECT_EQ(At(50, 10 + 5), kItemColor);
  // x 209 is the last pixel column of the list (10 + 200 - 1), so the row must reach the right
  // edge.
  EXPECT_EQ(At(10 + 199, 10 + 5), kItemColor);
}

TEST_F(OwnerDrawnList, ASelectionRedrawsTheOldAndTheNewRow) {
  g_drawn.clear();
  // Desktop y 40 is y 30 in the list, and 30 / 24 gives row 1.
  win::headless::Click(50, 10 + 30);  // row 1
  win::headless::RunUntilIdle();
  // No row was selected before this click, so the number of draws is left open and just the last
  // one is checked.
  ASSERT_FALSE(g_drawn.empty());
  EXPECT_EQ(g_drawn.back().itemID, 1u);
  EXPECT_EQ(g_drawn.back().itemAction, win::ODA_SELECT);
  EXPECT_NE(g_drawn.back().itemState & win::ODS_SELECTED, 0u);
  EXPECT_EQ(At(50, 10 + 30), kSelectedColor);
  g_drawn.clear();
  win::headless::Click(50, 10 + 54);  // row 2
  win::headless::RunUntilIdle();
  // Exactly two draws are allowed: first the old row without its selected bit, then the new row
  // with it. Row 0 must not be drawn again.
  ASSERT_EQ(g_drawn.size(), 2u);
  EXPECT_EQ(g_drawn[0].itemID, 1u);
  EXPECT_EQ(g_drawn[0].itemState & win::ODS_SELECTED, 0u);
  EXPECT_EQ(g_drawn[1].itemID, 2u);
  EXPECT_NE(g_drawn[1].itemState & win::ODS_SELECTED, 0u);
  EXPECT_EQ(At(50, 10 + 30), kItemColor);
  // A lower bound, since the list may send other notifications besides the selection change of
  // each click; the last one has to be the change.
  ASSERT_GE(g_notified.size(), 2u);
  EXPECT_EQ(g_notified.back(), win::LBN_SELCHANGE);
}

TEST_F(OwnerDrawnList, TheTopIndexStopsAtTheLastFullPage) {
  for (int i = 3; i < 10; ++i) win::SendMessage(list_, win::LB_ADDSTRING, 0, 100 + i);
  // 108 pixels high: four whole rows of 24.
  const struct { int asked, top; } kCases[] = {{3, 3}, {6, 6}, {7, 6}, {9, 6}, {0, 0}};
  // With ten items and four whole rows the highest top index is 10 - 4 = 6, so 7 and 9 end up at
  // 6. The cases build on one another, and the last goes back to 0.
  for (const auto& c : kCases) {
    EXPECT_EQ(win::SendMessage(list_, win::LB_SETTOPINDEX, static_cast<win::WParam>(c.asked), 0),
              0);
    EXPECT_EQ(win::SendMessage(list_, win::LB_GETTOPINDEX, 0, 0), c.top) << c.asked;
  }
  // Index 10 is one past the last item and is refused, while 7 and 9 name real items and are
  // merely held back.
  EXPECT_EQ(win::SendMessage(list_, win::LB_SETTOPINDEX, 10, 0), win::LB_ERR);
  win::SendMessage(list_, win::LB_SETTOPINDEX, 6, 0);
  // Cleared after the scroll and before the run, so the first record is the topmost row of the
  // repaint.
  g_drawn.clear();
  win::headless::RunUntilIdle();
  ASSERT_FALSE(g_drawn.empty());
  EXPECT_EQ(g_drawn.front().itemID, 6u);
  EXPECT_EQ(g_drawn.front().rcItem.top, 0);
}

// An MDI child resized from its top and bottom edges: the tracking limits bound the drag, and a
// size message that resizes again to whole rows (68 + 24n) settles.
int g_sizes = 0;
win::LResult SnappingProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  switch (m) {
    case win::WM_NCHITTEST: {
      win::Rect r;
      win::GetWindowRect(h, &r);
      const int y = win::GetYParam(lp);
      // The outer four pixel rows at each edge count as sizing borders, which lets the default
      // procedure start its resize loop although the child has no frame.
      if (y < r.top + 4) return win::HTTOP;
      if (y >= r.bottom - 4) return win::HTBOTTOM;
      return win::HTCLIENT;
    }
    case win::WM_GETMINMAXINFO: {
      auto* mmi = reinterpret_cast<win::MinMaxInfo*>(lp);
      // The minimum height is itself a whole number of rows, 68 + 8 * 24 = 260, so a drag stopped
      // by it needs no snap. Only the width of the maximum is replaced.
      mmi->ptMinTrackSize = {576, 260};
      mmi->ptMaxTrackSize.x = 688;
      return 0;
    }
    case win::WM_SIZE: {
      ++g_sizes;
      const int height = win::HiWord(static_cast<uintptr_t>(lp));
      const int r = (height - 68) % 24;
      // SetWindowPos sends WM_SIZE again from inside this handler. The second height has remainder
      // 0, which ends the recursion: 417 gives 349 % 24 = 13 and becomes 404, and 404 is left
      // alone.
      if (r != 0)
        win::SetWindowPos(h, nullptr, 0, 0, win::LoWord(static_cast<uintptr_t>(lp)), height - r,
                          win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
      return 0;
    }
    default:
      return win::DefMDIChildProc(h, m, wp, lp);
  }
}

class ResizeLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    win::WndClass wc;
    wc.lpfnWndProc = SnappingProc;
    wc.lpszClassName = "SnappingChild";
    win::RegisterClass(wc);
    frame_ = win::CreateWindow("STATIC", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 1024, 768,
                               nullptr, nullptr, nullptr, nullptr);
    win::ClientCreateStruct ccs;
    // MDIS_ALLCHILDSTYLES makes the client take the child's styles as given, so the child gets no
    // caption or border and its client height equals its window height, as the snap assumes.
    client_ = win::CreateWindowEx(0, "MDICLIENT", "",
                                  win::WS_CHILD | win::WS_VISIBLE | win::MDIS_ALLCHILDSTYLES, 0, 0,
                                  1024, 768, frame_, 6000, nullptr, &ccs);
    // The starting height is already snapped: 68 + 13 * 24 = 380.
    child_ = win::CreateMDIWindow("SnappingChild", "", win::WS_VISIBLE, 100, 100, 600, 380, client_,
                                  nullptr, 0);
    win::headless::RunUntilIdle();
    // Size messages from the creation are not to count against the drags.
    g_sizes = 0;
  }
  int Height() const {
    win::Rect r;
    win::GetWindowRect(child_, &r);
    return r.Height();
  }
  int Top() const {
    win::Rect r;
    win::GetWindowRect(child_, &r);
    return r.top;
  }
  win::Hwnd frame_ = nullptr, client_ = nullptr, child_ = nullptr;
};

// Each case starts from the height the one before left. The bottom edge goes 380 + 37 = 417 to
// 404, then 409 back to 404, then to the minimum of 260; the top edge moved up by 30 gives 290,
// snapped to 284, and moved far down ends at 260.
TEST_F(ResizeLoop, DragsOfTheEdgesSettleOnWholeRowsWithinTheLimits) {
  ASSERT_EQ(Height(), 380);
  const struct {
    bool top;
    int by, height;
  } kCases[] = {
      {false, 37, 404}, {false, 5, 404}, {false, -500, 260}, {true, -30, 284}, {true, 600, 260}};
  for (const auto& c : kCases) {
    win::Rect r;
    win::GetWindowRect(child_, &r);
    // Both points lie inside the four-pixel bands of SnappingProc, one pixel in from the edge.
    const int y = c.top ? r.top + 1 : r.bottom - 2;
    const int bottom = r.bottom;
    win::headless::Drag({r.left + 50, y}, {r.left + 50, y + c.by}, 6);
    win::headless::RunUntilIdle();
    EXPECT_EQ(Height(), c.height) << (c.top ? "top " : "bottom ") << c.by;
    EXPECT_EQ((Height() - 68) % 24, 0);
    if (!c.top) {
      EXPECT_EQ(Top(), r.top);
    } else {
      // The snap keeps the top and takes the remainder off the bottom, so after a top drag the
      // bottom may lie a little higher than before, but not lower.
      EXPECT_LE(Top() + Height(), bottom);
    }
    // The count is not reset between cases, so the limit holds for all five drags together.
    EXPECT_LT(g_sizes, 40);  // every snap settles in one more size message
  }
}

// A subclassed button gets the timers set on its own window, with their ids, and passes every
// message on to the button's own procedure.
std::vector<win::WParam> g_ticks;
// Holds the procedure that SetWindowLong replaced. SubclassProc forwards to it, so it must be set
// before messages are dispatched, and the test uses it to restore the button.
win::WndProc g_button_proc = nullptr;
win::LResult SubclassProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_TIMER) g_ticks.push_back(wp);
  return win::CallWindowProc(g_button_proc, h, m, wp, lp);
}

TEST(SubclassedButton, GetsTheTimersOfItsOwnWindow) {
  win::headless::Init();
  g_ticks.clear();
  win::Hwnd parent = win::CreateWindow("STATIC", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 200,
                                       100, nullptr, nullptr, nullptr, nullptr);
  win::Hwnd button = win::CreateWindowEx(0, "BUTTON", "B", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                         50, 20, parent, 7, nullptr, nullptr);
  g_button_proc = reinterpret_cast<win::WndProc>(
      win::SetWindowLong(button, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&SubclassProc)));
  ASSERT_NE(g_button_proc, nullptr);
  win::SetTimer(button, 1, 500, nullptr);
  win::SetTimer(button, 2, 300, nullptr);
  // In 1000 ms the 500 ms timer fires at 500 and 1000, the 300 ms timer at 300, 600 and 900. The
  // two ticks expected of timer 1 need the end of the span to be included.
  win::headless::RunFor(1000);
  win::KillTimer(button, 1);
  win::KillTimer(button, 2);
  EXPECT_EQ(std::count(g_ticks.begin(), g_ticks.end(), 1u), 2);
  EXPECT_EQ(std::count(g_ticks.begin(), g_ticks.end(), 2u), 3);
  EXPECT_EQ(win::GetWindowLong(button, win::GWL_WNDPROC),
            reinterpret_cast<intptr_t>(&SubclassProc));
  win::SetWindowLong(button, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(g_button_proc));
  win::headless::Init();
}

}  // namespace list_platform_needs_test_cases
