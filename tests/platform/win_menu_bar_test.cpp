// A window's menu bar tracked as a player clicks it: a title drops its pull-down under it, an
// item marked MF_MENUBARBREAK starts a new column with a divider, checked items carry their mark,
// greyed ones are shown grey and cannot be chosen, a choice arrives as WM_COMMAND and a menu
// closed without a choice sends nothing. Headless the pull-down is answered by the pop-up menu
// policy and logged with its bar title; the interactive backend shows it through the layer's own
// pop-up menu window, driven here by clicks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/desktop.h"
#include "platform/win/menu.h"
#include "platform/win/popup_menu_log_probe.h"
#include "platform/win/system_boxes.h"
#include "tests/platform/win_test_util.h"

namespace win_menu_bar_test_cases {

using namespace wintest;

constexpr int kChecked = 102;
constexpr int kGreyed = 104;
constexpr int kThirdColumn = 106;
constexpr int kPlainTitle = 900;

class MenuBarTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    win::headless::Init();
    RegisterProbe();
    win::Hmenu bar = win::CreateMenu();
    // "Pick": seven items in three columns (3, 2 and 2 rows), one checked, one greyed.
    win::Hmenu pick = win::CreatePopupMenu();
    for (int i = 0; i < 7; ++i) {
      uint32_t flags = win::MF_STRING;
      if (i == 3 || i == 5) flags |= win::MF_MENUBARBREAK;
      if (100 + i == kChecked) flags |= win::MF_CHECKED;
      if (100 + i == kGreyed) flags |= win::MF_GRAYED;
      const char* names[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"};
      win::AppendMenu(pick, flags, static_cast<uintptr_t>(100 + i), names[i]);
    }
    win::Hmenu other = win::CreatePopupMenu();
    win::AppendMenu(other, win::MF_STRING, 201, "one");
    win::AppendMenu(bar, win::MF_POPUP, reinterpret_cast<uintptr_t>(pick), "&Pick");
    win::AppendMenu(bar, win::MF_POPUP, reinterpret_cast<uintptr_t>(other), "Other");
    win::AppendMenu(bar, win::MF_STRING, kPlainTitle, "Help");
    window_ = win::CreateWindowEx(0, "Probe", "bar", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 60,
                                  40, 400, 300, nullptr, bar, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    Pump();
    win::Point origin{0, 0};
    win::ClientToScreen(window_, &origin);
    client_top_ = origin.y;
    bar_y_ = origin.y - win::GetSystemMetrics(win::SM_CYMENU) / 2;
    left_ = origin.x;
    Received().clear();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::SetPopupMenuPolicy(nullptr);
    win::SetPopupMenuPresenter(nullptr);
    WinTest::TearDown();
  }
  std::vector<int> Commands() const {
    std::vector<int> ids;
    for (const Record& r : Received())
      if (r.hwnd == window_ && r.msg == win::WM_COMMAND) ids.push_back(static_cast<int>(r.wp));
    return ids;
  }
  // The first title starts at the bar's left edge; "Pick" is about 40 pixels wide.
  void ClickPick() { win::headless::Click(left_ + 12, bar_y_); }
  void ClickHelp() { win::headless::Click(left_ + 110, bar_y_); }

  win::Hwnd window_ = nullptr;
  int client_top_ = 0, bar_y_ = 0, left_ = 0;
};

TEST_F(MenuBarTest, ThePolicySeesThePullDownWithItsTitleColumnsMarksAndGreyItems) {
  win::PopupMenuCall seen;
  win::SetPopupMenuPolicy([&seen](const win::PopupMenuCall& call) {
    seen = call;
    return 0;
  });
  ClickPick();
  Pump();
  ASSERT_EQ(win::PopupMenuLog().size(), 1u);
  EXPECT_EQ(seen.bar_title, "Pick") << "logged with its title, without the '&'";
  EXPECT_EQ(win::PopupMenuLog()[0].bar_title, "Pick");
  EXPECT_EQ(seen.owner, window_);
  EXPECT_EQ(seen.screen_point.x, left_) << "hung from the title's left edge";
  EXPECT_EQ(seen.screen_point.y, client_top_) << "and from the bar's bottom edge";
  ASSERT_EQ(seen.items.size(), 7u);
  std::vector<int> breaks, checked, greyed;
  for (const win::PopupMenuItem& it : seen.items) {
    if (it.flags & win::MF_MENUBARBREAK) breaks.push_back(it.id);
    if (it.flags & win::MF_CHECKED) checked.push_back(it.id);
    if (it.flags & win::MF_GRAYED) greyed.push_back(it.id);
  }
  EXPECT_EQ(breaks, (std::vector<int>{103, 105}));
  EXPECT_EQ(checked, (std::vector<int>{kChecked}));
  EXPECT_EQ(greyed, (std::vector<int>{kGreyed}));
  EXPECT_TRUE(Commands().empty()) << "closed without a choice: nothing is sent";
}

TEST_F(MenuBarTest, TheChoiceArrivesAsACommandAndAGreyedOneNot) {
  struct Case {
    int answer;
    std::vector<int> commands;
  } cases[] = {{kThirdColumn, {kThirdColumn}}, {kChecked, {kChecked}}, {kGreyed, {}}, {0, {}}};
  for (const Case& c : cases) {
    Received().clear();
    win::ClearPopupMenuLog();
    win::SetPopupMenuPolicy([&c](const win::PopupMenuCall&) { return c.answer; });
    ClickPick();
    Pump();
    EXPECT_EQ(win::PopupMenuLog().size(), 1u) << c.answer;
    EXPECT_EQ(Commands(), c.commands) << c.answer;
  }
  // A title without a pull-down sends its own command at once, no menu shown.
  Received().clear();
  win::ClearPopupMenuLog();
  ClickHelp();
  Pump();
  EXPECT_TRUE(win::PopupMenuLog().empty());
  EXPECT_EQ(Commands(), (std::vector<int>{kPlainTitle}));
}

// The layer's own pull-down, as the interactive backend shows it: what a player sees while it
// is open, then a click on an item of the third column, and a click outside the menu.
TEST_F(MenuBarTest, TheShownPullDownHasThreeColumnsAMarkAGreyItemAndAPressedTitle) {
  win::SetPopupMenuPresenter(win::ShowSystemPopupMenu);
  struct Seen {
    win::Rect menu;
    int dividers = 0;
    bool mark = false, grey = false, pressed = false;
  } seen;
  int step = 0;
  win::headless::SetIdleScript([&] {
    win::Hwnd menu = win::FindWindow("Tz2PopupMenu", "");
    if (menu == nullptr || step != 0) return false;
    step = 1;
    win::GetWindowRect(menu, &seen.menu);
    const gdi::Surface& d = win::ComposeDesktop();
    const int mid = seen.menu.top + seen.menu.Height() / 2;
    // Dividers: a grey line beside a white one, down the middle of the menu's height.
    for (int x = seen.menu.left + 1; x < seen.menu.right - 1; ++x)
      if (gdi::ReadPixel(d, x, mid) == gdi::Rgb(128, 128, 128) &&
          gdi::ReadPixel(d, x + 1, mid) == gdi::Rgb(255, 255, 255))
        ++seen.dividers;
    // Row 3 of column 1 ("charlie", checked) has ink left of its text; row 2 of column 2
    // ("echo", greyed) is written in grey.
    const int row3 = seen.menu.top + 2 + 36;
    for (int y = row3; y < row3 + 18; ++y)
      for (int x = seen.menu.left + 3; x < seen.menu.left + 14; ++x)
        seen.mark |= gdi::ReadPixel(d, x, y) == 0;
    for (int y = seen.menu.top + 2 + 18; y < seen.menu.top + 2 + 36; ++y)
      for (int x = seen.menu.left + 164 + 16; x < seen.menu.left + 164 + 80; ++x)
        seen.grey |= gdi::ReadPixel(d, x, y) == gdi::Rgb(128, 128, 128);
    // The title sinks while its pull-down is open: its top edge is dark.
    const int bar_top = client_top_ - win::GetSystemMetrics(win::SM_CYMENU);
    seen.pressed = gdi::ReadPixel(d, left_ + 3, bar_top) == gdi::Rgb(128, 128, 128);
    win::headless::Click(seen.menu.left + 2 * 164 + 30, seen.menu.top + 2 + 18 + 9);
    return true;
  });
  ClickPick();
  Pump();
  EXPECT_GE(seen.menu.Width(), 3 * 160 + 2 * 4);
  EXPECT_EQ(seen.menu.top, client_top_);
  EXPECT_EQ(seen.menu.Height(), 2 + 3 * 18 + 2) << "as tall as its longest column";
  EXPECT_EQ(seen.dividers, 2);
  EXPECT_TRUE(seen.mark);
  EXPECT_TRUE(seen.grey);
  EXPECT_TRUE(seen.pressed);
  EXPECT_EQ(Commands(), (std::vector<int>{kThirdColumn})) << "row 2 of column 3: golf";
  EXPECT_EQ(win::FindWindow("Tz2PopupMenu", ""), nullptr) << "the pull-down is gone";
  EXPECT_NE(gdi::ReadPixel(win::ComposeDesktop(), left_ + 3,
                           client_top_ - win::GetSystemMetrics(win::SM_CYMENU)),
            gdi::Rgb(128, 128, 128))
      << "the title stands up again";

  // A click on the greyed item chooses nothing and leaves the menu open; one outside closes it.
  Received().clear();
  int clicks = 0;
  win::headless::SetIdleScript([&] {
    win::Hwnd menu = win::FindWindow("Tz2PopupMenu", "");
    if (menu == nullptr) return false;
    win::Rect r;
    win::GetWindowRect(menu, &r);
    if (clicks == 0)
      win::headless::Click(r.left + 164 + 30, r.top + 2 + 18 + 9);
    else if (clicks == 1)
      win::headless::Click(r.right + 40, r.bottom + 40);
    else
      return false;
    ++clicks;
    return true;
  });
  ClickPick();
  Pump();
  EXPECT_EQ(clicks, 2) << "the greyed item kept the menu open";
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(win::FindWindow("Tz2PopupMenu", ""), nullptr);
}

}  // namespace win_menu_bar_test_cases
