// The frame's commands inside the exercise: every id with its effect (the stand-ins' records,
// the windows it opens and closes, what it posts) and the frame's answer; the confirmations
// answered with Cancel and with OK; and the frame's own messages (the session's end, the layout,
// the system menu).
#include <gtest/gtest.h>

#include "map/order_context.h"

#include <filesystem>
#include <string>

#include "ai/computer_player.h"
#include "ai/strategy_map_window.h"
#include "ai/strategy_map_window_probe.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/system/system_menu.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "info/arm_details_window.h"
#include "info/arm_details_window_probe.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "map/order_code.h"
#include "map/special_orders.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/scenario.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "platform/win/menu.h"
#include "rules/special_skills.h"
#include "rules/turn_sequence.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/dialog_log.h"
#include "info/info_launchers_probe.h"

namespace flow_test {
namespace frame_commands_test_cases {

class FrameCommandTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
    // The exercise runs, as the title's start leaves it.
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
  }
  win::LResult Command(int id) {
    return win::SendMessage(frame_, win::WM_COMMAND, static_cast<win::WParam>(id), 0);
  }
  // The file dialogs of one kind shown since the log was cleared.
  static int FileDialogsShown(bool save) {
    int n = 0;
    for (const win::FileDialogCall& c : win::FileDialogLog()) n += c.save == save ? 1 : 0;
    return n;
  }
  static bool Visible(win::Hwnd w) { return w != nullptr && win::IsWindowVisible(w); }
};

TEST_F(FrameCommandTest, EachCommandReachesItsScreenAndAnswersAsTheTableSays) {
  SetWeaponExchangeTroop(3);
  // The special orders open over the map; the player closes them with their close button.
  ThenWhen([] {
    win::Hwnd orders = dialog_log::Open(SpecialOrderDialogProc);
    if (orders == nullptr || !win::IsWindowVisible(orders)) return false;
    win::Point p{special_orders::kCloseX + 20, special_orders::kCloseY + 20};
    win::ClientToScreen(orders, &p);
    win::headless::Click(p.x, p.y);
    return true;
  });
  EXPECT_EQ(Command(IDM_SPECIAL_ORDERS), 0);
  EXPECT_TRUE(StepsDone()) << "the special orders came up";
  EXPECT_EQ(dialog_log::Count(SpecialOrderDialogProc), 1);
  // The next-troop search finds nothing to select in the set-up turn.
  EXPECT_EQ(Command(IDM_NEXT_TROOP), 1);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  // The settings: the system menu opens straight in its settings dialog, answered here.
  ThenAnswerSettings(win::VK_RETURN);
  EXPECT_EQ(Command(IDM_SETTINGS), 1);
  EXPECT_TRUE(StepsDone()) << "the settings dialog came up";
  EXPECT_EQ(Command(12345), 0) << "an unknown id does nothing and answers 0";
  EXPECT_EQ(Command(IDM_CARGO_FIRST + 2), 0) << "the map view's own answer";
}

// The developer's strategy map comes and goes on its command once the operation's windows made it.
TEST_F(FrameCommandTest, TheStrategyMapCommandShowsAndHidesTheViewer) {
  win::Hwnd viewer = OpenStrategyMapWindow(frame_);
  ASSERT_NE(viewer, nullptr);
  const bool shown = win::IsWindowVisible(viewer);
  EXPECT_EQ(Command(IDM_AI_STRATEGY_MAP), 0);
  EXPECT_NE(win::IsWindowVisible(viewer), shown);
  Command(IDM_AI_STRATEGY_MAP);
  EXPECT_EQ(win::IsWindowVisible(viewer), shown);
  CloseStrategyMapWindow();
  EXPECT_EQ(GetStrategyMapWindow(), nullptr);
}

TEST_F(FrameCommandTest, TheInformationCommandsToggleTheOperationsWindows) {
  struct Case {
    int id;
    win::Hwnd (*window)();
    win::LResult answer;
  } cases[] = {{IDM_TROOP_INFO, GetTroopWindow, 1}, {IDM_TERRAIN_INFO, GetLandFormWindow, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    win::Hwnd w = c.window();
    ASSERT_NE(w, nullptr);
    const bool before = Visible(w);
    EXPECT_EQ(Command(c.id), c.answer);
    win::headless::RunUntilIdle();
    EXPECT_NE(Visible(w), before);
    EXPECT_EQ(Command(c.id), c.answer);
    EXPECT_EQ(Visible(w), before);
  }
  // The operation window shows on its update for the current country; the weapon exchange
  // opens the arm details of the troop it was given.
  SetWeaponExchangeTroop(3);
  EXPECT_EQ(Command(IDM_OPERATION_INFO), 1);
  EXPECT_EQ(Command(IDM_WEAPON_EXCHANGE), 0);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(Visible(GetStrategyInfoWindow()));
  EXPECT_EQ(arm_details::GetSource(), arm_details::kSourceTroop) << "the arms of a troop";
  EXPECT_EQ(arm_details::GetSubject(), 3);
}

// Commands that open the shell's own screens: each is ended as soon as it is up, and the frame
// answers as its table says.
TEST_F(FrameCommandTest, TheShellsScreensOpenOnTheirCommands) {
  struct ScreenCase {
    int id;
    win::LResult answer;
  };
  for (const ScreenCase& c : {ScreenCase{IDM_ABOUT, 1}, ScreenCase{IDM_EVENT_CHECK, 0},
                              ScreenCase{IDM_DEBUG_FLAGS, 0}, ScreenCase{IDM_REALFIGHT_TEST, 1}}) {
    SCOPED_TRACE(c.id);
    win::Hwnd seen = nullptr;
    win::headless::SetIdleScript([&] {
      win::Hwnd active = win::GetActiveWindow();
      if (seen != nullptr || active == nullptr || active == frame_) return false;
      seen = active;
      win::EndDialog(active, 0);
      return true;
    });
    EXPECT_EQ(Command(c.id), c.answer);
    win::headless::SetIdleScript(nullptr);
    EXPECT_NE(seen, nullptr) << "its modal screen came up";
    EXPECT_FALSE(win::IsWindow(seen));
  }
  // The flag window: made beside the frame, and gone again on the same command.
  EXPECT_EQ(Command(IDM_DATA_INFO), 0);
  win::ClearFileDialogLog();
  win::headless::PlayFileDialog({win::headless::FileDialogAction::Cancel()});
  EXPECT_EQ(Command(IDM_SAVE_AS), 1);
  EXPECT_EQ(FileDialogsShown(true), 1) << "the save dialog, cancelled";
}

TEST_F(FrameCommandTest, WindowCommandsToggleTheirWindows) {
  // The HQ and comment windows: each command turns the window over (they open as their stored
  // placement left them), and the second turns it back.
  for (int id : {IDM_HQ_WINDOW, IDM_ADVICE_WINDOW}) {
    win::Hwnd w = id == IDM_HQ_WINDOW ? GetHqWindow() : GetCommentWindow();
    ASSERT_NE(w, nullptr);
    const bool shown = Visible(w);
    EXPECT_EQ(Command(id), 1);
    EXPECT_NE(Visible(w), shown);
    EXPECT_EQ(Command(id), 1);
    EXPECT_EQ(Visible(w), shown);
  }
  // The lists close instead of opening a second one.
  EXPECT_EQ(Command(IDM_UNIT_LIST), 1);
  win::Hwnd list = GetUnitListWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Command(IDM_UNIT_LIST), 1);
  EXPECT_FALSE(win::IsWindow(list));
  EXPECT_EQ(GetUnitListWindow(), nullptr);
  EXPECT_EQ(Command(IDM_WEAPON_LIST), 1);
  EXPECT_NE(GetWeaponListWindow(), nullptr);
  EXPECT_EQ(Command(IDM_WEAPON_LIST), 1);
  EXPECT_EQ(GetWeaponListWindow(), nullptr);
  // Country information and the situation graph: made and shown, hidden, shown again.
  for (int id : {IDM_COUNTRY_INFO, IDM_SITUATION_GRAPH}) {
    EXPECT_EQ(Command(id), 1);
    win::headless::RunUntilIdle();
    win::Hwnd w = id == IDM_COUNTRY_INFO ? GetCountryInfoWindow() : GetSituationWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Visible(w));
    Command(id);
    EXPECT_FALSE(Visible(w));
    Command(id);
    win::headless::RunUntilIdle();
    EXPECT_TRUE(Visible(w));
  }
  // The technology list shows on its update and hides.
  Command(IDM_TECH_LIST);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(IsTechListWindowVisible());
  Command(IDM_TECH_LIST);
  EXPECT_FALSE(IsTechListWindowVisible());
  // The developer windows go as they came.
  Command(IDM_DEV_TEST_FRAME);
  EXPECT_NE(win::FindWindow("TestFrameWindow", ""), nullptr);
  Command(IDM_DEV_TEST_FRAME);
  EXPECT_EQ(win::FindWindow("TestFrameWindow", ""), nullptr);
}

TEST_F(FrameCommandTest, TheComputerCommandsStartAndStopItsTurnOrOpenTheEnding) {
  EXPECT_EQ(Command(IDM_AI_THINK_START), 0);
  EXPECT_TRUE(IsComputerTurn());
  EXPECT_EQ(Command(IDM_AI_THINK_STOP), 0);
  EXPECT_FALSE(IsComputerTurn()) << "the thinking was cancelled";
  EXPECT_EQ(Command(IDM_AI_THINK_STOP), 0);
  EXPECT_NE(win::FindWindow("EndWindow", ""), nullptr) << "no computer turn: the ending window";
}

TEST_F(FrameCommandTest, EndTurnAsksOnlyAfterTheFirstTurn) {
  // Turn 0: no question; the first turn cannot start before the commanders are placed.
  EXPECT_EQ(Command(IDM_END_TURN), 1);
  EXPECT_EQ(Scenario().GetTurn(), 0);
  EXPECT_TRUE(StepsDone());
  Scenario().SetTurn(3);
  Scenario().SetCurrentCountry(1);
  ThenAnswerFrameBox(win::VK_ESCAPE);
  const int country = GetCurrentCountry();
  EXPECT_EQ(Command(IDM_END_TURN), 1);
  EXPECT_TRUE(StepsDone()) << "the question was asked";
  EXPECT_EQ(GetCurrentCountry(), country) << "Cancel keeps the turn";
  ThenAnswerFrameBox(win::VK_RETURN);
  EXPECT_EQ(Command(IDM_END_TURN), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_NE(GetCurrentCountry(), country) << "OK ends it";
}

TEST_F(FrameCommandTest, AbandonAndNewOperationAskFirst) {
  struct Case {
    int id;
    win::LResult answer_after_ok;
    int title_mode;  // the title shown after OK; -1: a new campaign at once
  };
  for (const Case& c : {Case{IDM_ABANDON_OPERATION, 1, 2}, Case{IDM_NEW_OPERATION, 1, -1}}) {
    SCOPED_TRACE(c.id);
    ThenAnswerFrameBox(win::VK_ESCAPE);
    EXPECT_EQ(Command(c.id), 0);
    EXPECT_NE(GetMapViewWindow(), nullptr) << "Cancel keeps the operation";
    if (c.title_mode >= 0) QueueTitleAnswer(IDM_TITLE_EXIT);
    ThenAnswerFrameBox(win::VK_RETURN);
    if (c.title_mode >= 0) {
      EXPECT_EQ(Command(c.id), c.answer_after_ok);
      ASSERT_FALSE(campaign_player::TitleModes().empty());
      EXPECT_EQ(campaign_player::TitleModes().back(), c.title_mode);
      EXPECT_EQ(PeekFrameWindow(), nullptr) << "the title's exit closed the frame";
      return;  // the frame is gone: the next case needs a new one
    }
    EXPECT_EQ(Command(c.id), c.answer_after_ok);
    EXPECT_TRUE(campaign_player::TitleModes().empty()) << "a new campaign starts at once";
    EXPECT_EQ(GetMapViewWindow(), nullptr);
    win::headless::RunUntilIdle();  // the exercise starts from BkWindow
    EXPECT_NE(GetMapViewWindow(), nullptr);
  }
}

TEST_F(FrameCommandTest, SaveWritesUnderTheRememberedNameAfterTheQuestion) {
  // Without a name: the save dialog, as "save as".
  win::ClearFileDialogLog();
  win::headless::PlayFileDialog({win::headless::FileDialogAction::Cancel()});
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(FileDialogsShown(true), 1);
  // With one: the overwrite question, then the file.
  SetSavePath("first.vkg");
  ThenAnswerFrameBox(win::VK_ESCAPE);
  EXPECT_EQ(Command(IDM_SAVE), 0) << "No ends here";
  EXPECT_FALSE(std::filesystem::exists(InSet("GData/first.vkg")));
  ThenAnswerFrameBox(win::VK_RETURN);
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_TRUE(std::filesystem::exists(InSet("GData/first.vkg")));
  EXPECT_TRUE(StepsDone());
}

TEST_F(FrameCommandTest, TheMapCommandsGoToTheMapView) {
  EXPECT_EQ(Command(IDM_MAP_SIZE), 1);
  EXPECT_EQ(Command(IDM_HEX_LINES), 0);
  EXPECT_EQ(Command(IDM_SIMPLE_HEX), 0);
  EXPECT_EQ(Command(IDM_BACK_TO_HQ), 1);
  EXPECT_EQ(Command(IDM_VICTORY_CONDITIONS), 1);
  EXPECT_EQ(Command(IDM_MANUAL), 1);
  ThenAnswerFrameBox(win::VK_ESCAPE);  // the launcher, closed
  EXPECT_EQ(Command(IDM_DEV_LIST_LAUNCHER), 1);
  win::ClearFileDialogLog();
  win::headless::PlayFileDialog({win::headless::FileDialogAction::Cancel()});
  EXPECT_EQ(Command(IDM_LOAD_RECORD), 1) << "the load dialog, cancelled";
  EXPECT_EQ(FileDialogsShown(false), 1);
  EXPECT_NE(GetMapViewWindow(), nullptr);
}

TEST_F(FrameCommandTest, TheSessionsEndAsksAndEndsWithoutWritingTheSettings) {
  ThenAnswerFrameBox(win::VK_ESCAPE);
  EXPECT_EQ(win::SendMessage(frame_, win::WM_QUERYENDSESSION, 0, 0), 0);
  EXPECT_TRUE(win::IsWindow(frame_));
  ThenAnswerFrameBox(win::VK_RETURN);
  EXPECT_EQ(win::SendMessage(frame_, win::WM_QUERYENDSESSION, 0, 0), 1)
      << "OK lets the session end";
  EXPECT_FALSE(win::IsWindow(frame_));
  EXPECT_FALSE(std::filesystem::exists(InSet("VKTZ2.INI")));
}

TEST_F(FrameCommandTest, TheClientStartsBelowTheBarAndTheFrameCannotMove) {
  win::Rect client;
  win::GetWindowRect(GetMdiClient(), &client);
  win::Rect bar;
  win::GetWindowRect(GetMenuBarWindow(), &bar);
  EXPECT_EQ(bar.Height(), 24);
  EXPECT_EQ(client.top, bar.bottom);
  win::ShowWindow(GetMenuBarWindow(), win::SW_HIDE);
  win::Rect rc;
  win::GetClientRect(frame_, &rc);
  win::SendMessage(frame_, win::WM_SIZE, 0,
                   static_cast<win::LParam>(rc.Width() | (rc.Height() << 16)));
  win::Rect moved;
  win::GetWindowRect(GetMdiClient(), &moved);
  EXPECT_EQ(moved.top, bar.top) << "without the bar the client starts at the top edge";
  win::SendMessage(frame_, win::WM_INITMENU, 0, 0);
  win::Hmenu system = win::GetSystemMenu(frame_, false);
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(win::GetMenuState(system, static_cast<unsigned>(win::SC_MOVE), win::MF_BYCOMMAND) &
              win::MF_GRAYED);
  EXPECT_TRUE(win::GetMenuState(system, static_cast<unsigned>(win::SC_RESTORE), win::MF_BYCOMMAND) &
              win::MF_GRAYED);
}

}  // namespace frame_commands_test_cases
}  // namespace flow_test
