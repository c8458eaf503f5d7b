// What the information windows lean on in the window system: a resource menu bar whose titles
// open their pull-downs, owned pop-ups that go and come back with a minimised owner, MDI
// children that get exactly their styles, the log of modal dialogs, the log of FlashWindow,
// pens drawing into 8-bit pictures, capture changes, and a z-order change that shows nothing.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/flash_window_log_probe.h"
#include "platform/win/mdi.h"
#include "platform/win/menu.h"
#include "platform/win/popup_menu_log_probe.h"
#include "platform/win/resources.h"
#include "platform/win/window_order_probe.h"
#include "tests/platform/gdi_test_support.h"
#include "tests/platform/win_test_util.h"

namespace win_info_needs_test_cases {

using namespace wintest;

// Fixture shared by the tests below. They act on windows through the win:: calls and then read
// what arrived from Received(), or what a log recorded. Counts are only meaningful from the last
// Received().clear(), so a test that counts messages clears after its set-up.
class InfoNeedsTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    // Init also empties the FlashWindow log, which FlashWindowIsLogged checks, so a test that
    // reads that log starts from zero entries.
    win::headless::Init();
    RegisterProbe();
  }
  // Collects the lParam of the WM_SHOWWINDOW messages recorded for h, oldest first. The lParam
  // gives the reason: SW_PARENTCLOSING or SW_PARENTOPENING when the owner causes the change.
  // Nothing is removed from Received(), so a later call returns the earlier values again with the
  // new ones after them.
  static std::vector<win::LParam> ShowWindowParams(win::Hwnd h) {
    std::vector<win::LParam> out;
    for (const Record& r : Received())
      if (r.hwnd == h && r.msg == win::WM_SHOWWINDOW) out.push_back(r.lp);
    return out;
  }
};

// A bar of two titles, each with a pull-down of two commands.
win::MenuTemplate TwoTitleBar() {
  win::MenuTemplate bar;
  // The ids are in the hundreds for the first title and the two hundreds for the second, so an id
  // alone tells which pull-down was opened.
  win::MenuItemTemplate first{
      "FIRST", 0, win::MF_POPUP, {{"one", 101, 0, {}}, {"two", 102, 0, {}}}};
  win::MenuItemTemplate second{
      "SECOND", 0, win::MF_POPUP, {{"three", 201, 0, {}}, {"four", 202, 0, {}}}};
  bar.items = {first, second};
  return bar;
}

TEST_F(InfoNeedsTest, AClickOnAMenuTitleOpensItsPullDownAndSendsTheChosenCommand) {
  win::RegisterMenuTemplate(531, TwoTitleBar());
  win::Hmenu menu = win::LoadMenu(nullptr, 531);
  ASSERT_NE(menu, nullptr);
  win::Hwnd w = win::CreateWindowEx(0, "Probe", "bar", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                                    100, 100, 400, 300, nullptr, menu, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  Pump();
  std::vector<int> offered;
  // The policy plays the user: it gets the opened pull-down, notes the ids on offer and returns
  // the chosen one. Taking the last item makes the choice 202 for the second title, which differs
  // from the first entry a default might pick.
  win::SetPopupMenuPolicy([&offered](const win::PopupMenuCall& call) {
    for (const win::PopupMenuItem& item : call.items) offered.push_back(item.id);
    return call.items.back().id;
  });
  // The bar lies under the caption; the second title starts well right of the first's letters.
  win::Rect client;
  win::GetClientRect(w, &client);
  win::Point origin{0, 0};
  win::ClientToScreen(w, &origin);
  // The client area starts directly below the menu bar, so going up half a bar height from its top
  // edge lands in the middle of the bar. With a bar 20 pixels high that would be 10 pixels above
  // origin.y.
  const int bar_y = origin.y - win::GetSystemMetrics(win::SM_CYMENU) / 2;
  win::headless::Click(origin.x + 70, bar_y);
  Pump();
  // This stops the test if no pull-down was logged, because the next lines index entry 0.
  ASSERT_EQ(win::PopupMenuLog().size(), 1u);
  EXPECT_EQ(win::PopupMenuLog()[0].owner, w);
  EXPECT_EQ(offered, (std::vector<int>{201, 202}));
  // The pull-down hangs from the title's bottom edge.
  EXPECT_EQ(win::PopupMenuLog()[0].screen_point.y, origin.y);
  bool commanded = false;
  // A command from a menu carries the id in the low word of wParam and zero in the high word, so
  // the whole value can be compared with 202.
  for (const Record& r : Received())
    if (r.hwnd == w && r.msg == win::WM_COMMAND && r.wp == 202) commanded = true;
  EXPECT_TRUE(commanded);
  // Right of the last title nothing opens.
  win::headless::Click(origin.x + 380, bar_y);
  Pump();
  // The size is still 1 from the first click; a pull-down opened by the second click would have
  // made it 2.
  EXPECT_EQ(win::PopupMenuLog().size(), 1u);
}

TEST_F(InfoNeedsTest, ATopLevelWindowWithoutAMenuGetsItsClassMenu) {
  win::RegisterMenuTemplate(531, TwoTitleBar());
  win::WndClass wc;
  wc.lpfnWndProc = ProbeProc;
  wc.lpszClassName = "WithMenu";
  // The menu name is the number written as text; it has to lead to the template registered as 531
  // above.
  wc.lpszMenuName = "531";
  ASSERT_NE(win::RegisterClass(wc), 0);
  win::Hwnd top = MakeTop(0, 0, 300, 200, win::WS_OVERLAPPEDWINDOW, "WithMenu");
  ASSERT_NE(win::GetMenu(top), nullptr);
  // Positions count from zero, so 1 is the second title.
  EXPECT_EQ(win::GetMenuItemText(win::GetMenu(top), 1), "SECOND");
  win::Hwnd child = MakeChild(top, 0, 0, 10, 10, 7, win::WS_CHILD, "WithMenu");
  EXPECT_EQ(win::GetDlgCtrlID(child), 7);  // a child's menu is its id
}

TEST_F(InfoNeedsTest, OwnedPopupsGoWithTheMinimisedOwnerAndComeBackUnlessTheyRefuse) {
  win::Hwnd owner = MakeTop(0, 0, 400, 300, win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE);
  win::Hwnd follows = MakeTop(10, 10, 50, 50, win::WS_POPUP | win::WS_VISIBLE, "Probe", owner);
  win::Hwnd refuses = MakeTop(70, 10, 50, 50, win::WS_POPUP | win::WS_VISIBLE, "Probe", owner);
  // Created without WS_VISIBLE, this one is the control: the owner did not hide it, so reopening
  // the owner must neither show it nor send it WM_SHOWWINDOW.
  win::Hwnd hidden = MakeTop(130, 10, 50, 50, win::WS_POPUP, "Probe", owner);
  // Like the thinking window: it does not come back when it is told its owner opens.
  Handlers()[refuses] = [](win::Hwnd, win::Msg m, win::WParam,
                           win::LParam lp) -> std::optional<win::LResult> {
    // Returning a value keeps the message from the default handling, which is what would show the
    // window again. Only the opening notice is swallowed; SW_PARENTCLOSING still passes through,
    // so this pop-up is hidden along with the owner.
    if (m == win::WM_SHOWWINDOW && lp == win::SW_PARENTOPENING) return 0;
    return std::nullopt;
  };
  Pump();
  // Drops the messages from creating and showing the windows, so the lists checked below hold only
  // what minimising and restoring cause.
  Received().clear();
  win::ShowWindow(owner, win::SW_MINIMIZE);
  EXPECT_FALSE(win::IsWindowVisible(follows));
  EXPECT_FALSE(win::IsWindowVisible(refuses));
  EXPECT_EQ(ShowWindowParams(follows), (std::vector<win::LParam>{win::SW_PARENTCLOSING}));
  EXPECT_TRUE(ShowWindowParams(hidden).empty());
  win::ShowWindow(owner, win::SW_RESTORE);
  EXPECT_TRUE(win::IsWindowVisible(follows));
  EXPECT_FALSE(win::IsWindowVisible(refuses));
  EXPECT_FALSE(win::IsWindowVisible(hidden));
  // Received() was not cleared since the minimise, so the closing notice is still first in the
  // list.
  EXPECT_EQ(ShowWindowParams(follows),
            (std::vector<win::LParam>{win::SW_PARENTCLOSING, win::SW_PARENTOPENING}));
  EXPECT_TRUE(ShowWindowParams(hidden).empty());
  // A pop-up the program hides itself while its owner is minimised stays hidden.
  win::ShowWindow(owner, win::SW_MINIMIZE);
  // The window is already invisible here, so this call changes nothing on screen. What it must do
  // is cancel the pending return, or the owner's next opening would bring the window back.
  win::ShowWindow(follows, win::SW_HIDE);
  win::ShowWindow(owner, win::SW_SHOWMAXIMIZED);
  EXPECT_FALSE(win::IsWindowVisible(follows));
}

TEST_F(InfoNeedsTest, MdiChildrenGetExactlyTheirStylesUnderAllChildStyles) {
  win::Hwnd frame = MakeTop(0, 0, 640, 480, win::WS_POPUP | win::WS_VISIBLE);
  struct Case {
    uint32_t client_style;
    uint32_t child_style;
    bool captioned, visible;
    // Expected border width in pixels on one side; -1 skips the measuring, as for the captioned
    // child, whose frame is not tested here.
    int border;
  } cases[] = {
      {win::MDIS_ALLCHILDSTYLES, win::WS_CLIPCHILDREN, false, false, 0},
      {win::MDIS_ALLCHILDSTYLES, win::WS_CLIPCHILDREN | win::WS_BORDER, false, false, 1},
      {win::MDIS_ALLCHILDSTYLES, win::WS_CLIPCHILDREN | win::WS_VISIBLE, false, true, 0},
      {0, win::WS_CLIPCHILDREN, true, true, -1},
  };
  for (const Case& c : cases) {
    // The sum differs for the four rows, so a failure message shows which one it came from.
    SCOPED_TRACE(c.client_style + c.child_style);
    win::ClientCreateStruct ccs;
    win::Hwnd client =
        win::CreateWindowEx(0, "MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE | c.client_style, 0,
                            0, 640, 480, frame, 6000, nullptr, &ccs);
    ASSERT_NE(client, nullptr);
    win::Hwnd child =
        win::CreateMDIWindow("Probe", "info", c.child_style, 10, 10, 248, 312, client, nullptr, 0);
    ASSERT_NE(child, nullptr);
    const uint32_t style = static_cast<uint32_t>(win::GetWindowLong(child, win::GWL_STYLE));
    // WS_CAPTION is two bits, one of them WS_BORDER. Testing for a nonzero result would call the
    // second row captioned, so the whole mask is compared.
    EXPECT_EQ((style & win::WS_CAPTION) == win::WS_CAPTION, c.captioned);
    EXPECT_EQ(win::IsWindowVisible(child), c.visible);
    if (c.border >= 0) {
      win::Rect outer, inner;
      win::GetWindowRect(child, &outer);
      win::GetClientRect(child, &inner);
      EXPECT_EQ(outer.Width(), 248);
      // A border takes its width from both sides: with a border of 1 the client area is 246 by
      // 310, without one it stays 248 by 312.
      EXPECT_EQ(inner.Width(), 248 - 2 * c.border);
      EXPECT_EQ(inner.Height(), 312 - 2 * c.border);
    }
    // Destroying the client takes its MDI child with it, so the next row starts with an empty
    // frame.
    win::DestroyWindow(client);
  }
}

// Ends the dialog during WM_INITDIALOG with the creation parameter as its result, so
// DialogBoxParam returns the parameter it was given, such as 3 for 3.
intptr_t EndsAtOnce(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  if (msg != win::WM_INITDIALOG) return 0;
  win::EndDialog(dialog, lp);
  return 1;
}

// Stays open until WM_CLOSE arrives and ends with 42 whatever its parameter was, so the log's
// param and result cannot be mistaken for each other. Renaming the window shows that the log
// follows the title and does not just keep the template's caption.
intptr_t EndsOnClose(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  if (msg == win::WM_INITDIALOG) {
    win::SetWindowText(dialog, "renamed");
    return 1;
  }
  if (msg == win::WM_CLOSE) {
    // A dialog opened from inside this one comes after it in the log.
    win::DialogBoxParam(nullptr, 534, dialog, EndsAtOnce, 9);
    win::EndDialog(dialog, 42);
    return 1;
  }
  return 0;
}

TEST_F(InfoNeedsTest, TheDialogLogHoldsTemplateTitleOwnerParameterAndEndValue) {
  win::DialogTemplate t;
  t.style = win::WS_POPUP;
  t.cx = 100;
  t.cy = 40;
  t.caption = "notice";
  win::RegisterDialogTemplate(534, t);
  win::Hwnd owner = MakeTop(0, 0, 200, 200);
  // The script sees the dialog while it is up, then closes it.
  bool seen_open = false;
  // DialogBoxParam does not return until the dialog ends, so the close has to come from this
  // script while the modal loop is idle. It returns true only when it has posted work.
  win::headless::SetIdleScript([&seen_open] {
    const auto& log = win::DialogLog();
    // The empty check must come before log[0] is read. The seen_open flag keeps a second WM_CLOSE
    // from being posted.
    if (log.empty() || !log[0].open || log[0].dialog == nullptr || seen_open) return false;
    seen_open = true;
    win::PostMessage(log[0].dialog, win::WM_CLOSE, 0, 0);
    return true;
  });
  EXPECT_EQ(win::DialogBoxParam(nullptr, 534, owner, EndsOnClose, 7), 42);
  EXPECT_EQ(win::DialogBoxParam(nullptr, 534, nullptr, EndsAtOnce, 3), 3);
  EXPECT_EQ(win::DialogBoxParam(nullptr, 999, owner, EndsAtOnce, 5), -1);
  // The script refers to the local seen_open, so it is removed before that variable goes out of
  // scope.
  win::headless::SetIdleScript(nullptr);
  const auto& log = win::DialogLog();
  // Entries stand in the order the calls began: the outer dialog with 7, the one nested in its
  // WM_CLOSE with 9, the ownerless one with 3, and the failed call for template 999.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].template_id, 534);
  EXPECT_EQ(log[0].title, "renamed");
  EXPECT_EQ(log[0].owner, owner);
  EXPECT_EQ(log[0].param, 7);
  EXPECT_EQ(log[0].proc, &EndsOnClose);
  EXPECT_FALSE(log[0].open);
  EXPECT_EQ(log[0].result, 42);
  EXPECT_TRUE(seen_open);
  EXPECT_EQ(log[1].param, 9);  // the nested one
  EXPECT_EQ(log[1].result, 9);
  EXPECT_EQ(log[2].title, "notice");
  EXPECT_EQ(log[2].owner, nullptr);
  EXPECT_EQ(log[2].result, 3);
  EXPECT_EQ(log[3].template_id, 999);  // no such template: logged, never opened
  EXPECT_EQ(log[3].dialog, nullptr);
  EXPECT_EQ(log[3].result, -1);
  win::ClearDialogLog();
  EXPECT_TRUE(win::DialogLog().empty());
}

TEST_F(InfoNeedsTest, FlashWindowIsLogged) {
  win::Hwnd w = MakeTop(0, 0, 100, 100);
  win::FlashWindow(w, true);
  win::FlashWindow(nullptr, false);
  // The call with a null window is logged too, which makes two entries.
  ASSERT_EQ(win::FlashWindowLog().size(), 2u);
  EXPECT_EQ(win::FlashWindowLog()[0].hwnd, w);
  EXPECT_TRUE(win::FlashWindowLog()[0].invert);
  win::headless::Init();
  EXPECT_TRUE(win::FlashWindowLog().empty());
}

TEST_F(InfoNeedsTest, APenDrawsTheNearestTableEntryIntoAnEightBitPicture) {
  // All other entries are black, so the three colours used below have one exact match each, and a
  // wrong lookup would most likely read as 0.
  std::vector<gdi::RgbQuad> table(256, gdi_test::Quad(0, 0, 0));
  table[10] = gdi_test::Quad(0, 0, 255);
  table[11] = gdi_test::Quad(255, 0, 0);
  table[12] = gdi_test::Quad(128, 128, 128);
  gdi_test::Picture p = gdi_test::Picture::Indexed(16, 8, table);
  // Index 0 is the background, so a pixel the pen leaves alone reads as 0.
  p.FillIndex(0);
  struct Case {
    gdi::ColorRef colour;
    uint8_t index;
  } cases[] = {{gdi::Rgb(0, 0, 255), 10}, {gdi::Rgb(255, 0, 0), 11}, {gdi::Rgb(128, 128, 128), 12}};
  int y = 1;
  for (const Case& c : cases) {
    gdi::Hpen pen = gdi::CreatePen(gdi::PS_SOLID, 1, c.colour);
    gdi::Hgdiobj old = gdi::SelectObject(p.dc(), pen);
    gdi::MoveToEx(p.dc(), 1, y, nullptr);
    gdi::LineTo(p.dc(), 9, y + 1);
    // The pen has to leave the device context before it is deleted, so the earlier one is selected
    // back first.
    gdi::SelectObject(p.dc(), old);
    gdi::DeleteObject(pen);
    EXPECT_EQ(p.Index(1, y), c.index);
    EXPECT_EQ(p.Index(9, y + 1), 0);  // the end point is left out
    // Each line covers two rows: 1 and 2, then 3 and 4, then 5 and 6. No check can therefore read
    // a pixel left by an earlier line, and all stay within the 8 rows.
    y += 2;
  }
}

TEST_F(InfoNeedsTest, CaptureChangesAreAnnouncedToTheWindowThatLosesIt) {
  win::Hwnd a = MakeTop(0, 0, 100, 100);
  win::Hwnd b = MakeTop(200, 0, 100, 100);
  win::SetCapture(a);
  Received().clear();
  win::SetCapture(b);
  ASSERT_EQ(Count(a, win::WM_CAPTURECHANGED), 1);
  win::ReleaseCapture();
  EXPECT_EQ(Count(b, win::WM_CAPTURECHANGED), 1);
  EXPECT_EQ(win::GetCapture(), nullptr);
  for (const Record& r : Received()) {
    if (r.msg != win::WM_CAPTURECHANGED) continue;
    // The message names the window gaining the capture: a is told about b, while b, losing it to a
    // plain release, gets 0.
    EXPECT_EQ(r.lp, r.hwnd == a ? reinterpret_cast<win::LParam>(b) : 0);
  }
}

TEST_F(InfoNeedsTest, RaisingAHiddenWindowShowsNothing) {
  // Created first, so the second window starts above it; both cover the same area.
  win::Hwnd hidden = MakeTop(0, 0, 100, 100, win::WS_POPUP);
  win::Hwnd shown = MakeTop(0, 0, 100, 100);
  ASSERT_EQ(win::GetTopWindow(nullptr), shown);
  Received().clear();
  // SWP_NOSIZE makes the call ignore the two zeros given as size. Position and z-order do change,
  // but without SWP_SHOWWINDOW the window must stay hidden.
  win::SetWindowPos(hidden, win::HWND_TOP, 20, 20, 0, 0, win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  EXPECT_EQ(win::GetTopWindow(nullptr), hidden);
  EXPECT_FALSE(win::IsWindowVisible(hidden));
  EXPECT_EQ(Count(hidden, win::WM_SHOWWINDOW), 0);
  win::Rect r;
  win::GetWindowRect(hidden, &r);
  EXPECT_EQ(r.left, 20);
  // Nothing of it reaches the desktop.
  EXPECT_EQ(win::WindowFromPoint({50, 50}), shown);
}

}  // namespace win_info_needs_test_cases
