/*
 * Carries out the frame window's menu commands. RunFrameCommand first hands the cargo range to the
 * map view, then picks a case by id; short commands are done in place and longer ones go to the
 * helpers above it. Windows are found through their getters, except the test frame and the debug
 * information window, whose handles are kept in FrameState and checked before use. Abandoning an
 * operation or starting a new one closes a loaded one before entering the title flow, and
 * afterwards tests that the frame still exists.
 */
#include "shell/frame_commands.h"

#include <cstdio>

#include "ai/computer_player.h"
#include "ai/strategy_map_window.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/system/save_load_dialogs.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/info_launchers.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "info/list_windows.h"
#include "map/hex_geometry.h"
#include "map/order_code.h"
#include "map/order_selection.h"
#include "map/special_orders.h"
#include "map/view_commands.h"
#include "media/game_music.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "realfight/realfight_test_dialog.h"
#include "rules/reaction_notice.h"
#include "rules/special_skills.h"
#include "rules/turn_sequence.h"
#include "rules/victory_texts.h"
#include "shell/about_box.h"
#include "shell/debug_tools.h"
#include "shell/frame_state.h"
#include "shell/frame_window.h"
#include "shell/game_flow.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"

namespace {

constexpr int kListLauncherTemplate = 155;

// A window of the operation that hides when visible and otherwise shows with sound effect 49.
void ToggleShown(win::Hwnd window) {
  if (window == nullptr) return;
  if (win::IsWindowVisible(window)) {
    win::ShowWindow(window, win::SW_HIDE);
    return;
  }
  // Showing makes the sound; hiding is silent.
  PlaySoundEffect(49);
  win::ShowWindow(window, win::SW_SHOW);
}

// The country information and situation windows: made when missing, hidden when visible,
// otherwise asked to show themselves.
void ToggleUpdatedWindow(win::Hwnd window, int (*show)(win::Hwnd), win::Msg update) {
  if (window == nullptr || !win::IsWindow(window)) {
    // A null or dead handle takes this way, so a window that was destroyed is made again.
    show(GetMdiClient());
  } else if (win::IsWindowVisible(window)) {
    win::ShowWindow(window, win::SW_HIDE);
  } else {
    win::PostMessage(window, update, 0, 0);
  }
}

// A list window closes when open, else opens.
void ToggleList(win::Hwnd list, int (*open)(win::Hinstance)) {
  // Closing destroys the list, so the next opening builds a new one.
  if (list != nullptr)
    DestroyMdiChild(list);
  else
    open(GetAppInstance());
}

// A new campaign from the title's start at once, over whatever game was loaded.
void NewGame(win::Hwnd frame) {
  // Kind 0 skips the close, which has to come before the title flow starts the next game.
  if (GetDataFileKind() != 0) CloseOperation(frame);
  RunTitleFlow(frame, 255, IDM_TITLE_START);
  // The frame may be gone when the title flow returns, so it is tested before the refresh is
  // posted.
  if (win::IsWindow(frame)) PostFrameRefresh();
}

win::LResult Settings(win::Hwnd frame) {
  // Stopped before the menu opens and restarted once it has returned.
  StopMusic();
  ShowSystemMenu(frame, SYSTEM_MENU_SETTINGS);
  PostFrameRefresh();
  RestartCountryMusic(frame);
  GameImage image;
  // The game image's army name is copied to country 1, but not at chapter 0, and not when empty,
  // which would leave the country without a name. The map is redrawn after this, so it can show
  // the result.
  if (CampaignProgress().GetChapter() != 0 && image.GetArmyName()[0] != '\0') {
    Country player;
    player.Attach(1);
    player.SetName(image.GetArmyName());
  }
  RedrawMapView();
  return 1;
}

win::LResult Save(win::Hwnd frame) {
  // Without a path there is no file to overwrite, so the save menu opens instead.
  if (GetSavePath()[0] == '\0') {
    ShowSystemMenu(frame, SYSTEM_MENU_SAVE);
    return 1;
  }
  // Taken before the question, so it happens even when the overwrite is then refused.
  GameImage().SaveBackup();
  if (!ConfirmOverwriteSave(0)) return 0;
  if (!OverwriteSave()) ShowMessageBox(frame, "上書き保存を失敗しました。");
  return 1;
}

win::LResult LoadRecord(win::Hwnd frame) {
  // The title flow follows when the menu answers other than 0 and the mode is 1; otherwise control
  // goes straight to the activation below.
  if (ShowSystemMenu(frame, SYSTEM_MENU_LOAD) != 0 && CampaignProgress().GetMode() == 1) {
    SetReactionNoticeFlag(1);
    ResetStrengthenState();
    RunTitleFlow(frame, 255, static_cast<int>(UM_BK_TOP_MENU));
  }
  if (win::IsWindow(frame)) win::SetActiveWindow(frame);
  return 1;
}

}  // namespace

int AskInConfirmationBox(win::Hwnd frame, const char* line1, const char* line2, const char* line3) {
  return AskConfirmation(frame, line1, line2, line3);
}

win::LResult RunFrameCommand(win::Hwnd frame, FrameState* state, win::WParam wp, win::LParam lp) {
  const int id = win::LoWord(wp);
  // Checked before the switch because a whole range of ids goes unchanged to the map view; without
  // a view the answer is 0.
  if (id >= IDM_CARGO_FIRST && id <= IDM_CARGO_LAST) {
    win::Hwnd view = GetMapViewWindow();
    return view ? win::SendMessage(view, win::WM_COMMAND, wp, lp) : 0;
  }
  switch (id) {
    case IDM_LOAD_RECORD:
      return LoadRecord(frame);
    case IDM_ABANDON_OPERATION:
      if (!AskInConfirmationBox(frame, "現在の作戦行動を放棄します", "よろしいですか？", "  "))
        return 0;
      if (GetDataFileKind() != 0) CloseOperation(frame);
      StopMusic();
      RunTitleFlow(frame, 2, 0);
      if (win::IsWindow(frame)) PostFrameRefresh();
      return 1;
    case IDM_END_TURN:
      // Turn 0 skips the question and ends at once. A refusal answers 1 here, where the other
      // questions answer 0.
      if (Scenario().GetTurn() != 0 &&
          !AskInConfirmationBox(frame, "ターンを更新します。よろし", "いですか？", "  "))
        return 1;
      EndTurn();
      return 1;
    case IDM_DEV_TEST_FRAME:
      // A remembered handle may belong to a window closed by other means; IsWindow sends that case
      // to the branch that creates a new one.
      if (state->test_window != nullptr && win::IsWindow(state->test_window)) {
        win::DestroyWindow(state->test_window);
        state->test_window = nullptr;
      } else {
        state->test_window = CreateTestFrameWindow(frame);
      }
      return 0;
    case IDM_HQ_WINDOW:
      ToggleShown(GetHqWindow());
      return 1;
    case IDM_SAVE_AS:
      ShowSystemMenu(frame, SYSTEM_MENU_SAVE);
      return 1;
    case IDM_SAVE:
      return Save(frame);
    case IDM_SETTINGS:
      return Settings(frame);
    case IDM_NEXT_TROOP:
      SelectNextIdleTroop();
      return 1;
    case IDM_BACK_TO_HQ:
      ScrollToPlayerHq(1);
      return 1;
    case IDM_MAP_SIZE:
      // Switches between two sizes: 32 becomes 16, and whatever else is set becomes 32.
      if (win::Hwnd view = GetMapViewWindow())
        win::PostMessage(view, UM_VIEW_COMMAND, VIEWCMD_SET_HEX_SIZE, GetHexSize() == 32 ? 16 : 32);
      return 1;
    case IDM_UNIT_LIST:
      ToggleList(GetUnitListWindow(), OpenUnitListWindow);
      return 1;
    case IDM_WEAPON_LIST:
      ToggleList(GetWeaponListWindow(), OpenWeaponListWindow);
      return 1;
    case IDM_COUNTRY_INFO:
      ToggleUpdatedWindow(GetCountryInfoWindow(), ShowCountryInfo, UM_COUNTRY_INFO_UPDATE);
      return 1;
    case IDM_SITUATION_GRAPH:
      ToggleUpdatedWindow(GetSituationWindow(), ShowSituationWindow, UM_SITUATION_UPDATE);
      return 1;
    case IDM_TECH_LIST:
      ToggleTechListWindow();
      return 1;
    case IDM_MANUAL: {
      char help[kPathBytes];
      win::WinHelp(frame, MakeProgramPath("tz2.hlp", help), win::HELP_FORCEFILE, 0);
      return 1;
    }
    case IDM_ABOUT:
      ShowAboutBox(frame);
      return 1;
    case IDM_TROOP_INFO:
      ToggleTroopWindow();
      return 1;
    case IDM_ADVICE_WINDOW:
      ToggleShown(GetCommentWindow());
      return 1;
    case IDM_TERRAIN_INFO:
      ToggleLandFormWindow();
      return 1;
    case IDM_OPERATION_INFO:
      ToggleStrategyInfo(GetMdiClient(), 0);
      return 1;
    case IDM_REALFIGHT_TEST:
      RunRealFightTestDialog(frame);
      return 1;
    case IDM_DEV_LIST_LAUNCHER:
      win::DialogBoxParam(GetAppInstance(), kListLauncherTemplate, frame, ListLauncherDialogProc,
                          0);
      return 1;
    case IDM_WEAPON_EXCHANGE:
      // 0xFFFF stands for no troop, and then nothing opens.
      if (GetWeaponExchangeTroop() != 0xFFFF)
        ShowArmDetails(GetMapViewWindow(), 0, static_cast<int>(GetWeaponExchangeTroop()));
      return 0;
    case IDM_EVENT_CHECK:
      ShowEventCheckDialog(frame);
      return 0;
    case IDM_AI_STRATEGY_MAP:
      ToggleStrategyMapWindow();
      return 0;
    case IDM_AI_THINK_START:
      SetComputerTurn(1);
      return 0;
    case IDM_AI_THINK_STOP:
      // The turn flag is cleared before the thinking is cancelled. Outside a computer turn the
      // same command opens the end window instead.
      if (IsComputerTurn()) {
        SetComputerTurn(0);
        CancelComputerThinking();
      } else {
        CreateEndWindow(frame);
      }
      return 0;
    case IDM_DEBUG_FLAGS:
      ShowDebugSettingsDialog(frame);
      return 0;
    case IDM_NEW_GAME:
      NewGame(frame);
      return 1;
    case IDM_HEX_LINES:
      // Sent, unlike the hex size above, so the view has handled it when this returns.
      if (win::Hwnd view = GetMapViewWindow())
        win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_TOGGLE_HEX_LINES, 0);
      return 0;
    case IDM_SIMPLE_HEX:
      if (win::Hwnd view = GetMapViewWindow())
        win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_TOGGLE_SIMPLE_HEX, 0);
      return 0;
    case IDM_VICTORY_CONDITIONS:
      ShowVictoryConditions();
      return 1;
    case IDM_NEW_OPERATION:
      // Same start as IDM_NEW_GAME, with a question first.
      if (!AskInConfirmationBox(frame, "新規に作戦を開始します。  ", "よろしいですか？", "  "))
        return 0;
      NewGame(frame);
      return 1;
    case IDM_SPECIAL_ORDERS:
      ShowSpecialOrders(GetMapViewWindow(), 255, 1);
      return 0;
    case IDM_DATA_INFO:
      if (state->debug_info_window != nullptr && win::IsWindow(state->debug_info_window)) {
        // An MDI child goes through DestroyMdiChild, where the test frame above is destroyed
        // directly; clearing the handle makes the next command create it again.
        DestroyMdiChild(state->debug_info_window);
        state->debug_info_window = nullptr;
      } else {
        state->debug_info_window = CreateDebugInfoWindow(frame);
      }
      return 0;
    default:
      return 0;
  }
}
