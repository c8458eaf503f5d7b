// MDI children, accelerators, menus and pop-up menus.
#include "platform/win/mdi.h"
#include "platform/win/menu.h"
#include "platform/win/popup_menu_log_probe.h"
#include "platform/win/resources.h"
#include "platform/win/window_order_probe.h"
#include "tests/platform/win_test_util.h"

namespace win_mdi_menu_test_cases {

using namespace win;
using wintest::Count;
using wintest::Handlers;
using wintest::Received;

// File-scope because a window procedure is a plain function pointer and can't capture. It holds
// the client's previous procedure, which SubclassedClient forwards to.
WndProc g_client_proc = nullptr;
int g_subclass_sizes = 0;

// Counts WM_SIZE, then hands every message on unchanged, so the client's own arranging of its
// children still runs.
LResult SubclassedClient(Hwnd h, Msg m, WParam wp, LParam lp) {
  if (m == WM_SIZE) ++g_subclass_sizes;
  return CallWindowProc(g_client_proc, h, m, wp, lp);
}

class MdiTest : public wintest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    frame_ = CreateWindowEx(WS_EX_WINDOWEDGE, "Probe", "frame",
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ClientCreateStruct ccs{nullptr, 6100};
    // Made at size 0 by 0: DefFrameProc gives it its real size when the frame is sized.
    // MDIS_ALLCHILDSTYLES lets Child() choose exact styles, including leaving out WS_VISIBLE.
    client_ = CreateWindowEx(
        0, "MDICLIENT", "",
        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0, 0, 0,
        frame_, 6000, nullptr, &ccs);
    // Needs client_, so it is installed after the client is made, but before ShowWindow, whose
    // size change must reach DefFrameProc for the client to fill the frame.
    Handlers()[frame_] = [this](Hwnd h, Msg m, WParam wp, LParam lp) -> std::optional<LResult> {
      return DefFrameProc(h, client_, m, wp, lp);
    };
    ShowWindow(frame_, SW_SHOWMAXIMIZED);
    Pump();
  }
  // `at` is both x and y. Returns null if creation failed, and then no handler is stored.
  Hwnd Child(const char* title, uint32_t style = WS_VISIBLE | WS_CLIPCHILDREN, int at = 10) {
    Hwnd c = CreateMDIWindow("Probe", title, style, at, at, 200, 150, client_, nullptr, 0);
    if (c)
      Handlers()[c] = [](Hwnd h, Msg m, WParam wp, LParam lp) -> std::optional<LResult> {
        return DefMDIChildProc(h, m, wp, lp);
      };
    return c;
  }
  Hwnd frame_ = nullptr;
  Hwnd client_ = nullptr;
};

TEST_F(MdiTest, ChildrenAreCreatedActivatedAndDestroyedThroughTheClient) {
  Rect c;
  GetClientRect(client_, &c);
  Rect f;
  GetClientRect(frame_, &f);
  EXPECT_EQ(c, f);  // DefFrameProc fills the frame with the client
  Hwnd a = Child("a");
  Hwnd b = Child("b", WS_VISIBLE | WS_CLIPCHILDREN, 100);
  Hwnd hidden = Child("hidden", WS_CLIPCHILDREN);
  EXPECT_EQ(GetParent(a), client_);
  EXPECT_EQ(GetDlgCtrlID(a), 6100);
  EXPECT_FALSE(IsWindowVisible(hidden));
  // b, not the later `hidden`: a child created without WS_VISIBLE doesn't take the activation.
  EXPECT_EQ(reinterpret_cast<Hwnd>(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)), b);
  // A click on a activates it and brings it over b.
  Point p{15, 15};
  // (15, 15) in a is (25, 25) in the client, clear of b, which starts at (100, 100).
  ClientToScreen(a, &p);
  Received().clear();
  headless::Click(p.x, p.y);
  Pump();
  EXPECT_EQ(reinterpret_cast<Hwnd>(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)), a);
  // One each: the child gaining the activation and the one losing it are both told.
  EXPECT_EQ(Count(a, WM_MDIACTIVATE), 1);
  EXPECT_EQ(Count(b, WM_MDIACTIVATE), 1);
  EXPECT_EQ(GetTopWindow(client_), a);
  // Children are clipped to the client: one moved half outside still lies in it.
  MoveWindow(b, c.right - 50, 10, 200, 150, true);
  // b now reaches 150 past the client's right edge, so this point, 10 past it, would be inside b
  // if children weren't clipped.
  EXPECT_EQ(WindowFromPoint({c.right + 10, 40}), nullptr);
  // Closing through the client; the other child becomes active.
  SendMessage(a, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_EQ(reinterpret_cast<Hwnd>(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)), b);
  SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WParam>(b), 0);
  EXPECT_FALSE(IsWindow(b));
}

TEST_F(MdiTest, ASubclassedClientStillArrangesItsChildren) {
  g_subclass_sizes = 0;
  // The returned old procedure must be kept before any further message arrives, as
  // SubclassedClient calls through it.
  g_client_proc = reinterpret_cast<WndProc>(
      SetWindowLong(client_, GWL_WNDPROC, reinterpret_cast<intptr_t>(SubclassedClient)));
  ASSERT_NE(g_client_proc, nullptr);
  Hwnd a = Child("a");
  SendMessage(client_, WM_MDIMAXIMIZE, reinterpret_cast<WParam>(a), 0);
  MoveWindow(client_, 0, 24, 600, 400, true);
  // Only the MoveWindow counts; maximising a child doesn't resize the client itself.
  EXPECT_EQ(g_subclass_sizes, 1);
  Rect r;
  GetClientRect(a, &r);
  // The maximised child follows the client's new 600 by 400 size, which shows the forwarded
  // WM_SIZE was acted on.
  EXPECT_EQ(r, (Rect{0, 0, 600, 400}));
}

TEST_F(MdiTest, ControlF4ClosesTheActiveChild) {
  Hwnd a = Child("a");
  SetFocus(a);
  headless::KeyDown(VK_CONTROL);
  headless::KeyDown(VK_F4);
  Message m;
  bool consumed = false;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    // Must be asked before translating and dispatching; a message it takes is finished with and is
    // skipped.
    if (TranslateMDISysAccel(client_, &m)) {
      consumed = true;
      continue;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  EXPECT_TRUE(consumed);
  EXPECT_FALSE(IsWindow(a));
}

class AccelTest : public wintest::WinTest {};

TEST_F(AccelTest, TheFramesTwoAcceleratorsReachItAsCommands) {
  RegisterAcceleratorTable(139,
                           {{FVIRTKEY | FCONTROL, 'C', 40056}, {FVIRTKEY | FSHIFT, 'R', 40081}});
  Haccel table = LoadAccelerators(nullptr, 139);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAccelerators(nullptr, 4711), nullptr);
  Hwnd frame = wintest::MakeTop(0, 0, 300, 200);
  // The focus goes to a child so that the keys are addressed to it, while the commands must still
  // arrive at the frame.
  Hwnd other = wintest::MakeChild(frame, 0, 0, 50, 50, 1);
  SetFocus(other);
  std::vector<int> commands;
  Handlers()[frame] = [&](Hwnd, Msg m, WParam wp, LParam) -> std::optional<LResult> {
    // Packs both halves of wParam into one int: the id below, the notification code above. An
    // accelerator's code is 1, so 40056 is recorded as 40056 + 65536 = 105592.
    if (m == WM_COMMAND) commands.push_back(LoWord(wp) | (HiWord(wp) << 16));
    return std::nullopt;
  };
  headless::PressKeyWith(VK_CONTROL, 'C');
  headless::PressKeyWith(VK_SHIFT, 'R');
  headless::PressKey('C');                  // no Ctrl: not an accelerator
  headless::PressKeyWith(VK_CONTROL, 'R');  // Ctrl instead of Shift: neither
  Message m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (TranslateAccelerator(frame, table, &m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  EXPECT_EQ(commands, (std::vector<int>{40056 | (1 << 16), 40081 | (1 << 16)}));
}

TEST_F(AccelTest, MenusFromTheStore) {
  RegisterMenuTemplate(
      140, {{{"test",
              0,
              MF_POPUP,
              {{"one", 100, 0, {}}, {"", 0, MF_SEPARATOR, {}}, {"two", 101, MF_GRAYED, {}}}}}});
  Hmenu menu = LoadMenu(nullptr, 140);
  ASSERT_NE(menu, nullptr);
  Hmenu sub = GetSubMenu(menu, 0);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(GetMenuItemCount(sub), 3);
  EXPECT_EQ(GetMenuItemID(sub, 0), 100);
  EXPECT_EQ(GetMenuState(sub, 101, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  // Returns the previous state, 0 for unchecked. The id is found in the pull-down though the call
  // names the bar.
  EXPECT_EQ(CheckMenuItem(menu, 100, MF_CHECKED), 0);
  EXPECT_EQ(GetMenuState(sub, 100, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  DestroyMenu(menu);
  // Destroying the bar destroys its pull-down with it.
  EXPECT_FALSE(IsMenu(sub));
}

TEST_F(AccelTest, PopupMenusAreAnsweredByThePolicyAndLogged) {
  Hwnd owner = wintest::MakeTop(0, 0, 300, 200);
  Hmenu menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 40090, "first");
  AppendMenu(menu, MF_STRING | MF_GRAYED, 40091, "greyed");
  SetPopupMenuPolicy([](const PopupMenuCall& call) { return call.items[0].id; });
  // Without TPM_RETURNCMD the result is only success, 1; the chosen id comes to the owner as
  // WM_COMMAND.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_LEFTALIGN, 20, 30, 0, owner, nullptr), 1);
  Pump();
  EXPECT_EQ(Count(owner, WM_COMMAND), 1);
  SetPopupMenuPolicy([](const PopupMenuCall&) { return 40091; });  // greyed: nothing chosen
  // With TPM_RETURNCMD the result is the id itself, so 0 means no choice. The call is still
  // logged, hence two entries below.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 20, 30, 0, owner, nullptr), 0);
  ASSERT_EQ(PopupMenuLog().size(), 2u);
  EXPECT_EQ(PopupMenuLog()[0].screen_point, (Point{20, 30}));
  EXPECT_EQ(PopupMenuLog()[0].answer, 40090);
  SetPopupMenuPolicy(nullptr);
  // The death test runs the call in a child process, so this process goes on to destroy the menu.
  EXPECT_DEATH(TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr), "without a policy");
  DestroyMenu(menu);
}

}  // namespace win_mdi_menu_test_cases
