// The developer's tools: the debug settings dialog, the switch window with its hidden credits
// roll, the event check and the flag window, and the test menu they are reached from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/debug_flags.h"
#include "core/field.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/campaign_progress.h"
#include "model/scenario.h"
#include "platform/av/sound.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"
#include "platform/win/window_order_probe.h"
#include "resources/shell_templates.h"
#include "rules/event_triggers.h"
#include "shell/debug_event_check.h"
#include "shell/debug_settings_dialog.h"
#include "shell/debug_switch_window.h"
#include "tests/shell/shell_world.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"

namespace shell_test {
namespace debug_tools_test_cases {

// The text colours looked for in desktop shots: the flag window's lines, then the role line and
// the names of a credits card.
constexpr gdi::ColorRef kFlagInk = gdi::Rgb(0, 128, 0);      // style 3
constexpr gdi::ColorRef kRoleInk = gdi::Rgb(255, 255, 0);    // style 13
constexpr gdi::ColorRef kNameInk = gdi::Rgb(192, 220, 192);  // style 8

// A window's rectangle on the desktop, as a golden area, and its children's rectangles in it
// (their captions follow the installed fonts) with the caption bar.
gdi::Rect Area(win::Hwnd w) {
  win::Rect r;
  win::GetWindowRect(w, &r);
  return gdi::Rect{r.left, r.top, r.right, r.bottom};
}
// The rectangles count from the window's own top left corner, not the desktop's. With the window
// at (100, 50), a child at (120, 90) to (200, 110) gives {20, 40, 100, 60}.
std::vector<gdi::Rect> TextAreasOf(win::Hwnd w) {
  const gdi::Rect outer = Area(w);
  const gdi::Rect client = ClientOnDesktop(w);
  // The first area runs the full width from the window's top edge down to where its client area
  // begins, so the upper frame goes with the caption bar.
  std::vector<gdi::Rect> skip{{0, 0, outer.right - outer.left, client.top - outer.top}};
  for (win::Hwnd c = win::GetWindow(w, win::GW_CHILD); c != nullptr;
       c = win::GetWindow(c, win::GW_HWNDNEXT)) {
    const gdi::Rect r = Area(c);
    skip.push_back(
        {r.left - outer.left, r.top - outer.top, r.right - outer.left, r.bottom - outer.top});
  }
  return skip;
}

class DebugToolsTest : public ShellWorld {
 protected:
  static win::Hwnd Dialog(const char* caption) { return win::FindWindow("#32770", caption); }
  // Compares the window's part of the desktop with the golden of that name, leaving out the text
  // areas. The shot is written to disk before the comparison, so the picture is there to look at
  // when the match fails.
  void CheckShot(win::Hwnd w, const std::string& name) {
    const gdi::Surface shot = Shot();
    gdi::WritePng(shot, ShotPath(name + "_" + SizeName()));
    EXPECT_TRUE(golden::MatchesGolden(shot, Area(w), name, TextAreasOf(w)));
  }
};

// ---- The debug settings -------------------------------------------------------------------

struct IncomeCase {
  // The text put into the income box, and the number the flags must hold once the dialog has
  // closed.
  const char* typed;
  int32_t stored;
};

// The dialog blocks in its own loop, so each round queues its step first and the step then runs
// while the dialog is up. A round starts from what the round before it stored.
TEST_F(DebugToolsTest, SettingsShowTheValuesAndStoreTheBoxesAndIncomeHoweverClosed) {
  DebugFlags::SetWatchAi(5);  // any non-zero value shows checked
  DebugFlags::SetCityIncome(1200);
  // Leading blanks are skipped, a minus sign is kept, and text without a number or an empty box
  // stores 0. Of the twelve digits the first nine are stored; the whole number would not fit in 32
  // bits.
  const IncomeCase incomes[] = {
      {"  3400", 3400}, {"-35", -35}, {"abc", 0}, {"123456789012", 123456789}, {"", 0}};
  for (const IncomeCase& c : incomes) {
    SCOPED_TRACE(c.typed);
    // The step count runs on through the whole test, so each round checks that it grew by one
    // instead of comparing it with a fixed number.
    const int before = static_cast<int>(StepsDone());
    Then([&] {
      const win::Hwnd d = Dialog("デバッグフラグ設定");
      ASSERT_NE(d, nullptr);
      char shown[16] = {};
      win::GetDlgItemText(d, IDC_DEBUG_CITY_INCOME, shown, sizeof shown);
      // Just the first round opens on the values set at the top of the test; later rounds show
      // what the previous one typed and checked, so the shown values and the golden are checked
      // here alone.
      if (std::strcmp(c.typed, "  3400") == 0) {
        EXPECT_STREQ(shown, "  1200") << "formatted %6ld";
        EXPECT_EQ(win::IsDlgButtonChecked(d, IDC_DEBUG_WATCH_AI), win::BST_CHECKED);
        EXPECT_EQ(win::IsDlgButtonChecked(d, IDC_DEBUG_NO_SEARCH), win::BST_UNCHECKED);
        CheckShot(d, "debug_settings");
      }
      // One box is turned on, one off and the third left alone, so the checks after the close tell
      // a stored box from one that merely kept its value.
      win::CheckDlgButton(d, IDC_DEBUG_ALWAYS_CRITICAL, win::BST_CHECKED);
      win::CheckDlgButton(d, IDC_DEBUG_WATCH_AI, win::BST_UNCHECKED);
      win::SetDlgItemText(d, IDC_DEBUG_CITY_INCOME, c.typed);
      // Escape closes the dialog, and the checks below show that it stores the values all the
      // same: here it does not mean cancel.
      win::headless::PressKey(win::VK_ESCAPE);
    });
    EXPECT_EQ(ShowDebugSettingsDialog(host_), 1);
    EXPECT_EQ(static_cast<int>(StepsDone()), before + 1);
    EXPECT_EQ(DebugFlags::GetAlwaysCritical(), 1);
    EXPECT_EQ(DebugFlags::GetWatchAi(), 0);
    EXPECT_EQ(DebugFlags::GetNoSearch(), 0);
    EXPECT_EQ(DebugFlags::GetCityIncome(), c.stored);
  }
}

// ---- The switch window ----------------------------------------------------------------------

class SwitchWindowTest : public DebugToolsTest {
 protected:
  // Shows the window and lets its messages run out, so that it can be clicked at once. A second
  // call while the window lives gives the same handle with the switches cleared.
  win::Hwnd Open() {
    EXPECT_EQ(ShowDebugWindow(host_), 1);
    win::headless::RunUntilIdle();
    return GetDebugWindow();
  }
  // The control ids 0 to 5 are also the switch numbers that GetDebugFlag takes.
  static win::Hwnd Box(win::Hwnd w, int id) { return win::GetDlgItem(w, id); }
  // Clicks with the mouse 6 pixels inside the box's left edge, halfway down, so the window has to
  // be on screen. Each click turns the switch over; it does not set it.
  static void ClickBox(win::Hwnd w, int id) {
    const win::Rect r = DesktopRectOf(Box(w, id));
    win::headless::Click(r.left + 6, (r.top + r.bottom) / 2);
    win::headless::RunUntilIdle();
  }
  // A left press at (x, y) of the client area, with Shift held or not.
  static void PressCorner(win::Hwnd w, int x, int y, bool shift) {
    const win::Point p = OnDesktop(w, x, y);
    // Shift must be down when the press arrives and is let go after it; left down, it would carry
    // over into the next case.
    if (shift) win::headless::KeyDown(win::VK_SHIFT);
    win::headless::Click(p.x, p.y);
    if (shift) win::headless::KeyUp(win::VK_SHIFT);
    win::headless::RunUntilIdle();
  }
  // Takes the wanted state of switches 0 to 4 and clicks just those that differ, because a click
  // turns a switch over. From all clear, {1, 0, 1, 0, 1} clicks boxes 0, 2 and 4. Switch 5 stays
  // as it is, and the pattern needs at least five entries.
  void SetPattern(win::Hwnd w, const std::vector<int>& pattern) {
    for (int i = 0; i < 5; ++i)
      if (GetDebugFlag(i) != pattern[i]) ClickBox(w, i);
  }
};

TEST_F(SwitchWindowTest, SixBoxesTurnTheSwitchesOverAndShowingAgainClearsThem) {
  const win::Hwnd w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(win::GetWindowLong(w, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
  const win::Rect r = DesktopRectOf(w);
  EXPECT_EQ(r.Width(), kDebugWindowWidth);
  EXPECT_EQ(r.Height(), kDebugWindowHeight);
  // The margins on both sides of the 1024 by 768 desktop may differ by one pixel, since an odd
  // remainder cannot be halved evenly.
  EXPECT_NEAR(r.left, 1024 - r.right, 1);
  EXPECT_NEAR(r.top, 768 - r.bottom, 1);
  const char* captions[6] = {"生産", "改造技術",        "どこでも換装", "ﾒｯｾｰｼﾞ&確認ｳｨﾝﾄﾞｳOFF",
                             "Work", "兵器名の差し替え"};
  for (int id = 0; id < 6; ++id) {
    ASSERT_NE(Box(w, id), nullptr);
    char text[40] = {};
    win::GetWindowText(Box(w, id), text, sizeof text);
    EXPECT_STREQ(text, captions[id]);
    win::Rect b;
    // The box's rectangle comes in desktop coordinates and is turned into client ones, so the
    // check does not depend on where the window stands. The boxes are 20 apart: box 0 at y 20, box
    // 5 at y 120.
    win::GetWindowRect(Box(w, id), &b);
    win::Point at{b.left, b.top};
    win::ScreenToClient(w, &at);
    EXPECT_EQ(at.x, 20);
    EXPECT_EQ(at.y, 20 + 20 * id);
  }
  CheckShot(w, "debug_switches");
  // Switch 3 is clicked twice and switch 5 once, which shows that a second click turns a switch
  // off again and leaves the others alone.
  ClickBox(w, 3);
  ClickBox(w, 5);
  EXPECT_EQ(GetDebugFlag(3), 1);
  EXPECT_EQ(GetDebugFlag(5), 1);
  ClickBox(w, 3);
  EXPECT_EQ(GetDebugFlag(3), 0);
  EXPECT_EQ(Open(), w) << "the live window is shown again";
  EXPECT_EQ(GetDebugFlag(5), 0) << "showing the window clears every switch";
  win::SendMessage(w, win::WM_CLOSE, 0, 0);
  EXPECT_FALSE(win::IsWindow(w));
  const win::Hwnd again = Open();
  EXPECT_NE(again, w) << "a closed window is made anew, the class kept";
  EXPECT_TRUE(win::IsWindow(again));
}

TEST_F(SwitchWindowTest, SwitchThreeAnswersEveryConfirmationWithOkAtOnce) {
  const win::Hwnd w = Open();
  ClickBox(w, 3);
  ConfirmationText text{};
  SetConfirmation(&text);
  EXPECT_EQ(RunConfirmationBox(host_), 1) << "no box is shown and nothing answers it";
  ClickBox(w, 3);
  // This step can run only if a box's loop runs it, so the count of one below proves that the box
  // was shown. In the first call no step is queued, as the answer has to come without a loop.
  Then([] { win::headless::PressKey(win::VK_ESCAPE); });
  RunConfirmationBox(host_);
  EXPECT_EQ(StepsDone(), 1u) << "the box is back";
}

// One press on the window: the switches 0 to 4 as set before it, Shift, the client position, and
// whether the credits must start.
struct CornerCase {
  const char* name;
  std::vector<int> pattern;
  bool shift;
  int x, y;
  bool starts;
};

TEST_F(SwitchWindowTest, TheHiddenCornerStartsTheCreditsOnlyWithShiftAndThePattern) {
  // The first two cases mark the ends of the corner, 5 by 5 pixels from (0, 0) to (4, 4). Each of
  // the others breaks one condition and keeps the rest, so a failure points at that condition.
  const CornerCase cases[] = {
      {"the corner's first pixel", {1, 0, 1, 0, 1}, true, 0, 0, true},
      {"the corner's last pixel", {1, 0, 1, 0, 1}, true, 4, 4, true},
      {"one pixel right", {1, 0, 1, 0, 1}, true, 5, 0, false},
      {"one pixel down", {1, 0, 1, 0, 1}, true, 0, 5, false},
      {"without Shift", {1, 0, 1, 0, 1}, false, 2, 2, false},
      {"switch 4 off", {1, 0, 1, 0, 0}, true, 2, 2, false},
      {"switch 1 on", {1, 1, 1, 0, 1}, true, 2, 2, false},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    const win::Hwnd w = Open();
    SetPattern(w, c.pattern);
    PressCorner(w, c.x, c.y, c.shift);
    // The credits step is negative while no roll is running.
    EXPECT_EQ(GetCreditsStep(w) >= 0, c.starts);
    EXPECT_EQ(Box(w, 0) == nullptr, c.starts) << "the boxes go when the credits start";
    if (c.starts) {
      for (int i = 0; i < 6; ++i) EXPECT_EQ(GetDebugFlag(i), 0);
    }
    // A started roll has removed the boxes, so the window is closed and the next case opens a new
    // one with its boxes and clear switches.
    win::SendMessage(w, win::WM_CLOSE, 0, 0);
  }
}

TEST_F(SwitchWindowTest, TheCreditsRollShowsEachCardAndClosesTheWindowAtTheEnd) {
  // Sound has to be ready before the press, because the roll's start plays an effect that the test
  // looks for in the play log.
  InitDirectSound(host_);
  const win::Hwnd w = Open();
  SetPattern(w, {1, 0, 1, 0, 1});
  // Emptied just before the press, so that the single entry expected below is the roll's own sound
  // and none from the earlier clicks.
  av::ClearSoundPlayLog();
  PressCorner(w, 1, 1, true);
  ASSERT_EQ(GetCreditsStep(w), 0);
  ASSERT_EQ(av::SoundPlayLog().size(), 1u);
  EXPECT_NE(av::SoundPlayLog()[0].label.find(GetSoundEffectName(68)), std::string::npos);
  const win::Rect r = DesktopRectOf(w);
  EXPECT_EQ(r.Width(), kCreditsWidth);
  EXPECT_EQ(r.Height(), kCreditsHeight);
  EXPECT_TRUE(win::GetWindowLong(w, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
  // Each card is whole in the window once its wipe is done and the next has not begun.
  for (int card = 0; card < kCreditsCardCount; ++card) {
    // Time is advanced in the smallest steps until the step number passes the card: card 0 is
    // looked at as soon as the step reads 1. The wait also ends if the window closes early, and
    // the check after it then fails instead of looping for ever.
    SCOPED_TRACE(card);
    while (win::IsWindow(w) && GetCreditsStep(w) <= card) win::headless::RunFor(1);
    ASSERT_TRUE(win::IsWindow(w));
    const gdi::Rect client = ClientOnDesktop(w);
    const gdi::Surface shot = Shot();
    EXPECT_TRUE(golden::HasInk(shot, client, kRoleInk, 20)) << "the role line";
    EXPECT_TRUE(golden::HasInk(shot, client, kNameInk, 20)) << "the names";
    if (card == 2) {
      gdi::WritePng(shot, ShotPath("credits_card"));
      // The middle of the card, where the text stands, is left out of the comparison; a border of
      // 10 pixels at the sides and 20 at top and bottom is compared. The ink checks above cover
      // the text.
      const gdi::Rect lines{10, 20, kCreditsWidth - 10, kCreditsHeight - 20};
      EXPECT_TRUE(golden::MatchesGolden(shot, client, "credits_card", {lines}));
    }
  }
  while (win::IsWindow(w)) ASSERT_TRUE(win::headless::RunFor(1));
  // A handle from GetDebugWindow may therefore belong to a window that is gone; IsWindow tells the
  // two apart.
  EXPECT_EQ(GetDebugWindow(), w) << "the handle is kept after the roll closed the window";
  ShutdownDirectSound();
}

TEST_F(SwitchWindowTest, AWindowClosedDuringTheRollLeavesTheRestWithoutEffect) {
  const win::Hwnd w = Open();
  SetPattern(w, {1, 0, 1, 0, 1});
  // The roll is started and then cut off by a close in the middle, unlike the test above where it
  // runs to its end.
  PressCorner(w, 0, 0, true);
  win::headless::RunFor(50);
  win::SendMessage(w, win::WM_CLOSE, 0, 0);
  EXPECT_FALSE(win::IsWindow(w));
  win::headless::RunFor(1000);  // no wipe is left to step
  PlayCredits(w, 3);            // a step that reaches a closed window does nothing
  EXPECT_EQ(GetCreditsStep(w), -1);
}

// ---- The flag window ------------------------------------------------------------------------

TEST_F(DebugToolsTest, TheFlagWindowListsTheFlagsTenToARow) {
  // The flag window is made as a child of the frame's MDI client, so the frame has to exist first.
  MakeFrame();
  CampaignProgress progress;
  // The first and the last flag of the list are set before the window is made.
  progress.SetFlag(0, 1);
  progress.SetFlag(254, 1);
  const win::Hwnd w = CreateDebugInfoWindow(frame_);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(win::GetParent(w), GetMdiClient());
  char title[32] = {};
  win::GetWindowText(w, title, sizeof title);
  EXPECT_STREQ(title, "デバッグ情報");
  // A fixed place and size give the shot the same layout each time and leave room for all 26 rows:
  // the last one ends 434 pixels below the client's top.
  win::MoveWindow(w, 0, 0, 640, 480, true);
  win::headless::RunUntilIdle();
  const gdi::Surface shot = Shot();
  const gdi::Rect c = ClientOnDesktop(w);
  // Cells are 60 pixels apart across and 16 down, starting 20 below the top under the heading.
  // Each is taken 56 by 14, a little short of its neighbour. Cell (5, 25) starts at (300, 420).
  auto cell = [&](int col, int row) {
    return gdi::Rect{c.left + 60 * col, c.top + 20 + 16 * row, c.left + 60 * col + 56,
                     c.top + 20 + 16 * row + 14};
  };
  EXPECT_TRUE(
      golden::HasInk(shot, gdi::Rect{c.left, c.top, c.left + 120, c.top + 18}, kFlagInk, 20))
      << "heading";
  // Counted from 0, flag n stands in column n % 10 of row n / 10. Flag 254 falls in column 4 of
  // row 25, so the columns after it and the row below must be empty.
  for (int col = 0; col < 10; ++col)
    EXPECT_TRUE(golden::HasInk(shot, cell(col, 24), kFlagInk, 10)) << col;
  for (int col = 0; col < 5; ++col)
    EXPECT_TRUE(golden::HasInk(shot, cell(col, 25), kFlagInk, 10)) << col;
  for (int col = 5; col < 10; ++col)
    EXPECT_EQ(golden::CountInk(shot, cell(col, 25), kFlagInk), 0) << col;
  EXPECT_EQ(golden::CountInk(shot, cell(0, 26), kFlagInk), 0)
      << "No001 to No255: 25 full rows and five";
  gdi::WritePng(shot, ShotPath("debug_flags_window"));
  // The area left out starts at the window's top left corner and reaches down to the bottom of the
  // client area, so the text, which follows the fonts, is not compared here; the ink checks above
  // look at it.
  EXPECT_TRUE(golden::MatchesGolden(shot, Area(w), "debug_flags_window",
                                    {{0, 0, c.right - c.left + 40, c.bottom - Area(w).top}}));
}

// ---- The event check ------------------------------------------------------------------------

class EventCheckTest : public DebugToolsTest {
 protected:
  // Brings the scenario's event table to a known state: every record is emptied and marked done,
  // then event 0 alone is made ready to fire.
  void SetUp() override {
    DebugToolsTest::SetUp();
    Scenario::Reset();
    // The event records follow the scenario header directly. Just they are zeroed; the header
    // stays as the reset left it.
    std::memset(GetScenarioBlock() + ScenarioHeader::kSize, 0,
                ScenarioEventRecord::kSize * ScenarioEventRecord::kCount);
    for (int e = 0; e < ScenarioEventRecord::kCount; ++e) {
      uint8_t* row = EventRow(e);
      row[ScenarioEventRecord::kNextEvent] = 255;
      // A record marked done keeps out of the run, so what a test sees happen comes from event 0.
      row[ScenarioEventRecord::kDone] = 1;
      for (int p = 0; p < 6; ++p) model::SetU16(row, ScenarioEventRecord::kTechs + 2 * p, 0xFFFF);
    }
    // Event 0: the headquarters taken at hex (3, 4).
    EventRow(0)[ScenarioEventRecord::kDone] = 0;
    EventRow(0)[ScenarioEventRecord::kTrigger] = TRIGGER_HQ_CAPTURED;
    // A hex is packed with x in the low byte and y in the high one: 3 + 256 x 4 = 0x0403.
    model::SetU16(EventRow(0), ScenarioEventRecord::kHex, 0x0403);
  }
  // Points into the live scenario block, so a write through it changes the scenario itself. The
  // number is not checked: it must lie between 0 and kCount - 1.
  static uint8_t* EventRow(int e) {
    return GetScenarioBlock() + ScenarioHeader::kSize +
           static_cast<size_t>(e) * ScenarioEventRecord::kSize;
  }
  static int Count(win::Hwnd d, int list) {
    return static_cast<int>(win::SendDlgItemMessage(d, list, win::CB_GETCOUNT, 0, 0));
  }
  static std::string Text(win::Hwnd d, int id) {
    char text[64] = {};
    win::GetDlgItemText(d, id, text, sizeof text);
    return text;
  }
  // Positions count from 0, and in the trigger list the position is the trigger's number, so a
  // TRIGGER_ constant can be passed as it is.
  static void Pick(win::Hwnd d, int list, int position) {
    win::SendDlgItemMessage(d, list, win::CB_SETCURSEL, static_cast<win::WParam>(position), 0);
  }
};

TEST_F(EventCheckTest, TheDialogOpensTopmostWithItsFirstValues) {
  Then([&] {
    const win::Hwnd d = Dialog("イベントチェック");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(win::GetWindowLong(d, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
    EXPECT_EQ(Text(d, IDC_EVENT_TURN), "0");
    EXPECT_EQ(Text(d, IDC_EVENT_X), "255");
    EXPECT_EQ(Text(d, IDC_EVENT_Y), "255");
    EXPECT_EQ(Text(d, IDC_EVENT_FLAG), "0");
    EXPECT_EQ(Count(d, IDC_EVENT_TRIGGER), 15);
    EXPECT_EQ(Count(d, IDC_EVENT_COUNTRY_A), 6);
    EXPECT_EQ(Count(d, IDC_EVENT_COUNTRY_B), 6);
    EXPECT_EQ(Count(d, IDC_EVENT_CORPS_A), 61);
    EXPECT_EQ(Count(d, IDC_EVENT_CORPS_B), 61);
    for (int list : {IDC_EVENT_TRIGGER, IDC_EVENT_COUNTRY_A, IDC_EVENT_CORPS_A, IDC_EVENT_COUNTRY_B,
                     IDC_EVENT_CORPS_B})
      EXPECT_EQ(win::SendDlgItemMessage(d, list, win::CB_GETCURSEL, 0, 0), 0);
    char last[16] = {};
    // With 61 entries, position 60 is the last one, and its caption carries the same number as its
    // position.
    win::SendDlgItemMessage(d, IDC_EVENT_CORPS_A, win::CB_GETLBTEXT, 60,
                            reinterpret_cast<win::LParam>(last));
    EXPECT_STREQ(last, "軍団長60");
    CheckShot(d, "event_check");
    win::headless::PressKey(win::VK_ESCAPE);  // Escape is no command of this dialog
  });
  // The check needs a step of its own: the Escape pressed at the end of the first one has to pass
  // through the dialog's loop before it can show any effect.
  Then([&] {
    const win::Hwnd d = Dialog("イベントチェック");
    ASSERT_NE(d, nullptr) << "still open after Escape";
    win::SendMessage(d, win::WM_COMMAND, 1, 0);  // 閉じる
  });
  EXPECT_EQ(ShowEventCheckDialog(host_), 1);
  EXPECT_EQ(StepsDone(), 2u);
}

TEST_F(EventCheckTest, RunSetsOrClearsTheTypedFlagAndFiresWithTheTypedHex) {
  CampaignProgress progress;
  // Set beforehand, so that the first run, made with the box unchecked, has something to clear.
  progress.SetFlag(7, 1);
  Then([&] {
    const win::Hwnd d = Dialog("イベントチェック");
    ASSERT_NE(d, nullptr);
    win::SetDlgItemText(d, IDC_EVENT_FLAG, "7");
    Pick(d, IDC_EVENT_TRIGGER, TRIGGER_HQ_CAPTURED);
    // The first run is called directly to read its result, 0 when nothing fired; the second goes
    // through the dialog's button command.
    EXPECT_EQ(RunEventCheck(d), 0)
        << "x and y at 255: the hex 255 + 256 x 255 is no hex of the event";
    EXPECT_EQ(progress.GetFlag(7), 0)
        << "the box unchecked clears the typed flag before the triggers";
    EXPECT_EQ(EventRow(0)[ScenarioEventRecord::kDone], 0);
    win::SetDlgItemText(d, IDC_EVENT_X, "3");
    win::SetDlgItemText(d, IDC_EVENT_Y, "260");  // kept to its low 8 bits: 4
    win::CheckDlgButton(d, IDC_EVENT_FLAG_SET, win::BST_CHECKED);
    win::SendMessage(d, win::WM_COMMAND, IDC_EVENT_RUN, 0);
    EXPECT_EQ(progress.GetFlag(7), 1);
    EXPECT_EQ(EventRow(0)[ScenarioEventRecord::kDone], 1) << "fired at (3, 4)";
    EXPECT_NE(Dialog("イベントチェック"), nullptr) << "the dialog stays open after a run";
    win::SendMessage(d, win::WM_COMMAND, 1, 0);
  });
  ShowEventCheckDialog(host_);
  EXPECT_EQ(StepsDone(), 1u);
}

TEST_F(EventCheckTest, FlagNumber255IsRefusedWithAMessageAndNothingRuns) {
  CampaignProgress progress;
  // The whole progress block is copied, not just the flags, so that a write landing past the last
  // flag, number 254, would show in the comparison at the end.
  const std::vector<uint8_t> before(
      GetCampaignProgressBlock(),
      GetCampaignProgressBlock() + GetGameBlockSize(BLOCK_CAMPAIGN_PROGRESS));
  win::ClearMessageBoxLog();
  Then([&] {
    const win::Hwnd d = Dialog("イベントチェック");
    ASSERT_NE(d, nullptr);
    win::SetDlgItemText(d, IDC_EVENT_FLAG, "511");  // 255 in its low 8 bits
    // Hex and trigger are the ones that fire event 0 in the test above, so the event staying
    // undone shows that the refusal came before the triggers.
    win::SetDlgItemText(d, IDC_EVENT_X, "3");
    win::SetDlgItemText(d, IDC_EVENT_Y, "4");
    Pick(d, IDC_EVENT_TRIGGER, TRIGGER_HQ_CAPTURED);
    win::CheckDlgButton(d, IDC_EVENT_FLAG_SET, win::BST_CHECKED);
    // This call waits until the message is answered, so the next step runs inside the message's
    // loop while this one has not yet returned.
    win::SendMessage(d, win::WM_COMMAND, IDC_EVENT_RUN, 0);
  });
  Then([] {
    ASSERT_NE(ShownBox(), nullptr) << "the message";
    ClickInBox(kMessageButtonX + 20, kMessageButtonY + 10);
  });
  Then([&] {
    EXPECT_EQ(EventRow(0)[ScenarioEventRecord::kDone], 0) << "no trigger ran";
    win::SendMessage(Dialog("イベントチェック"), win::WM_COMMAND, 1, 0);
  });
  ShowEventCheckDialog(host_);
  EXPECT_EQ(StepsDone(), 3u);
  const std::vector<uint8_t> after(
      GetCampaignProgressBlock(),
      GetCampaignProgressBlock() + GetGameBlockSize(BLOCK_CAMPAIGN_PROGRESS));
  EXPECT_EQ(after, before) << "no flag byte and nothing past them was written";
}

// ---- The test menu --------------------------------------------------------------------------

TEST_F(DebugToolsTest, TheTestMenusFirstSubMenuHoldsTheDevelopersCommands) {
  const win::Hmenu menu = win::LoadMenu(nullptr, IDR_TEST_MENU);
  ASSERT_NE(menu, nullptr);
  const win::Hmenu test = win::GetSubMenu(menu, 0);
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(win::GetMenuItemText(menu, 0), "テスト");
  // The -1 at position 3 is what an item that opens a submenu gives for its id; that submenu is
  // looked at below.
  const std::vector<int> ids{42208, 40138, 40081, -1, 42231, 42229};
  ASSERT_EQ(win::GetMenuItemCount(test), static_cast<int>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(win::GetMenuItemID(test, static_cast<int>(i)), ids[i]) << i;
  EXPECT_EQ(win::GetMenuItemText(test, 5), "ｾﾊﾟﾚｰﾀ") << "an item of its own, not a separator";
  EXPECT_EQ(win::GetMenuItemText(test, 3), "思考ﾃｽﾄ");
  const win::Hmenu think = win::GetSubMenu(test, 3);
  ASSERT_EQ(win::GetMenuItemCount(think), 4);
  EXPECT_EQ(win::GetMenuItemID(think, 0), 42167);
  // A separator is known by its state flag, so it is asked for by position and not by id.
  EXPECT_TRUE(win::GetMenuState(think, 1, win::MF_BYPOSITION) & win::MF_SEPARATOR);
  EXPECT_EQ(win::GetMenuItemID(think, 2), 42168);
  EXPECT_EQ(win::GetMenuItemID(think, 3), 42169);
  // Destroying the menu takes its submenus with it, so the two handles got from it are not
  // destroyed separately.
  win::DestroyMenu(menu);
}

}  // namespace debug_tools_test_cases
}  // namespace shell_test
