// A window's or a dialog's own state: made from what its creator handed over, there for every
// message from creation to the last one, and freed when the window is gone, also when the
// window refuses its creation.
#include "core/window_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/dialog.h"
#include "tests/support/shell_fixture.h"

namespace window_state_test_cases {

// A state that counts its live copies and keeps the number it was made from.
struct Counted {
  explicit Counted(const win::CreateStruct& cs)
      : value(cs.lpCreateParams != nullptr ? *static_cast<const int*>(cs.lpCreateParams) : 0) {
    ++live;
  }
  explicit Counted(win::LParam lp) : value(static_cast<int>(lp)) { ++live; }
  ~Counted() { --live; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  static inline int live = 0;
  int value;
};

// What the state held when each watched message came; -1 when there was none.
struct Seen {
  win::Msg msg;
  int value;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> g_seen;

constexpr win::Msg kAsk = win::WM_USER + 1;

bool Watched(win::Msg msg) {
  return msg == win::WM_NCCREATE || msg == win::WM_CREATE || msg == win::WM_INITDIALOG ||
         msg == kAsk || msg == win::WM_DESTROY || msg == win::WM_NCDESTROY;
}

constexpr win::Msg kDestroyYourself = win::WM_USER + 2;
// The states still alive right after a window destroyed itself inside its own handler.
int g_live_after_destroy = -1;

// A window made with a negative number refuses its creation.
win::LResult CountedWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<Counted> state(hwnd, msg, lp);
  if (Watched(msg)) g_seen.push_back({msg, state ? state->value : -1});
  if (msg == win::WM_CREATE && state->value < 0) return -1;
  if (msg == kDestroyYourself) {
    // As a screen closed with the game under a modal loop it runs: the handler goes on after.
    win::DestroyWindow(hwnd);
    g_live_after_destroy = Counted::live;
    state->value = 99;  // still this activation's to use
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

intptr_t CountedDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  DialogState<Counted> state(dialog, msg, lp);
  if (Watched(msg)) g_seen.push_back({msg, state ? state->value : -1});
  return msg == win::WM_INITDIALOG ? 1 : 0;
}

class WindowStateTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Counted::live = 0;
    g_seen.clear();
    win::WndClass wc;
    wc.lpfnWndProc = CountedWindowProc;
    wc.lpszClassName = "CountedWindow";
    ASSERT_NE(win::RegisterClass(wc), 0);
  }
  static win::Hwnd Make(const int* number) {
    return win::CreateWindowEx(0, "CountedWindow", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, nullptr, const_cast<int*>(number));
  }
};

TEST_F(WindowStateTest, AWindowDestroyedInsideItsOwnHandlerKeepsItsStateUntilThatHandlerReturns) {
  const int number = 3;
  win::Hwnd w = Make(&number);
  ASSERT_NE(w, nullptr);
  g_live_after_destroy = -1;
  win::SendMessage(w, kDestroyYourself, 0, 0);
  EXPECT_EQ(g_live_after_destroy, 1) << "kept while the handler runs";
  EXPECT_EQ(Counted::live, 0) << "freed once it returned";
  EXPECT_FALSE(win::IsWindow(w));
  EXPECT_EQ(win::SendMessage(w, kAsk, 0, 0), 0) << "nothing reaches the state after";
}

TEST_F(WindowStateTest, MadeFromTheCreationRecordAndFreedAfterTheLastMessage) {
  const int number = 7;
  win::Hwnd w = Make(&number);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Counted::live, 1);
  win::SendMessage(w, kAsk, 0, 0);
  EXPECT_TRUE(win::DestroyWindow(w));
  EXPECT_EQ(Counted::live, 0);
  // Made as WM_NCCREATE comes, and still there while WM_NCDESTROY is handled.
  const std::vector<Seen> expected{{win::WM_NCCREATE, 7},
                                   {win::WM_CREATE, 7},
                                   {kAsk, 7},
                                   {win::WM_DESTROY, 7},
                                   {win::WM_NCDESTROY, 7}};
  EXPECT_EQ(g_seen, expected);
}

TEST_F(WindowStateTest, EachWindowHasItsOwnAndAWindowWithoutARecordGetsTheDefault) {
  const int first = 1, second = 2;
  win::Hwnd a = Make(&first);
  win::Hwnd b = Make(&second);
  win::Hwnd c = Make(nullptr);
  EXPECT_EQ(Counted::live, 3);
  g_seen.clear();
  for (win::Hwnd w : {a, b, c}) win::SendMessage(w, kAsk, 0, 0);
  EXPECT_EQ(g_seen, (std::vector<Seen>{{kAsk, 1}, {kAsk, 2}, {kAsk, 0}}));
  win::DestroyWindow(b);
  EXPECT_EQ(Counted::live, 2);
  g_seen.clear();
  win::SendMessage(a, kAsk, 0, 0);
  EXPECT_EQ(g_seen, (std::vector<Seen>{{kAsk, 1}}));
  win::DestroyWindow(a);
  win::DestroyWindow(c);
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(WindowStateTest, ARefusedCreationFreesTheState) {
  const int refuse = -5;
  EXPECT_EQ(Make(&refuse), nullptr);
  EXPECT_EQ(Counted::live, 0);
  // The state was there to the last message of the refused window.
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), (Seen{win::WM_NCDESTROY, -5}));
}

TEST_F(WindowStateTest, DialogStateIsMadeFromTheDialogsParameterAndFreedWithTheDialog) {
  win::DialogTemplate t;
  t.style = win::WS_POPUP;
  win::Hwnd dialog = win::CreateDialogIndirectParam(nullptr, t, nullptr, CountedDialogProc, 42);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Counted::live, 1);
  win::SendMessage(dialog, kAsk, 0, 0);
  win::DestroyWindow(dialog);
  EXPECT_EQ(Counted::live, 0);
  // Nothing before WM_INITDIALOG; the dialog's parameter from then on, to the last message.
  const std::vector<Seen> expected{{win::WM_NCCREATE, -1},   {win::WM_CREATE, -1},
                                   {win::WM_INITDIALOG, 42}, {kAsk, 42},
                                   {win::WM_DESTROY, 42},    {win::WM_NCDESTROY, 42}};
  EXPECT_EQ(g_seen, expected);
}

}  // namespace window_state_test_cases
