// The drawn menu bar on the frame: its titles and tiles at the three screen sizes, the hover and
// pressed looks, the titles disabled by the game's state, the pull-downs with their items and
// states, the capture, and what reaches the frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "core/messages.h"
#include "map/order_context.h"
#include "map/order_context_probe.h"
#include "map/view_commands.h"
#include "model/scenario.h"
#include "rules/special_skills.h"
#include "tests/shell/shell_world.h"
#include "tests/shell/pulldown_probe.h"

namespace shell_test {
namespace frame_menu_bar_test_cases {

// What the bar copies its looks from.
std::unique_ptr<DibPicture> MenuBarPicture() { return SamplePicture("DATA1/menubar.mbm"); }

// Checks the drawn bar in two ways: against the pixels of "menubar.mbm", and through the pull-down
// and frame commands that a click leaves behind. The mouse helpers run the message queue until it
// is idle, so a case can read the screen or the shown items right after them.
class MenuBarTest : public ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Scenario().SetTurn(3);  // title 0 enabled unless a case says otherwise
    MakeFrame();
    bar_ = GetMenuBarWindow();
    ASSERT_NE(bar_, nullptr);
  }
  // The desktop colour at (x, y) of the bar, on the desktop as composed last.
  gdi::ColorRef BarPixel(const gdi::Surface& shot, int x, int y) {
    // At turns a position in the bar into a desktop position, which both the surface and the mouse
    // calls here work in.
    const win::Point p = At(bar_, x, y);
    return gdi::ReadPixel(shot, p.x, p.y);
  }
  // True when every pixel of title i on the screen is its look's row of "menubar.mbm".
  ::testing::AssertionResult TitleShows(int title, int look) {
    // The picture holds one row of titles per look, each kMenuBarHeight high, so look n of title i
    // starts at (kMenuTitleWidth * i, kMenuBarHeight * n). The check stops at the first pixel that
    // differs and names it.
    auto picture = MenuBarPicture();
    // The desktop is composed once per check, so all the pixels compared come from the same
    // moment.
    const gdi::Surface& shot = win::ComposeDesktop();
    for (int y = 0; y < kMenuBarHeight; ++y)
      for (int x = 0; x < kMenuTitleWidth; ++x) {
        const gdi::ColorRef want =
            ColorOf(picture.get(), kMenuTitleWidth * title + x, kMenuBarHeight * look + y);
        if (BarPixel(shot, kMenuTitleWidth * title + x, y) != want)
          return ::testing::AssertionFailure() << "title " << title << " differs from look " << look
                                               << " at (" << x << ", " << y << ")";
      }
    return ::testing::AssertionSuccess();
  }
  void MoveTo(int x, int y) {
    const win::Point p = At(bar_, x, y);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  // The point (40, 12) lies well inside the title. The mouse goes there before the click, so the
  // title is tracked first, as with a real mouse.
  void Press(int title) {
    const win::Point p = At(bar_, kMenuTitleWidth * title + 40, 12);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  // A click on a title whose pull-down opens, answered with the command (0: closed without one).
  void OpenTitle(int title, int answer = 0) {
    // The answer has to be arranged before the click, because the pull-down opens and closes
    // within Press. The items stay readable afterwards, which is why the cases call ShownState and
    // ShownCommands once the menu is gone.
    AnswerNextPulldown([this](std::function<void()> step) { Then(std::move(step)); }, answer);
    ClearPopupMenu();
    Press(title);
  }
  // A click on a title that opens nothing: true when no pull-down was shown.
  bool ClickOpensNothing(int title) {
    // The items of an earlier pull-down would otherwise still be counted, and a title that opens
    // nothing could not be told from one that does.
    ClearPopupMenu();
    Press(title);
    return PulldownItemCount() == 0;
  }
  std::vector<int> ShownCommands() {
    std::vector<int> ids;
    for (int i = 0; i < PulldownItemCount(); ++i) ids.push_back(PulldownItem(i).command);
    return ids;
  }
  // Answers the state of the first item with this command. -1 stands for a command the menu does
  // not hold, so a missing item is not mistaken for one with state 0.
  int ShownState(int command) {
    for (int i = 0; i < PulldownItemCount(); ++i)
      if (PulldownItem(i).command == command) return PulldownItem(i).state;
    return -1;
  }
  win::Hwnd bar_ = nullptr;
};

class MenuBarAtEachSize : public MenuBarTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    // The size must be set before the base SetUp, which creates the frame and with it the bar.
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    MenuBarTest::SetUp();
  }
};

// Titles from row 0, the filler tile from x 552 every 24 pixels, the end tile at the right edge.
TEST_P(MenuBarAtEachSize, TitlesFillerAndEndTilesAcrossTheWholeWidth) {
  const int width = GetParam().cx;
  win::Rect frame_client;
  win::GetClientRect(frame_, &frame_client);
  const gdi::Rect bar = ClientOnDesktop(bar_);
  EXPECT_EQ(bar.right - bar.left, frame_client.Width());
  EXPECT_EQ(bar.bottom - bar.top, kMenuBarHeight);
  EXPECT_EQ(bar.top, ClientOnDesktop(frame_).top) << "the bar runs along the frame's top edge";
  EXPECT_EQ(ClientOnDesktop(GetMdiClient()).top, bar.bottom)
      << "the MDI client starts below the bar";
  auto picture = MenuBarPicture();
  const gdi::Surface& shot = win::ComposeDesktop();
  // Mismatches are counted and checked once, so a wrong bar gives one failure instead of one for
  // each pixel.
  int mismatches = 0;
  for (int y = 0; y < kMenuBarHeight; ++y)
    for (int x = 0; x < bar.right - bar.left; ++x) {
      int sx = x, sy = y;  // the titles, normal
      // The end tile is tested first because its columns also satisfy the filler's condition. On
      // the 640 screen it covers x 616 to 639 and comes from the picture's second row of tiles, 24
      // pixels down.
      if (x >= width - kMenuBarTileWidth) {
        sx = kMenuBarTilesX + x - (width - kMenuBarTileWidth);
        sy = kMenuBarHeight + y;
      } else if (x >= kMenuBarTilesX) {
        // The filler repeats from the first tile column: x 600 is 48 past 552, a multiple of 24,
        // so it shows column 552 again. On the 640 screen the 64 columns before the end tile hold
        // two whole tiles and 16 columns of a third.
        sx = kMenuBarTilesX + (x - kMenuBarTilesX) % kMenuBarTileWidth;
      }
      mismatches += BarPixel(shot, x, y) != ColorOf(picture.get(), sx, sy);
    }
  EXPECT_EQ(mismatches, 0);
  gdi::WritePng(Shot(), ShotPath("menu_bar_" + SizeName()));
  EXPECT_TRUE(golden::MatchesGolden(Shot(), bar, "menu_bar_" + SizeName()));
}

// The lists' pull-down open under its pressed title, the unit list checked: the menu on the
// desktop against its reviewed picture, the item texts left to the ink probe.
TEST_P(MenuBarAtEachSize, AnOpenPullDownBelowItsPressedTitle) {
  // Any visible window serves as the unit list, since the item's check follows the window's
  // visibility. Row 700 is below the two smaller screens and near the bottom of the largest.
  win::Hwnd list = win::CreateWindow("STATIC", "unit list", win::WS_POPUP | win::WS_VISIBLE, 0, 700,
                                     10, 10, nullptr, nullptr, nullptr, nullptr);
  SetUnitListWindow(list);
  // This step runs during Press(1) below, while the menu is open, and closes the menu itself with
  // the answer 0. StepsDone afterwards proves that it ran, since otherwise none of its checks
  // would count.
  Then([&] {
    const win::Hwnd menu = ShownPulldown();
    ASSERT_NE(menu, nullptr);
    win::Rect m;
    win::GetWindowRect(menu, &m);
    const win::Point title = At(bar_, kMenuTitleWidth, 0);
    EXPECT_EQ(m.left, title.x) << "the menu opens below its title";
    EXPECT_EQ(m.top, title.y + kMenuBarHeight);
    EXPECT_TRUE(TitleShows(1, MENU_TITLE_PRESSED))
        << "the title stays pressed while its menu is open";
    // The compared area starts at the title's top left corner, not the menu's, so the pressed
    // title belongs to the picture too.
    const gdi::Rect area{title.x, title.y, m.right, m.bottom};
    // Relative to the area, as MatchesGolden takes it; the ink probe needs desktop coordinates and
    // so adds the area's corner. The rectangle is left out of the picture comparison, and the
    // probe only asks for enough green pixels in it.
    const gdi::Rect texts{16, kMenuBarHeight + 8, kPopupMenuWidth, m.bottom - title.y - 24};
    const gdi::Surface shot = Shot();
    EXPECT_TRUE(golden::HasInk(shot,
                               gdi::Rect{area.left + texts.left, area.top + texts.top,
                                         area.left + texts.right, area.top + texts.bottom},
                               gdi::Rgb(0, 255, 0), 20))
        << "the item texts";
    gdi::WritePng(shot, ShotPath("pulldown_open_" + SizeName()));
    // One reviewed picture serves all three screens, as its name carries no size: the title and
    // its menu must look the same on each.
    EXPECT_TRUE(golden::MatchesGolden(shot, area, "pulldown_open", {texts}));
    AnswerShownPulldown(0);
  });
  ClearPopupMenu();
  Press(1);
  EXPECT_EQ(StepsDone(), 1u);
  EXPECT_EQ(ShownState(40066), POPUP_ITEM_CHECKED);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuBarAtEachSize,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx); });

TEST_F(MenuBarTest, HoverLightsTheTitleUnderTheMouseAndHoldsTheCapture) {
  MoveTo(2 * kMenuTitleWidth + 10, 8);
  EXPECT_EQ(GetFrameMenuTitleLook(bar_, 2), MENU_TITLE_HOVER);
  EXPECT_TRUE(TitleShows(2, MENU_TITLE_HOVER));
  EXPECT_TRUE(TitleShows(1, MENU_TITLE_NORMAL));
  // With the capture the bar goes on receiving mouse moves after the mouse has left it, which is
  // how it can turn the title normal again.
  EXPECT_EQ(win::GetCapture(), bar_);
  MoveTo(4 * kMenuTitleWidth + 10, 8);
  EXPECT_TRUE(TitleShows(2, MENU_TITLE_NORMAL)) << "the next move lays the bar out again";
  EXPECT_TRUE(TitleShows(4, MENU_TITLE_HOVER));
}

// Calls the tracking directly with a back picture of its own, so the looks are checked without the
// window's painting.
TEST_F(MenuBarTest, PressedAndHoverLooksComeFromTheirRows) {
  auto picture = MenuBarPicture();
  DibPicture back(bar_, 1024, kMenuBarHeight, GetGameColorTable());
  // Both passes draw on the same back picture. The hover pass must therefore replace the pressed
  // pixels left by the first, and would fail if it drew nothing.
  for (int pressed : {1, 0}) {
    SCOPED_TRACE(pressed);
    const int look = pressed ? MENU_TITLE_PRESSED : MENU_TITLE_HOVER;
    EXPECT_EQ(HotTrackFrameMenuBar(bar_, win::Point{kMenuTitleWidth + 50, 12}, &back, picture.get(),
                                   pressed),
              1);
    EXPECT_EQ(GetFrameMenuTitleLook(bar_, 1), look);
    int mismatches = 0;
    for (int y = 0; y < kMenuBarHeight; ++y)
      for (int x = 0; x < kMenuTitleWidth; ++x)
        mismatches += back.GetPixelColor(kMenuTitleWidth + x, y) !=
                      picture->GetPixelColor(kMenuTitleWidth + x, kMenuBarHeight * look + y);
    EXPECT_EQ(mismatches, 0);
  }
  // kMenuBarTilesX is the first column after the last title, so this checks the exact edge.
  EXPECT_EQ(HotTrackFrameMenuBar(bar_, win::Point{kMenuBarTilesX, 12}, &back, picture.get(), 1), -1)
      << "the tiles hold no title";
}

TEST_F(MenuBarTest, MovingBelowTheBarReleasesTheCaptureAndTheTitlesTurnNormal) {
  MoveTo(kMenuTitleWidth + 10, 10);
  ASSERT_EQ(win::GetCapture(), bar_);
  // The bar's own rows are 0 to 23, so this point is one row below it and still keeps the capture;
  // 30, further down, gives it up.
  MoveTo(kMenuTitleWidth + 10, kMenuBarHeight);
  EXPECT_EQ(win::GetCapture(), bar_) << "row 24 still counts as the bar's";
  EXPECT_EQ(GetFrameMenuTitleLook(bar_, 1), MENU_TITLE_HOVER);
  MoveTo(kMenuTitleWidth + 10, kMenuBarHeight + 6);
  EXPECT_EQ(win::GetCapture(), nullptr);
  EXPECT_TRUE(TitleShows(1, MENU_TITLE_NORMAL));
  MoveTo(kMenuTitleWidth + 10, 10);
  ASSERT_EQ(win::GetCapture(), bar_);
  // Row 10 is still on the bar, so here it is the column alone that releases the capture.
  MoveTo(kMenuBarTilesX + 30, 10);
  EXPECT_EQ(win::GetCapture(), nullptr) << "right of the titles the capture goes back too";
}

// One state of the game and the look it gives one title: turn and computer are set before the bar
// is refreshed, disabled is what must be seen.
struct DisabledCase {
  const char* name;
  int turn;
  int computer;
  int title;
  bool disabled;
};

TEST_F(MenuBarTest, TitlesZeroAndThreeAreDisabledByTheGame) {
  const DisabledCase cases[] = {
      {"turn 0 disables the game's records", 0, 0, 0, true},
      {"the computer's turn disables the turn's commands", 3, 1, 3, true},
      {"turn 3, the player's turn: records", 3, 0, 0, false},
      {"turn 3, the player's turn: turn", 3, 0, 3, false},
      {"the computer's turn leaves the records", 3, 1, 0, false},
  };
  for (const DisabledCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario().SetTurn(c.turn);
    SetComputerTurn(c.computer);
    // The setters change only the game's state; the refresh makes the bar show it before the mouse
    // comes near.
    RefreshFrameMenuBar();
    EXPECT_TRUE(TitleShows(c.title, c.disabled ? MENU_TITLE_DISABLED : MENU_TITLE_NORMAL));
    MoveTo(kMenuTitleWidth * c.title + 30, 12);
    EXPECT_TRUE(TitleShows(c.title, c.disabled ? MENU_TITLE_DISABLED : MENU_TITLE_HOVER))
        << "the mouse over it";
    if (c.disabled) {
      EXPECT_TRUE(ClickOpensNothing(c.title)) << "a disabled title opens no pull-down";
    } else {
      OpenTitle(c.title);
      EXPECT_GT(PulldownItemCount(), 0) << "a click opens its pull-down";
    }
    // Row 60 is far enough below the bar to release the capture, so the next case starts with no
    // title lit.
    MoveTo(10, 60);
  }
}

struct PulldownCase {
  int title;
  std::vector<int> commands;
};

TEST_F(MenuBarTest, EachTitleOpensItsPullDownBelowItWithTheFramedPicture) {
  // The separators are items too and share this one command, so the lists below fix their places
  // as well as the order of the real commands.
  constexpr int S = 42229;
  const PulldownCase cases[] = {
      {0, {42228, S, 40055, 40060, 40061, S, 40062, S, 40056}},
      {1, {40067, 40066, 40068, 40070, 40071}},
      {2, {40074, 40059, 40076, 40075}},
      {3, {40057, S, 42224, S, 42230, S, 40063, 40064}},
      {4, {40065, 42220, 42221}},
      {5, {40072, 40073}},
  };
  for (const PulldownCase& c : cases) {
    SCOPED_TRACE(c.title);
    OpenTitle(c.title);
    EXPECT_EQ(ShownCommands(), c.commands);
    EXPECT_EQ(PulldownPoint(bar_).x, kMenuTitleWidth * c.title);
    EXPECT_EQ(PulldownPoint(bar_).y, kMenuBarHeight);
    EXPECT_EQ(PulldownPicture(), "downmenu.mbm");
    for (int i = 0; i < PulldownItemCount(); ++i) {
      const PopupMenuItem& item = PulldownItem(i);
      EXPECT_EQ(item.separator != 0, item.command == S);
      if (item.separator) { EXPECT_STREQ(item.text, "  "); }
      EXPECT_EQ(item.state, 0) << item.command << " with nothing open and nothing ordered";
    }
  }
  OpenTitle(5);
  EXPECT_STREQ(PulldownItem(1).text, "この製品について");
}

// Window procedure of a map view that answers only the two setting queries. Both answers are
// non-zero as a whole, but their low 16 bits are 1 and 0, so a caller that tested the full value
// would check both items.
win::LResult MapViewAnswers(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == UM_VIEW_COMMAND && wp == VIEWCMD_GET_HEX_LINES)
    return 0x10001;  // the setting in the low 16 bits
  if (msg == UM_VIEW_COMMAND && wp == VIEWCMD_GET_SIMPLE_HEX) return 0x10000;
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

TEST_F(MenuBarTest, ItemsShowTheOpenWindowsCheckedAndTheBusyCommandsGreyed) {
  OpenTitle(1);
  EXPECT_EQ(ShownState(40066), POPUP_ITEM_NORMAL);
  win::Hwnd list = win::CreateWindow("STATIC", "unit list", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                     10, 10, nullptr, nullptr, nullptr, nullptr);
  SetUnitListWindow(list);
  OpenTitle(1);
  EXPECT_EQ(ShownState(40066), POPUP_ITEM_CHECKED) << "the unit list is open";
  EXPECT_EQ(ShownState(40067), POPUP_ITEM_NORMAL);
  // The window is hidden, not destroyed, and stays registered as the unit list: the check must
  // follow what is visible, not the mere handle.
  win::ShowWindow(list, win::SW_HIDE);
  OpenTitle(1);
  EXPECT_EQ(ShownState(40066), POPUP_ITEM_NORMAL) << "a hidden list is not checked";

  SetOrderState(ORDER_SELECTED);
  SetSelectedSkill(4);
  OpenTitle(3);
  EXPECT_EQ(ShownState(42230), POPUP_ITEM_GREYED) << "an order is in progress";
  EXPECT_EQ(ShownState(40057), POPUP_ITEM_GREYED) << "a commander's skill is pending";
  EXPECT_EQ(ShownState(40063), POPUP_ITEM_NORMAL);
  SetOrderState(ORDER_IDLE);
  // 255 means that no skill is pending, so both items become available again together with the
  // idle order state.
  SetSelectedSkill(255);
  OpenTitle(3);
  EXPECT_EQ(ShownState(42230), POPUP_ITEM_NORMAL);
  EXPECT_EQ(ShownState(40057), POPUP_ITEM_NORMAL);

  EXPECT_EQ(IsFrameMenuItemChecked(42220), 0) << "without a map view";
  win::WndClass wc;
  wc.lpfnWndProc = MapViewAnswers;
  wc.lpszClassName = "AnsweringMapView";
  win::RegisterClass(wc);
  // Created without WS_VISIBLE: unlike the unit list, the map view is asked for its settings even
  // while hidden.
  SetMapViewWindow(win::CreateWindow("AnsweringMapView", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr));
  EXPECT_EQ(IsFrameMenuItemChecked(42220), 1);
  EXPECT_EQ(IsFrameMenuItemChecked(42221), 0) << "only the setting's 16 bits count";
  EXPECT_EQ(IsFrameMenuItemChecked(40073), 0);
}

TEST_F(MenuBarTest, TheChosenCommandGoesOnToTheFrameAndAPullDownClosedEmptyLeavesNone) {
  OpenTitle(5);
  EXPECT_TRUE(FrameCommands().empty()) << "closed without a choice: 42222 stays with the bar";
  OpenTitle(5, 40073);
  ASSERT_EQ(FrameCommands().size(), 1u);
  EXPECT_EQ(FrameCommands()[0], 40073u);
  // The frame's commands add up from one click to the next, so they are emptied before the greyed
  // item is tried.
  FrameCommands().clear();
  SetOrderState(ORDER_SELECTED);
  OpenTitle(3, 42230);
  EXPECT_TRUE(FrameCommands().empty()) << "a greyed item is no choice";
  // The high word 1 shows that the bar hands on the whole first parameter and not just the command
  // number in its low word.
  win::SendMessage(bar_, win::WM_COMMAND, win::MakeWParam(40059, 1), 77);
  win::headless::RunUntilIdle();
  ASSERT_EQ(FrameCommands().size(), 1u);
  EXPECT_EQ(FrameCommands()[0], win::MakeWParam(40059, 1)) << "both parameters unchanged";
}

// Destroying the window must also empty the handle that GetMenuBarWindow answers, and a later
// refresh has to cope with there being no bar.
TEST_F(MenuBarTest, AClosedBarClearsItsSlot) {
  win::DestroyWindow(bar_);
  EXPECT_EQ(GetMenuBarWindow(), nullptr);
  RefreshFrameMenuBar();  // nothing to refresh
}

// Based on ShellWorld directly, because the SetUp of MenuBarTest creates the frame at once and
// insists on a bar.
class MenuBarMissingTest : public ShellWorld {};

TEST_F(MenuBarMissingTest, WithoutItsPictureThereIsNoBarAndTheClientStartsAtTheTop) {
  // The folder must be set up before MakeFrame, which creates the bar. With only the palette
  // there, "menubar.mbm" is missing and the frame has to come up without a bar.
  UseProgramFolderWith({"palette.mbm"});
  MakeFrame();
  EXPECT_EQ(GetMenuBarWindow(), nullptr);
  // With a bar the client starts at the bar's bottom edge; without one no empty strip may remain
  // in its place.
  EXPECT_EQ(ClientOnDesktop(GetMdiClient()).top, ClientOnDesktop(frame_).top);
}

}  // namespace frame_menu_bar_test_cases
}  // namespace shell_test
