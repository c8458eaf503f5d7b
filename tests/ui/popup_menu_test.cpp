// The pop-up menus: what a click or the right button sends, where a menu opens on the desktop,
// which item is lit, the item list's limits and their messages, a menu without its frame
// picture, and the mouse capture it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/dib_picture.h"
#include "menu_world.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/support/golden.h"
#include "ui/message_box_dialog.h"

namespace menu_test {
namespace popup_menu_test_cases {

constexpr int kAdvance = 100, kRetreat = 101, kWait = 103, kQuit = 104;

// Five items: normal, checked, a separator, greyed, normal.
const Layout kFramedFive{true, {false, false, true, false, false}};
const Layout kPlainFive{false, {false, false, true, false, false}};

class PopupMenuTest : public MenuWorld {
 protected:
  static void AddFive() {
    ASSERT_EQ(AddPopupItem(kAdvance, "前進", POPUP_ITEM_NORMAL), 1);
    ASSERT_EQ(AddPopupItem(kRetreat, "後退", POPUP_ITEM_CHECKED), 1);
    ASSERT_EQ(AddPopupItem(IDM_SEPARATOR, "", POPUP_ITEM_NORMAL), 1);
    ASSERT_EQ(AddPopupItem(kWait, "待機", POPUP_ITEM_GREYED), 1);
    ASSERT_EQ(AddPopupItem(kQuit, "終了", POPUP_ITEM_NORMAL), 1);
  }
  // Ink of an item's text on the desktop, the menu at `menu`.
  static int InkOf(const gdi::Surface& shot, const win::Rect& menu, const Layout& layout, int item,
                   gdi::ColorRef ink) {
    return golden::CountInk(shot, layout.TextRect(item).Offset(menu.left, menu.top), ink);
  }
};

struct ClickCase {
  const char* name;
  int x, y;  // menu coordinates
  win::input::Button button;
  int command;
};

TEST_F(PopupMenuTest, AClickOnAnItemSendsItsCommandAndAnythingElseCancels) {
  const ClickCase cases[] = {
      {"the first item", 40, kFramedFive.Top(0) + 10, win::input::Button::kLeft, kAdvance},
      {"the checked item", 160, kFramedFive.Top(1) + 23, win::input::Button::kLeft, kRetreat},
      {"the last item", 0, kFramedFive.Top(4), win::input::Button::kLeft, kQuit},
      {"a separator cancels", 40, kFramedFive.Top(2) + 6, win::input::Button::kLeft,
       IDM_CANCEL_ACTION},
      {"a greyed item cancels", 40, kFramedFive.Top(3) + 10, win::input::Button::kLeft,
       IDM_CANCEL_ACTION},
      {"the top edge cancels", 40, 4, win::input::Button::kLeft, IDM_CANCEL_ACTION},
      {"the bottom edge cancels", 40, kFramedFive.Top(5) + 4, win::input::Button::kLeft,
       IDM_CANCEL_ACTION},
      {"beside the menu cancels", 200, kFramedFive.Top(0) + 10, win::input::Button::kLeft,
       IDM_CANCEL_ACTION},
      {"the right button cancels, even on an item", 40, kFramedFive.Top(0) + 10,
       win::input::Button::kRight, IDM_CANCEL_ACTION},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Log().commands.clear();
    AddFive();
    Then([&c] {
      ASSERT_NE(ShownMenu(), nullptr);
      EXPECT_EQ(win::GetCapture(), ShownMenu()) << "the open menu holds the mouse";
      ClickInMenu(c.x, c.y, c.button);
    });
    Track(100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
    ExpectCommand(static_cast<win::WParam>(c.command));
    EXPECT_EQ(win::FindWindow("#32770", ""), nullptr) << "the menu is gone";
    EXPECT_EQ(win::GetCapture(), nullptr) << "the menu gave the mouse back";
    EXPECT_TRUE(win::IsWindowEnabled(host_));
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// A command posted before the menu's loop ends is still queued when TrackPopupMenuAt returns,
// and reaches the owner only when the owner's loop runs again.
TEST_F(PopupMenuTest, TheChosenCommandReachesTheOwnerAfterTheMenuHasReturned) {
  AddFive();
  Then([] { ClickInMenu(40, kFramedFive.Top(0) + 10); });
  Log().menu_open = true;
  TrackPopupMenuAt(host_, 100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
  Log().menu_open = false;
  EXPECT_TRUE(Log().commands.empty()) << "the command came before the menu returned";
  win::headless::RunUntilIdle();
  ExpectCommand(kAdvance);
}

struct PlaceCase {
  const char* name;
  int items;
  // The point asked for, from the desktop's right and bottom edges when negative.
  int x, y;
  // Where the menu must open, the same way.
  int left, top;
};

int FromEdge(int v, int size) { return v < 0 ? size + v : v; }

// Below and right of the point; 80 pixels further left near the right edge; upwards, its bottom
// at the point, near the bottom; and pushed back inside where those moves still leave it off
// the desktop. A menu that fits after the moves stays where they put it.
TEST_F(PopupMenuTest, OpensWhereItFitsAndNeverOffTheDesktop) {
  const int framed5 = 5 * 24 + 32;
  const int framed24 = 24 * 24 + 32;
  const PlaceCase cases[] = {
      {"room below and right", 5, 100, 100, 100, 100},
      {"near the bottom it opens upwards", 5, 100, -10, 100, -10 - framed5},
      {"near the right edge it moves 80 to the left", 5, -150, 100, -230, 100},
      {"within 88 of the right edge it is pushed inside", 5, -50, 100, -168, 100},
      {"at the bottom-right corner", 5, -1, -1, -168, -1 - framed5},
      {"a tall menu low on the desktop stays below the top", 24, 100, 200, 100, 0},
  };
  const win::Size desk = win::GetDesktopSize();
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int height = c.items == 5 ? framed5 : framed24;
    if (height > desk.cy) continue;  // the tall menu needs a desktop that can hold it
    Log().commands.clear();
    ClearPopupMenu();
    for (int i = 0; i < c.items; ++i) AddPopupItem(200 + i, "項目", POPUP_ITEM_NORMAL);
    win::Rect at;
    Then([&at] {
      at = DesktopRectOf(ShownMenu());
      ClickInMenu(40, 0, win::input::Button::kRight);
    });
    Track(FromEdge(c.x, desk.cx), FromEdge(c.y, desk.cy), "downmenu.mbm", POPUP_LOOK_FRAMED);
    EXPECT_EQ(at.left, FromEdge(c.left, desk.cx));
    EXPECT_EQ(at.top, FromEdge(c.top, desk.cy));
    EXPECT_EQ(at.Width(), kPopupMenuWidth);
    EXPECT_EQ(at.Height(), height);
    ExpectCommand(IDM_CANCEL_ACTION);
  }
}

TEST_F(PopupMenuTest, ThePlainLookLightsTheFirstItemWhenItOpensTheFramedLookNone) {
  for (const Layout* layout : {&kPlainFive, &kFramedFive}) {
    SCOPED_TRACE(layout->framed ? "framed" : "plain");
    ClearPopupMenu();
    Log().commands.clear();
    AddFive();
    gdi::Surface shot;
    win::Rect menu;
    Then([&] {
      menu = DesktopRectOf(ShownMenu());
      shot = Shot();
      ClickInMenu(40, 0, win::input::Button::kRight);
    });
    Track(100, 100, layout->framed ? "downmenu.mbm" : "kanky_bt.mbm",
          layout->framed ? POPUP_LOOK_FRAMED : POPUP_LOOK_PLAIN);
    ASSERT_FALSE(shot.empty());
    if (layout->framed) {
      EXPECT_EQ(InkOf(shot, menu, *layout, 0, kLitInk), 0);
      EXPECT_GT(InkOf(shot, menu, *layout, 0, kNormalInk), 0);
    } else {
      EXPECT_GT(InkOf(shot, menu, *layout, 0, kLitInk), 0);
      EXPECT_EQ(InkOf(shot, menu, *layout, 0, kNormalInk), 0);
    }
    EXPECT_GT(InkOf(shot, menu, *layout, 1, kNormalInk), 0);
    EXPECT_GT(InkOf(shot, menu, *layout, 3, kGreyedInk), 0);
    EXPECT_GT(InkOf(shot, menu, *layout, 4, kNormalInk), 0);
  }
}

TEST_F(PopupMenuTest, TheItemUnderTheMouseIsLitButNeverAGreyedOne) {
  AddFive();
  gdi::Surface over_last, over_greyed;
  win::Rect menu;
  Then([] { MoveInMenu(60, kFramedFive.Top(4) + 12); });
  Then([&] {
    menu = DesktopRectOf(ShownMenu());
    over_last = Shot();
    MoveInMenu(60, kFramedFive.Top(3) + 12);
  });
  Then([&] {
    over_greyed = Shot();
    ClickInMenu(60, kFramedFive.Top(3) + 12);
  });
  Track(100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
  ExpectCommand(IDM_CANCEL_ACTION);
  EXPECT_GT(InkOf(over_last, menu, kFramedFive, 4, kLitInk), 0);
  EXPECT_EQ(InkOf(over_last, menu, kFramedFive, 4, kNormalInk), 0);
  EXPECT_EQ(InkOf(over_last, menu, kFramedFive, 0, kLitInk), 0);
  // Over the greyed item nothing is lit, and the last item is normal again.
  for (int item : {0, 1, 3, 4})
    EXPECT_EQ(InkOf(over_greyed, menu, kFramedFive, item, kLitInk), 0) << item;
  EXPECT_GT(InkOf(over_greyed, menu, kFramedFive, 3, kGreyedInk), 0);
  EXPECT_GT(InkOf(over_greyed, menu, kFramedFive, 4, kNormalInk), 0);
}

// The game's message box types its text in cells of 8 x 16 pixels: the two refusals are told
// apart by where their second lines end.
constexpr gdi::ColorRef kMessageInk = gdi::Rgb(0, 255, 128);
constexpr int kTooLongLastCell = 13;  // "ます（popup）"
constexpr int kTooManyLastCell = 19;  // "列までです（popup）"

struct LimitCase {
  const char* name;
  int items;  // items added before the one tried
  size_t text_bytes;
  int answer;
  int message_last_cell;  // where the message's second line ends; 0: no message
};

TEST_F(PopupMenuTest, TheTwentyFourthItemIsAcceptedTheTwentyFifthAndLongTextsRefused) {
  const LimitCase cases[] = {
      {"the 24th item", 23, 4, 1, 0},
      {"the 25th item: DORVANE用ﾎﾟｯﾌﾟｱｯﾌﾟは２4列までです（popup）", 24, 4, 0, kTooManyLastCell},
      {"a text of 25 bytes", 0, 25, 1, 0},
      {"a text of 26 bytes: セットする文字列が長すぎます（popup）", 0, 26, 0, kTooLongLastCell},
      {"a text of 26 bytes as the 25th item", 24, 26, 0, kTooLongLastCell},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPopupMenu();
    for (int i = 0; i < c.items; ++i)
      ASSERT_EQ(AddPopupItem(300 + i, "項目", POPUP_ITEM_NORMAL), 1);
    int line0 = 0, line1 = 0, beyond = 0;
    win::Hwnd over = nullptr;
    if (c.message_last_cell != 0) {
      // The refusal's box, read and closed with its button.
      Then([&] {
        const win::Hwnd box = ShownMenu();
        ASSERT_NE(box, nullptr) << "no message";
        over = win::GetWindowOwner(box);
        const gdi::Surface shot = Shot();
        const win::Rect r = DesktopRectOf(box);
        const auto cells = [&](int line, int from, int to) {
          const int x = r.left + kMessageTextLeft, y = r.top + kMessageTextTop + 16 * line;
          return golden::CountInk(shot, gdi::Rect{x + 8 * from, y, x + 8 * to, y + 16},
                                  kMessageInk);
        };
        line0 = cells(0, 0, 26);
        line1 = cells(1, c.message_last_cell - 2, c.message_last_cell);
        beyond = cells(1, c.message_last_cell, 26) + cells(2, 0, 26);
        win::headless::Click(r.left + kMessageButtonX + 20, r.top + kMessageButtonY + 10);
      });
    }
    const size_t steps = StepsDone();
    const std::string text(c.text_bytes, 'A');
    EXPECT_EQ(AddPopupItem(999, text.c_str(), POPUP_ITEM_NORMAL), c.answer);
    if (c.message_last_cell != 0) {
      EXPECT_EQ(StepsDone(), steps + 1) << "no message was shown";
      EXPECT_EQ(over, host_) << "the message is shown over the frame";
      EXPECT_GT(line0, 0);
      EXPECT_GT(line1, 0) << "the message's second line ends early";
      EXPECT_EQ(beyond, 0) << "the message's second line runs on";
    }
    // The menu holds what was accepted: its last item is the new one, or the one added before
    // it (none: the empty menu cancels).
    const int shown = c.items + c.answer;
    win::Rect at;
    Then([&at, shown] {
      at = DesktopRectOf(ShownMenu());
      ClickInMenu(40, 8 + 24 * (shown - 1) + 10);
    });
    Log().commands.clear();
    Track(0, 0, "downmenu.mbm", POPUP_LOOK_FRAMED);
    if (32 + 24 * shown <= win::GetDesktopSize().cy) {
      EXPECT_EQ(at.Height(), 32 + 24 * shown);
      ExpectCommand(static_cast<win::WParam>(c.answer    ? 999
                                             : shown > 0 ? 300 + shown - 1
                                                         : IDM_CANCEL_ACTION));
    }
  }
}

// Items added after a menu was shown start the next menu from the first place again.
TEST_F(PopupMenuTest, TheNextMenusItemsStartFromTheFirstPlace) {
  AddFive();
  Then([] { ClickInMenu(40, 0, win::input::Button::kRight); });
  Track(100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
  Log().commands.clear();
  ASSERT_EQ(AddPopupItem(kQuit, "終了", POPUP_ITEM_NORMAL), 1);
  win::Rect at;
  Then([&at] {
    at = DesktopRectOf(ShownMenu());
    ClickInMenu(40, 8 + 10);
  });
  Track(100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
  EXPECT_EQ(at.Height(), 24 + 32);
  ExpectCommand(kQuit);
}

TEST_F(PopupMenuTest, WithoutItsFramePictureTheMenuOpensEmptyAndTheNextClickCancels) {
  for (const char* picture : {"nosuchmenu.mbm", "", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(picture == nullptr ? "none" : picture);
    ClearPopupMenu();
    Log().commands.clear();
    AddFive();
    win::Rect at;
    bool lit = true;
    Then([&] {
      ASSERT_NE(ShownMenu(), nullptr);
      at = DesktopRectOf(ShownMenu());
      lit =
          golden::CountInk(Shot(), at, kNormalInk) > 0 || golden::CountInk(Shot(), at, kLitInk) > 0;
      ClickInMenu(40, kFramedFive.Top(0) + 10);
    });
    Track(100, 100, picture, POPUP_LOOK_FRAMED);
    EXPECT_EQ(at.Height(), 5 * 24 - 12 + 32);
    EXPECT_FALSE(lit) << "the empty menu shows no item";
    ExpectCommand(IDM_CANCEL_ACTION);
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// A menu shown without items: the plain one has no rows at all, the framed one only its edges.
TEST_F(PopupMenuTest, AMenuWithoutItemsShowsNoBoxAndTheNextClickCancels) {
  for (int look : {POPUP_LOOK_PLAIN, POPUP_LOOK_FRAMED}) {
    SCOPED_TRACE(look == POPUP_LOOK_PLAIN ? "plain" : "framed");
    ClearPopupMenu();
    Log().commands.clear();
    win::Rect at;
    Then([&at] {
      at = DesktopRectOf(win::FindWindow("#32770", ""));
      win::headless::Click(300, 300);
    });
    Track(100, 100, "downmenu.mbm", look);
    EXPECT_EQ(at.Height(), look == POPUP_LOOK_PLAIN ? 0 : 32);
    ExpectCommand(IDM_CANCEL_ACTION);
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// Another window taking the mouse while the menu is open gets WM_CAPTURECHANGED sent to the
// menu, which takes the mouse back: the menu keeps seeing every move and click.
TEST_F(PopupMenuTest, TakesTheMouseBackWhenAnotherWindowTakesIt) {
  AddFive();
  win::Hwnd after_taken = nullptr, after_released = nullptr;
  Then([&] {
    win::SetCapture(host_);
    after_taken = win::GetCapture();
    win::ReleaseCapture();
    after_released = win::GetCapture();
    ClickInMenu(40, kFramedFive.Top(1) + 10);
  });
  Track(100, 100, "downmenu.mbm", POPUP_LOOK_FRAMED);
  EXPECT_NE(after_taken, nullptr);
  EXPECT_NE(after_taken, host_);
  EXPECT_EQ(after_taken, after_released);
  ExpectCommand(kRetreat);
}

// The plain look counts 20 rows for a separator but draws 12: the rows left over at the bottom
// show the plain item background.
TEST_F(PopupMenuTest, APlainMenuWithASeparatorHasNoUnpaintedRowsAtItsBottom) {
  AddFive();
  gdi::Surface shot;
  win::Rect at;
  Then([&] {
    at = DesktopRectOf(ShownMenu());
    shot = Shot();
    ClickInMenu(40, 0, win::input::Button::kRight);
  });
  Track(100, 100, "kanky_bt.mbm", POPUP_LOOK_PLAIN);
  ASSERT_EQ(at.Height(), 5 * 20);
  // The plain background's face, read from the first item beside its text.
  const gdi::ColorRef face = gdi::ReadPixel(shot, at.left + 2, at.top + 2);
  const int drawn = kPlainFive.Top(5);
  ASSERT_EQ(drawn, 5 * 20 - 8);
  for (int y = drawn; y < at.Height(); ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    EXPECT_EQ(gdi::ReadPixel(shot, at.left + 2, at.top + y), face);
    EXPECT_EQ(gdi::ReadPixel(shot, at.left + 84, at.top + y), face);
  }
}

struct HitCase {
  const char* name;
  bool framed;
  int x, y;
  int answer;
};

// The item under a point, as DrawPopupMenuItems answers it for the five items.
TEST_F(PopupMenuTest, DrawingAnswersTheItemUnderThePoint) {
  const HitCase cases[] = {
      {"framed: the top edge", true, 0, 7, kPopupNoItem},
      {"framed: the first row of the first item", true, 0, 8, 0},
      {"framed: the last pixel of the first item", true, 167, 31, 0},
      {"framed: right of the items", true, 168, 20, kPopupNoItem},
      {"framed: left of the items", true, -1, 20, kPopupNoItem},
      {"framed: the checked item", true, 20, 32, 1},
      {"framed: the separator", true, 20, 56, kPopupNoItem},
      {"framed: the greyed item", true, 20, 70, kPopupNoItem},
      {"framed: the last item", true, 20, 92, 4},
      {"framed: the bottom edge", true, 20, 116, kPopupNoItem},
      {"plain: the first row", false, 0, 0, 0},
      {"plain: the second item", false, 20, 20, 1},
      {"plain: the separator's rows", false, 20, 45, kPopupNoItem},
      {"plain: the last item after the separator", false, 20, 72, 4},
      {"plain: the rows left over at the bottom", false, 20, 95, kPopupNoItem},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPopupMenu();
    AddFive();
    // Shown at once and closed, so that the list holds the menu's items in its look.
    Then([] { ClickInMenu(40, 0, win::input::Button::kRight); });
    Track(0, 0, c.framed ? "downmenu.mbm" : "kanky_bt.mbm",
          c.framed ? POPUP_LOOK_FRAMED : POPUP_LOOK_PLAIN);
    char path[kPathBytes];
    DibPicture frame(MakeDataPath(c.framed ? "downmenu.mbm" : "kanky_bt.mbm", path));
    DibPicture back(host_, kPopupMenuWidth, PopupMenuHeight(), GetGameColorTable());
    EXPECT_EQ(DrawPopupMenuItems(host_, {c.x, c.y}, &back, &frame), c.answer);
    DibPicture missing(nullptr);
    EXPECT_EQ(DrawPopupMenuItems(host_, {c.x, c.y}, &back, &missing), kPopupNoItem);
  }
}

}  // namespace popup_menu_test_cases
}  // namespace menu_test
