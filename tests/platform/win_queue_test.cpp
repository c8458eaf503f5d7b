// The message queue's contract: order, re-entrant sends, quit, window lifetimes and handles.
#include <set>

#include "platform/os/clock.h"
#include "tests/platform/win_test_util.h"

namespace win_queue_test_cases {

using namespace win;
using wintest::Count;
using wintest::Handlers;
using wintest::MakeChild;
using wintest::MakeTop;
using wintest::Received;

// Drives the message queue by posting, sending, peeking and dispatching, and checks what comes out
// and in what order. Windows are of the probe class: its procedure logs every message in
// Received(), then asks the window's entry in Handlers(), and an answer of nullopt falls through
// to DefWindowProc. Creating a window leaves a first paint waiting, so tests that need a quiet
// queue call Pump() before they begin.
class QueueTest : public wintest::WinTest {};

void NoTimerProc(Hwnd, Msg, uintptr_t, uint32_t) {}

TEST_F(QueueTest, PostedThenInputThenPaintThenTimer) {
  Hwnd w = MakeTop(10, 10, 100, 100);
  Pump();  // the first paint of the new window
  SetTimer(w, 7, 10, nullptr);
  os::AdvanceVirtualClock(50);
  InvalidateRect(w, nullptr, false);
  // The move goes in before the posted messages but is expected after them: the queue ranks by
  // kind first, and arrival order counts only among posted messages.
  input::MouseMove({50, 50});
  PostMessage(w, WM_USER + 1, 0, 0);
  PostMessage(w, WM_USER + 2, 0, 0);
  std::vector<Msg> order;
  Message m;
  // Dispatching is part of the check, since a paint stays due until its window has painted and
  // would otherwise keep the timer from its turn.
  while (order.size() < 5 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(m.message);
    DispatchMessage(&m);
  }
  EXPECT_EQ(order, (std::vector<Msg>{WM_USER + 1, WM_USER + 2, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
}

TEST_F(QueueTest, PaintOnlyWhenNothingElseWaits) {
  Hwnd w = MakeTop(0, 0, 50, 50);
  Pump();
  InvalidateRect(w, nullptr, false);
  Message m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_PAINT);
  // The paint was only looked at, so it still waits here, and a message posted later overtakes it.
  PostMessage(w, WM_USER, 0, 0);
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER);
}

TEST_F(QueueTest, PeekMessageOnAnEmptyQueueAnswersAtOnce) {
  Message m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(WaitMessage());  // nothing can ever arrive: the caller decides
}

TEST_F(QueueTest, GetMessageThatCanNeverBeAnsweredStopsLoudly) {
  // EXPECT_DEATH runs the block in a child process and matches its error output, so the stop does
  // not end the test run.
  EXPECT_DEATH(
      {
        Message m;
        GetMessage(&m, nullptr, 0, 0);
      },
      "can never come");
}

TEST_F(QueueTest, SendMessageCallsAtOnceAndMayReenter) {
  Hwnd a = MakeTop(0, 0, 10, 10);
  Hwnd b = MakeTop(0, 0, 10, 10);
  int depth = 0, max_depth = 0;
  // This captures locals by reference; TearDown empties Handlers() before it shuts the platform
  // down, so windows destroyed there cannot call into a finished test.
  Handlers()[a] = [&](Hwnd, Msg m, WParam wp, LParam) -> std::optional<LResult> {
    if (m != WM_USER) return std::nullopt;
    ++depth;
    max_depth = std::max(max_depth, depth);
    LResult r = wp > 0 ? SendMessage(b, WM_USER, wp - 1, 0) : 100;
    --depth;
    return r + 1;
  };
  Handlers()[b] = [&](Hwnd, Msg m, WParam wp, LParam) -> std::optional<LResult> {
    if (m != WM_USER) return std::nullopt;
    return SendMessage(a, WM_USER, wp, 0) + 10;
  };
  // a(2) -> b(1) -> a(1) -> b(0) -> a(0): 100 + 1 + 10 + 1 + 10 + 1
  EXPECT_EQ(SendMessage(a, WM_USER, 2, 0), 123);
  // Only calls into a are counted: it is on the stack for wp 2, 1 and 0 at once, which needs each
  // send to run before it returns.
  EXPECT_EQ(max_depth, 3);
  EXPECT_EQ(SendMessage(reinterpret_cast<Hwnd>(uintptr_t{0x1234}), WM_USER, 0, 0), 0);
}

TEST_F(QueueTest, QuitComesWithItsCodeAfterPostedMessages) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  Pump();
  PostQuitMessage(3);
  // Posted after the quit request yet taken first: quit is held back until the posted messages are
  // gone.
  PostMessage(w, WM_USER, 0, 0);
  Message m;
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER);
  EXPECT_TRUE(GetMessage(&m, nullptr, 0, 0) == false);
  EXPECT_EQ(m.wParam, 3u);
  // Quit is reported once; taking it leaves the queue empty.
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, CreationRefusedByWmCreateGivesNoWindow) {
  // The handle is unknown until creation returns, so no entry in Handlers() could catch WM_CREATE.
  wintest::AnyHandler() = [](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
    if (m == WM_CREATE) return -1;
    return std::nullopt;
  };
  EXPECT_EQ(MakeTop(0, 0, 10, 10), nullptr);
  bool destroyed = false;
  for (auto& r : Received()) destroyed = destroyed || r.msg == WM_DESTROY;
  EXPECT_TRUE(destroyed);
}

// Each round destroys its windows before the next creates more, so a handle table that reused
// freed slots would soon repeat a value and make insert() report false.
TEST_F(QueueTest, HandlesAreNeverHandedOutTwice) {
  std::set<Hwnd> seen;
  for (int i = 0; i < 50; ++i) {
    Hwnd w = MakeTop(0, 0, 10, 10);
    Hwnd c = MakeChild(w, 0, 0, 5, 5, 1);
    EXPECT_TRUE(seen.insert(w).second);
    EXPECT_TRUE(seen.insert(c).second);
    DestroyWindow(w);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(IsWindow(c));
  }
}

TEST_F(QueueTest, DestructionReachesParentThenChildrenAndDropsWhatWasQueued) {
  Hwnd w = MakeTop(0, 0, 100, 100);
  Hwnd c1 = MakeChild(w, 0, 0, 10, 10, 1);
  Hwnd c2 = MakeChild(c1, 0, 0, 5, 5, 2);
  bool child_alive_in_parent_destroy = false;
  Handlers()[w] = [&](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
    // Asks about the grandchild, so the whole subtree must still exist while the top window
    // handles WM_DESTROY.
    if (m == WM_DESTROY) child_alive_in_parent_destroy = IsWindow(c2);
    return std::nullopt;
  };
  // A running timer and a posted message are left pending on two different descendants; both must
  // vanish with the tree.
  SetTimer(c1, 5, 10, NoTimerProc);
  PostMessage(c2, WM_USER, 0, 0);
  Received().clear();
  DestroyWindow(w);
  std::vector<Hwnd> destroy_order, ncdestroy_order;
  for (auto& r : Received()) {
    if (r.msg == WM_DESTROY) destroy_order.push_back(r.hwnd);
    if (r.msg == WM_NCDESTROY) ncdestroy_order.push_back(r.hwnd);
  }
  EXPECT_EQ(destroy_order, (std::vector<Hwnd>{w, c1, c2}));
  // WM_DESTROY travels down and WM_NCDESTROY back up, so a parent gets its last message after its
  // children have had theirs.
  EXPECT_EQ(ncdestroy_order, (std::vector<Hwnd>{c2, c1, w}));
  EXPECT_TRUE(child_alive_in_parent_destroy);
  // UINT64_MAX means no timer is left.
  EXPECT_EQ(GetNextTimerDue(), UINT64_MAX);
  Message m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
}

TEST_F(QueueTest, OwnedWindowsGoWithTheirOwner) {
  Hwnd owner = MakeTop(0, 0, 100, 100);
  // For a popup the parent argument names an owner; the window is not a child, though GetParent
  // still answers with the owner.
  Hwnd owned = MakeTop(10, 10, 20, 20, WS_POPUP | WS_VISIBLE, "Probe", owner);
  EXPECT_EQ(GetWindowOwner(owned), owner);
  EXPECT_EQ(GetParent(owned), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
}

TEST_F(QueueTest, WindowDestroyingItselfInsideItsOwnMessage) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  Handlers()[w] = [](Hwnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
    if (m == WM_USER) {
      DestroyWindow(h);
      return 7;
    }
    return std::nullopt;
  };
  PostMessage(w, WM_USER, 0, 0);
  Message m;
  // The first paint was never pumped, but the posted message ranks ahead of it.
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  // The procedure's result must survive the death of the window it ran for.
  EXPECT_EQ(DispatchMessage(&m), 7);
  EXPECT_FALSE(IsWindow(w));
  Pump();
}

TEST_F(QueueTest, TranslateMessageMakesControlCharacters) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  SetFocus(w);
  headless::PressKey(VK_RETURN);
  headless::PressKeyWith(VK_CONTROL, 'C');
  Pump();
  std::vector<WParam> chars;
  for (auto& r : Received())
    if (r.hwnd == w && r.msg == WM_CHAR) chars.push_back(r.wp);
  // Control with a letter gives the low five bits of its code: 'C' is 0x43, and 0x43 & 0x1F is 3.
  // The control key itself adds no character.
  EXPECT_EQ(chars, (std::vector<WParam>{'\r', 3}));
}

TEST_F(QueueTest, TypedTextArrivesByteByByte) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  SetFocus(w);
  headless::TypeText("a\x82\xA0");  // 'a' and a double-byte character
  Pump();
  std::vector<WParam> chars;
  for (auto& r : Received())
    if (r.hwnd == w && r.msg == WM_CHAR) chars.push_back(r.wp);
  // Each half of the double-byte character is a WM_CHAR of its own, so the receiver has to join
  // them. Bytes above 0x7F must arrive without sign extension.
  EXPECT_EQ(chars, (std::vector<WParam>{'a', 0x82, 0xA0}));
}

}  // namespace win_queue_test_cases
