// What the info-window helpers, the snapping and the wipes ask of the window system, each
// checked on its own so that a gap in the layer fails here loudly: a child moved between the
// frame, a dialog and an MDI child; HTCAPTION through DWL_MSGRESULT starting the drag loop and
// the border codes starting the resize loop; SetWindowPos from inside WM_MOVE; timers with
// procedures of their own on every kind of window; InvalidateRect followed by UpdateWindow
// painting that rectangle at once.
#include <gtest/gtest.h>

#include <vector>

#include "core/options.h"
#include "core/window_registry.h"
#include "helper_world.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "ui/picture_window.h"
#include "ui/window_snapping.h"

namespace box_test {
namespace helpers_platform_needs_test_cases {

constexpr gdi::ColorRef kPlate = gdi::Rgb(255, 128, 0);

win::LResult PlateProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

intptr_t PlainDialogProc(win::Hwnd, win::Msg msg, win::WParam, win::LParam) {
  return msg == win::WM_INITDIALOG;
}

class HelpersPlatformNeeds : public HelperWorld {
 protected:
  void SetUp() override {
    HelperWorld::SetUp();
    win::WndClass wc;
    wc.lpfnWndProc = PlateProc;
    wc.hbrBackground = gdi::CreateSolidBrush(kPlate);
    wc.lpszClassName = "NeedsPlate";
    win::RegisterClass(wc);
  }
  win::Hwnd Dialog(win::DlgProc proc, int x, int y) {
    win::DialogTemplate t;
    t.style = win::WS_POPUP | win::WS_VISIBLE;
    t.cx = 160;
    t.cy = 100;
    const win::Hwnd d = win::CreateDialogIndirectParam(nullptr, t, host_, proc, 0);
    win::SetWindowPos(d, win::HWND_TOP, x, y, 0, 0, win::SWP_NOSIZE);
    win::headless::RunUntilIdle();
    return d;
  }
};

TEST_F(HelpersPlatformNeeds, AChildMovesBetweenTheFrameADialogAndAnMdiChild) {
  win::ClientCreateStruct ccs;
  const win::Hwnd client = win::CreateWindow("MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 0,
                                             300, 600, 300, host_, 1, nullptr, &ccs);
  const win::Hwnd mdi_child = win::CreateMDIWindow("BoxTestHost", "child", win::WS_VISIBLE, 100, 20,
                                                   300, 200, client, nullptr, 0);
  ASSERT_NE(mdi_child, nullptr);
  const win::Hwnd dialog = Dialog(PlainDialogProc, 650, 40);
  const win::Hwnd plate = win::CreateWindow("NeedsPlate", "", win::WS_CHILD | win::WS_VISIBLE, 10,
                                            12, 30, 20, host_, 7, nullptr, nullptr);
  for (const win::Hwnd parent : {dialog, mdi_child, host_, dialog}) {
    EXPECT_EQ(win::SetParent(plate, parent) != nullptr, true);
    win::UpdateWindow(parent);
    win::headless::RunUntilIdle();
    EXPECT_EQ(win::GetParent(plate), parent);
    EXPECT_TRUE(win::IsChild(parent, plate));
    // The same place in the new parent's client area, shown there.
    win::Point p{10, 12};
    win::ClientToScreen(parent, &p);
    const win::Rect r = DesktopRectOf(plate);
    EXPECT_EQ(r.left, p.x);
    EXPECT_EQ(r.top, p.y);
    EXPECT_EQ(DesktopPixel(p.x + 15, p.y + 10), kPlate);
  }
  win::DestroyWindow(dialog);  // the plate goes with its parent
  EXPECT_FALSE(win::IsWindow(plate));
}

// ---- The drag and resize loops ---------------------------------------------------------------

intptr_t DraggedDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  if (msg == win::WM_INITDIALOG) return 1;
  if (msg == win::WM_NCHITTEST) return DialogCaptionHitTest(dialog, lp, win::Rect{0, 0, 40, 30});
  return 0;
}

TEST_F(HelpersPlatformNeeds, HtCaptionThroughTheMessageResultDragsADialogByItsBody) {
  const win::Hwnd dialog = Dialog(DraggedDialogProc, 200, 150);
  const win::Rect before = DesktopRectOf(dialog);
  win::headless::Drag({before.left + 100, before.top + 60}, {before.left + 160, before.top + 20});
  win::headless::RunUntilIdle();
  const win::Rect after = DesktopRectOf(dialog);
  EXPECT_EQ(after.left, before.left + 60);
  EXPECT_EQ(after.top, before.top - 40);
  // Inside the rectangle the dialog is not dragged.
  win::headless::Drag({after.left + 10, after.top + 10}, {after.left + 90, after.top + 90});
  win::headless::RunUntilIdle();
  EXPECT_EQ(DesktopRectOf(dialog), after);
  win::DestroyWindow(dialog);
}

win::LResult ResizableProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_NCHITTEST)
    return HitTestResizeBorder(h, lp, RESIZE_TOP_AND_BOTTOM | RESIZE_LEFT_AND_RIGHT);
  return win::DefWindowProc(h, m, wp, lp);
}

TEST_F(HelpersPlatformNeeds, TheBorderCodesStartTheResizeLoopAndTheBodyTheDragLoop) {
  win::WndClass wc;
  wc.lpfnWndProc = ResizableProc;
  wc.lpszClassName = "NeedsResizable";
  win::RegisterClass(wc);
  const win::Hwnd w = win::CreateWindow("NeedsResizable", "", win::WS_POPUP | win::WS_VISIBLE, 300,
                                        200, 200, 150, nullptr, nullptr, nullptr, nullptr);
  win::headless::RunUntilIdle();
  struct Case {
    const char* name;
    win::Point from, to;
    win::Rect want;
  };
  const Case cases[] = {
      {"bottom-right corner", {498, 348}, {528, 368}, {300, 200, 530, 370}},
      {"left edge", {302, 280}, {282, 300}, {280, 200, 530, 370}},
      {"top edge", {400, 202}, {420, 212}, {280, 210, 530, 370}},
      {"body", {400, 300}, {410, 310}, {290, 220, 540, 380}},
  };
  for (const Case& c : cases) {
    win::headless::Drag(c.from, c.to);
    win::headless::RunUntilIdle();
    EXPECT_EQ(DesktopRectOf(w), c.want) << c.name;
  }
  win::DestroyWindow(w);
}

// ---- SetWindowPos from inside WM_MOVE ----------------------------------------------------------

std::vector<win::Point> g_moves;

win::LResult SnappingProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_MOVE) {
    g_moves.push_back({win::GetXParam(lp), win::GetYParam(lp)});
    SnapWindowToNeighbours(h, lp);
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

TEST_F(HelpersPlatformNeeds, SetWindowPosFromInsideWmMoveSendsNoNewMoveWhenNothingChanged) {
  Options().SetDockIngWnd(1);
  win::WndClass wc;
  wc.lpfnWndProc = SnappingProc;
  wc.lpszClassName = "NeedsSnapping";
  win::RegisterClass(wc);
  win::ClientCreateStruct ccs;
  const win::Hwnd client = win::CreateWindow("MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 40,
                                             30, 700, 500, host_, 1, nullptr, &ccs);
  SetMdiClient(client);
  const win::Hwnd w = win::CreateWindow("NeedsSnapping", "", win::WS_CHILD | win::WS_VISIBLE, 200,
                                        200, 80, 60, client, 0, nullptr, nullptr);
  g_moves.clear();
  win::SetWindowPos(w, win::HWND_TOP, 5, 100, 0, 0, win::SWP_NOSIZE);
  // The move, the snap's own move to the edge, and no third: the snap there asks for the place
  // the window already has.
  EXPECT_EQ(g_moves, (std::vector<win::Point>{{5, 100}, {0, 100}}));
  g_moves.clear();
  win::SetWindowPos(w, win::HWND_TOP, 0, 100, 0, 0, win::SWP_NOSIZE);
  EXPECT_TRUE(g_moves.empty());
  // Dragged by the player, the window still ends on the edge.
  SetMdiClient(client);
  g_moves.clear();
  win::SetWindowPos(w, win::HWND_TOP, 150, 150, 0, 0, win::SWP_NOSIZE);
  win::SetWindowPos(w, win::HWND_TOP, 153, 6, 0, 0, win::SWP_NOSIZE);
  EXPECT_EQ(g_moves.back(), (win::Point{153, 0}));
}

// ---- Timers with procedures of their own
// ---------------------------------------------------------

struct TimerCall {
  win::Hwnd window;
  win::Msg message;
  uintptr_t id;
};
std::vector<TimerCall> g_timer_calls;
int g_timer_messages = 0;

void RecordingTimerProc(win::Hwnd w, win::Msg m, uintptr_t id, uint32_t) {
  g_timer_calls.push_back({w, m, id});
}
void OtherTimerProc(win::Hwnd w, win::Msg, uintptr_t id, uint32_t) {
  g_timer_calls.push_back({w, 0, id});
}

win::LResult TimerCountingProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_TIMER) ++g_timer_messages;
  return win::DefWindowProc(h, m, wp, lp);
}

intptr_t TimerDialogProc(win::Hwnd, win::Msg msg, win::WParam, win::LParam) {
  if (msg == win::WM_TIMER) ++g_timer_messages;
  return msg == win::WM_INITDIALOG;
}

TEST_F(HelpersPlatformNeeds, TimerProceduresRunOnEveryKindOfWindowInsteadOfItsProcedure) {
  win::WndClass wc;
  wc.lpfnWndProc = TimerCountingProc;
  wc.lpszClassName = "NeedsTimers";
  win::RegisterClass(wc);
  win::ClientCreateStruct ccs;
  const win::Hwnd client = win::CreateWindow("MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 0,
                                             300, 600, 300, host_, 1, nullptr, &ccs);
  const win::Hwnd windows[] = {
      win::CreateWindow("NeedsTimers", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50, nullptr,
                        nullptr, nullptr, nullptr),
      win::CreateWindow("NeedsTimers", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 50, 50, host_, 3,
                        nullptr, nullptr),
      Dialog(TimerDialogProc, 300, 40),
      win::CreateMDIWindow("NeedsTimers", "mdi", win::WS_VISIBLE, 0, 0, 200, 100, client, nullptr,
                           0),
  };
  const uintptr_t ids[] = {TIMER_WIPE, TIMER_DEFERRED_ACTION, TIMER_DELAYED_POST, TIMER_BLINK};
  g_timer_calls.clear();
  g_timer_messages = 0;
  for (const win::Hwnd w : windows)
    for (const uintptr_t id : ids) ASSERT_NE(win::SetTimer(w, id, 100, RecordingTimerProc), 0u);
  win::headless::RunFor(100);
  ASSERT_EQ(g_timer_calls.size(), 16u);
  for (const win::Hwnd w : windows) {
    for (const uintptr_t id : ids) {
      int seen = 0;
      for (const TimerCall& c : g_timer_calls)
        seen += c.window == w && c.id == id && c.message == win::WM_TIMER;
      EXPECT_EQ(seen, 1) << id;
    }
  }
  EXPECT_EQ(g_timer_messages, 0);  // the procedures got them, not the windows
  // The same id on another window is a timer of its own; SetTimer again replaces the procedure.
  EXPECT_TRUE(win::KillTimer(windows[0], TIMER_WIPE));
  win::SetTimer(windows[1], TIMER_WIPE, 100, OtherTimerProc);
  g_timer_calls.clear();
  win::headless::RunFor(150);
  int wipe_calls = 0;
  for (const TimerCall& c : g_timer_calls) {
    if (c.id != TIMER_WIPE) continue;
    ++wipe_calls;
    EXPECT_NE(c.window, windows[0]);
    if (c.window == windows[1]) {
      EXPECT_EQ(c.message, 0u);  // the new procedure
    }
  }
  EXPECT_EQ(wipe_calls, 3);
  for (const win::Hwnd w : windows)
    for (const uintptr_t id : ids) win::KillTimer(w, id);
}

// ---- InvalidateRect followed by UpdateWindow
// ------------------------------------------------------

TEST_F(HelpersPlatformNeeds, InvalidateRectThenUpdateWindowPaintsThatRectangleAtOnce) {
  auto canvas = MakeCanvas(200, 100, 40);
  PictureWindowRecord record;
  record.canvas = canvas.get();
  const win::Hwnd w = OpenPictureWindow(100, 100, &record);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) *canvas->GetPixelAddress(x, y) = 120;
  for (int k = 0; k < 10; ++k) {
    const win::Rect cell{k * 3, 10, k * 3 + 1, 70};
    win::InvalidateRect(w, &cell, false);
    win::UpdateWindow(w);
    ASSERT_EQ(record.paints.size(), static_cast<size_t>(k + 1));  // at once, one paint each
    EXPECT_EQ(record.paints.back(), cell);
  }
  EXPECT_EQ(ShownAt(w, 27, 40), ColorOf(120));
  EXPECT_EQ(ShownAt(w, 28, 40), ColorOf(40));  // only what was invalidated was painted
  EXPECT_EQ(ShownAt(w, 27, 70), ColorOf(40));
  // An update with nothing invalid paints nothing; a rectangle outside the window neither.
  win::UpdateWindow(w);
  const win::Rect outside{300, 0, 310, 10};
  win::InvalidateRect(w, &outside, false);
  win::UpdateWindow(w);
  EXPECT_EQ(record.paints.size(), 10u);
  win::headless::RunUntilIdle();
  EXPECT_EQ(record.paints.size(), 10u);
}

}  // namespace helpers_platform_needs_test_cases
}  // namespace box_test
