// What the pop-up menus and the hint window lean on in the window system, so that a gap there
// fails here loudly: the capture set for another window, WM_CAPTURECHANGED, timer procedures
// on any window, and a command posted before EndDialog that reaches the owner only after the
// dialog has returned.
#include <gtest/gtest.h>

#include <vector>

#include "core/app_instance.h"
#include "menu_world.h"
#include "platform/win/dialog.h"
#include "resources/popup_menu_template.h"

namespace menu_test {
namespace menu_platform_needs_test_cases {

struct Seen {
  win::Hwnd hwnd;
  win::Msg msg;
  win::WParam wp;
  win::LParam lp;
};
std::vector<Seen>& SeenMessages() {
  static std::vector<Seen> seen;
  return seen;
}

win::LResult WatchProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_MOUSEMOVE || m == win::WM_LBUTTONDOWN || m == win::WM_CAPTURECHANGED ||
      m == win::WM_TIMER)
    SeenMessages().push_back({h, m, wp, lp});
  return win::DefWindowProc(h, m, wp, lp);
}

struct TimerCall {
  win::Hwnd hwnd;
  win::Msg msg;
  uintptr_t id;
  uint32_t time;
};
std::vector<TimerCall>& TimerCalls() {
  static std::vector<TimerCall> calls;
  return calls;
}
void RecordTimer(win::Hwnd h, win::Msg m, uintptr_t id, uint32_t time) {
  TimerCalls().push_back({h, m, id, time});
}

class MenuPlatformNeedsTest : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    SeenMessages().clear();
    TimerCalls().clear();
    win::WndClass wc;
    wc.lpfnWndProc = WatchProc;
    wc.lpszClassName = "WatchedWindow";
    win::RegisterClass(wc);
    a_ = win::CreateWindow("WatchedWindow", "", win::WS_CHILD | win::WS_VISIBLE, 100, 100, 200, 100,
                           host_, 1, nullptr, nullptr);
    b_ = win::CreateWindow("WatchedWindow", "", win::WS_CHILD | win::WS_VISIBLE, 400, 300, 200, 100,
                           host_, 2, nullptr, nullptr);
    win::headless::RunUntilIdle();
  }
  static std::vector<Seen> Of(win::Hwnd h, win::Msg m) {
    std::vector<Seen> out;
    for (const Seen& s : SeenMessages())
      if (s.hwnd == h && s.msg == m) out.push_back(s);
    return out;
  }
  win::Hwnd a_ = nullptr;
  win::Hwnd b_ = nullptr;
};

// The hint window captures the mouse for its owner: whoever calls SetCapture, the window named
// gets every move and press, in its own client coordinates, beyond its edges too.
TEST_F(MenuPlatformNeedsTest, TheCaptureSetForAnotherWindowSendsItTheMouseEverywhere) {
  win::SetCapture(b_);
  ASSERT_EQ(win::GetCapture(), b_);
  win::headless::MoveMouse(150, 150);  // over a_
  win::headless::MouseDown(20, 30);    // left of and above b_
  win::headless::RunUntilIdle();
  EXPECT_TRUE(Of(a_, win::WM_MOUSEMOVE).empty());
  const std::vector<Seen> moves = Of(b_, win::WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(win::GetXParam(moves[0].lp), 150 - 400);
  EXPECT_EQ(win::GetYParam(moves[0].lp), 150 - 300);
  const std::vector<Seen> presses = Of(b_, win::WM_LBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(win::GetXParam(presses[0].lp), 20 - 400);
  EXPECT_EQ(win::GetYParam(presses[0].lp), 30 - 300);
  win::headless::MouseUp(20, 30);
  win::ReleaseCapture();
}

// The menu takes the mouse back when it loses it, and must know from whom: the loser hears of
// it with the new holder in lParam, or 0 when the capture was released.
TEST_F(MenuPlatformNeedsTest, TheWindowThatLosesTheCaptureHearsWhoTookIt) {
  win::SetCapture(a_);
  win::SetCapture(a_);  // taken again by the holder: nothing lost
  EXPECT_TRUE(Of(a_, win::WM_CAPTURECHANGED).empty());
  win::SetCapture(b_);
  std::vector<Seen> lost = Of(a_, win::WM_CAPTURECHANGED);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(reinterpret_cast<win::Hwnd>(lost[0].lp), b_);
  win::ReleaseCapture();
  lost = Of(b_, win::WM_CAPTURECHANGED);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].lp, 0);
  EXPECT_EQ(win::GetCapture(), nullptr);
}

// The hint's timer 16003 runs its timer procedure on the hint window; the same id may run on
// another window at the same time.
TEST_F(MenuPlatformNeedsTest, ATimerProcedureRunsForTheWindowItWasSetOn) {
  ASSERT_NE(win::SetTimer(a_, 16003, 500, RecordTimer), 0u);
  ASSERT_NE(win::SetTimer(b_, 16003, 700, RecordTimer), 0u);
  win::headless::RunFor(499);
  EXPECT_TRUE(TimerCalls().empty());
  win::headless::RunFor(1);
  ASSERT_EQ(TimerCalls().size(), 1u);
  EXPECT_EQ(TimerCalls()[0].hwnd, a_);
  EXPECT_EQ(TimerCalls()[0].msg, win::WM_TIMER);
  EXPECT_EQ(TimerCalls()[0].id, 16003u);
  win::KillTimer(a_, 16003);
  win::headless::RunFor(200);
  ASSERT_EQ(TimerCalls().size(), 2u);
  EXPECT_EQ(TimerCalls()[1].hwnd, b_);
  EXPECT_TRUE(Of(a_, win::WM_TIMER).empty()) << "the procedure, not the window, takes the tick";
  EXPECT_TRUE(Of(b_, win::WM_TIMER).empty());
  win::KillTimer(b_, 16003);
  win::headless::RunFor(2000);
  EXPECT_EQ(TimerCalls().size(), 2u);
}

intptr_t PostThenEndProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  if (msg != win::WM_INITDIALOG) return 0;
  win::PostMessage(reinterpret_cast<win::Hwnd>(lp), win::WM_COMMAND, 4711, 0);
  win::EndDialog(dialog, 7);
  return 1;
}

// The menu posts its command and ends: the command must wait in the queue until the owner's own
// loop takes it, after DialogBoxParam has returned.
TEST_F(MenuPlatformNeedsTest, ACommandPostedBeforeEndDialogArrivesAfterTheDialogReturned) {
  EnsurePopupMenuTemplate();
  Log().menu_open = true;
  EXPECT_EQ(win::DialogBoxParam(GetAppInstance(), IDD_POPUP_MENU, host_, PostThenEndProc,
                                reinterpret_cast<win::LParam>(host_)),
            7);
  Log().menu_open = false;
  EXPECT_TRUE(Log().commands.empty());
  win::headless::RunUntilIdle();
  ExpectCommand(4711);
}

}  // namespace menu_platform_needs_test_cases
}  // namespace menu_test
