#include "shell/frame_window.h"

#include <cstdio>
#include <string>

#include "ai/computer_player.h"
#include "ai/strategy_map_window.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/title/title_screen.h"
#include "core/app_instance.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "info/game_message.h"
#include "info/info_windows.h"
#include "map/hq_thumbnail.h"
#include "map/map_menus.h"
#include "map/order_context.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "media/wave_player.h"
#include "model/data_file.h"
#include "model/data_file_io.h"
#include "model/game_image.h"
#include "platform/os/path.h"
#include "platform/win/mdi.h"
#include "platform/win/message_box.h"
#include "platform/win/menu.h"
#include "platform/win/system_boxes.h"
#include "platform/win/win.h"
#include "rules/campaign_events.h"
#include "rules/victory.h"
#include "shell/debug_tools.h"
#include "shell/frame_commands.h"
#include "shell/frame_menu_bar.h"
#include "shell/frame_state.h"
#include "shell/game_flow.h"
#include "shell/screen_presentation.h"
#include "shell/wallpaper.h"
#include "shell/window_classes.h"
#include "ui/confirmation_box.h"
#include "ui/tooltip.h"

namespace {

constexpr int kMdiClientId = 6000;
constexpr int kFirstMdiChildId = 6100;
constexpr int kTestMenu = 140;
constexpr int kMenuBarHeight = 24;
constexpr int kCommentPlacement = 18;
constexpr int kMapViewPlacement = 31;
constexpr int kHqPlacement = 28;

FrameState* StateOf(win::Hwnd frame) {
  return frame ? reinterpret_cast<FrameState*>(win::GetWindowLong(frame, win::GWL_USERDATA))
               : nullptr;
}

void LoadPalette(win::Hwnd hwnd) {
  char path[kPathBytes];
  LoadGamePalette(hwnd, MakeProgramPath("palette.mbm", path));
}

// The question before the game ends (the close box and a shutdown of the session).
int AskToEnd(win::Hwnd hwnd) {
  return AskInConfirmationBox(hwnd, "ゲームを終了します。", "よろしいですか？", "  ");
}

// What the model tells the user about a file it could not read or write: a warning box over the
// owner, titled with the program's name.
void ShowFileMessage(win::Hwnd owner, const char* message) {
  win::MessageBox(owner, message, GetProgramTitle(), win::MB_OK | win::MB_ICONEXCLAMATION);
}

win::LResult OnCreate(win::Hwnd hwnd, FrameState* state) {
  InstallShellCalls();
  InstallFileMessages();
  InstallScreenPresentation();
  InitDirectSound(hwnd);
  ForgetMapInfoWindows();
  SetFrameWindow(hwnd);
  state->test_window = nullptr;
  state->debug_info_window = nullptr;
  LoadPalette(hwnd);
  win::InitCommonControls();
  win::ClientCreateStruct ccs;
  ccs.hWindowMenu = nullptr;
  ccs.idFirstChild = kFirstMdiChildId;
  win::Hwnd client = win::CreateWindowEx(0, "MDICLIENT", "",
                                         win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS |
                                             win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES,
                                         0, 0, 0, 0, hwnd, kMdiClientId, nullptr, &ccs);
  if (client == nullptr) return -1;
  SetMdiClient(client);
  SetWallpaperNumber(0);
  Options options;
  if (options.GetWallPaper()) {
    SetWallpaperNumber(options.GetPaperNum());
    LoadWallpaper(0);
  }
  win::SetWindowLong(client, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&MdiClientProc));
  SetToolTipWindow(CreateToolTipWindow(hwnd));
  // Without a MIDI device music stays off for this run (InitMusic sees to it); the player's
  // Bgm option is kept as it was, so the next run with a device plays again.
  InitMusic();
  MciStartup();
  state->test_menu = win::LoadMenu(GetAppInstance(), kTestMenu);
  state->test_sub_menu = state->test_menu ? win::GetSubMenu(state->test_menu, 0) : nullptr;
  if (!StartNewGame(hwnd)) return -1;
  SetAutoDeploying(0);
  SetMenuBarWindow(CreateFrameMenuWindow(hwnd));
  return 0;
}

void OnSize(win::LParam lp) {
  const int w = win::LoWord(static_cast<uintptr_t>(lp));
  const int h = win::HiWord(static_cast<uintptr_t>(lp));
  int top = 0;
  if (win::Hwnd bar = GetMenuBarWindow()) {
    win::MoveWindow(bar, 0, 0, w, kMenuBarHeight, true);
    if (win::IsWindowVisible(bar)) {
      win::Rect rc;
      win::GetClientRect(bar, &rc);
      top = rc.Height();
    }
  }
  if (win::Hwnd client = GetMdiClient()) win::MoveWindow(client, 0, top, w, h - top, true);
}

// The frame can neither be moved nor restored: both items of its system menu are greyed.
void OnInitMenu(win::Hwnd hwnd) {
  if (win::Hmenu menu = win::GetSystemMenu(hwnd, false)) {
    win::ModifyMenu(menu, static_cast<unsigned>(win::SC_MOVE), win::MF_BYCOMMAND | win::MF_GRAYED,
                    win::SC_MOVE, "移動(&M)");
    win::ModifyMenu(menu, static_cast<unsigned>(win::SC_RESTORE),
                    win::MF_BYCOMMAND | win::MF_GRAYED, win::SC_RESTORE, "元のｻｲｽﾞに戻す(&R)");
  }
  RefreshFrameMenuBar();
}

// The operation ended (posted by the turn sequence and the order executor).
win::LResult OnOperationEnded(win::Hwnd hwnd) {
  SetComputerTurn(0);
  if (!PlayerHasWon()) {
    ShowGameMessage(hwnd, -1, "作戦失敗しました。");
    if (GetDataFileKind() != 0) CloseOperation(hwnd);
    RunTitleFlow(hwnd, 1, 0);
    if (win::IsWindow(hwnd)) PostFrameRefresh();
    return 1;
  }
  TeardownOperationWindows();
  if (GetBkWindow() == nullptr) SetBkWindow(CreateBkWindow(hwnd));
  win::ShowWindow(GetBkWindow(), win::SW_SHOW);
  StopMusic();
  ShowClearReport(GetBkWindow());
  if (StartNextOperation(hwnd) != 0) return 0;
  // The campaign is over: the ending.
  if (GetBkWindow() == nullptr) SetBkWindow(CreateBkWindow(hwnd));
  win::ShowWindow(GetBkWindow(), win::SW_SHOW);
  LoadEndingEvents(hwnd);
  RunEndingEvents(GetBkWindow());
  CreateEndWindow(GetBkWindow());
  CloseOperation(hwnd);
  GameImage().UpdateAdvisorCorps(0);
  return 0;
}

win::LResult OnGameFlow(win::Hwnd hwnd, win::WParam code, win::LParam lp) {
  switch (code) {
    case GAME_FLOW_OPERATION_ENDED:
      return OnOperationEnded(hwnd);
    case GAME_FLOW_OPEN_MUSIC:
      return OpenMusicTrack(hwnd, static_cast<int>(lp));
    case GAME_FLOW_PLAY_MUSIC:
      PlayMusic(hwnd);
      return 0;
    case GAME_FLOW_IS_MUSIC_PLAYING:
      return IsMusicPlaying();
    case GAME_FLOW_RUN_TITLE:
      RunTitleFlow(hwnd, static_cast<int>(lp), 0);
      if (win::IsWindow(hwnd)) PostFrameRefresh();  // the title's exit closed the frame
      return 0;
    default:
      return 0;
  }
}

// The settings file could not be written at the close: the player's changed settings are lost,
// and the player is told so once, whichever write failed. The box holds every window of the game
// as the disk's error box does.
void TellSettingsNotWritten() {
  char path[kPathBytes];
  std::string text = "設定ファイルを書き込めないため、変更した設定は保存されませんでした。\n";
  text += os::PathForDisplay(MakeSettingsPath("VKTZ2.INI", path));
  win::MessageBox(win::GetDesktopWindow(), text, GetProgramTitle(),
                  win::MB_OK | win::MB_ICONEXCLAMATION);
}

// The close's last steps: the background and the menu bar, then the frame itself.
void DestroyFrameWindows(win::Hwnd hwnd) {
  if (win::Hwnd bk = GetBkWindow()) win::DestroyWindow(bk);
  SetBkWindow(nullptr);
  if (win::Hwnd bar = GetMenuBarWindow()) win::DestroyWindow(bar);
  SetMenuBarWindow(nullptr);
  win::DestroyWindow(hwnd);
}

win::LResult OnClose(win::Hwnd hwnd, FrameState* state, win::WParam forced) {
  // A close that comes while the close's own box is up (the game ended from outside meanwhile)
  // ends the game at once: the windows go, and the box ends with them.
  if (state->telling_settings_not_written) {
    DestroyFrameWindows(hwnd);
    return 0;
  }
  // The question waits while a box of the disk holds every window: asked now it would open
  // behind that box and take the key meant for it. It comes once the box is answered.
  if (forced == 0 && win::DesktopBoxUp()) {
    win::PostOnceDesktopBoxesAnswered(hwnd, win::WM_CLOSE, 0, 0);
    return 0;
  }
  if (forced == 0 && !AskToEnd(hwnd)) return 0;
  // A save whose box is still up holds its temporary file: it is given up before the close
  // writes the settings, which then find the disk's room, and the old save stays as it was.
  ReleasePendingWrite();
  if (state->test_menu != nullptr) {
    win::DestroyMenu(state->test_menu);
    state->test_menu = nullptr;
    state->test_sub_menu = nullptr;
  }
  DestroyMapMenus();
  const bool written = TeardownOperationWindows();
  if (win::Hwnd tip = GetToolTipWindow()) win::DestroyWindow(tip);
  SetToolTipWindow(nullptr);
  // Written again: the information windows have stored their placements in the teardown.
  const bool written_again = SaveSettings() == 1;
  if (!written || !written_again) {
    state->telling_settings_not_written = true;
    TellSettingsNotWritten();
    state->telling_settings_not_written = false;
    if (!win::IsWindow(hwnd)) return 0;
  }
  DestroyFrameWindows(hwnd);
  return 0;
}

// The session ends: the same question; on OK the game closes without writing the settings.
win::LResult OnQueryEndSession(win::Hwnd hwnd) {
  if (win::DesktopBoxUp()) {
    win::PostOnceDesktopBoxesAnswered(hwnd, win::WM_QUERYENDSESSION, 0, 0);
    return 0;
  }
  if (!AskToEnd(hwnd)) return 0;
  ReleasePendingWrite();
  CloseOperation(hwnd);
  win::DestroyWindow(hwnd);
  return 1;
}

void OnDestroy(win::Hwnd hwnd, FrameState* state) {
  if (state != nullptr && state->debug_info_window != nullptr &&
      win::IsWindow(state->debug_info_window))
    DestroyMdiChild(state->debug_info_window);
  char help[kPathBytes];
  win::WinHelp(hwnd, MakeProgramPath("tz2.hlp", help), win::HELP_QUIT, 0);
  FreeHqThumbnail();
  CloseMusic();
  ShutdownDirectSound();
  DeleteTitlePalette();
  DeleteGamePalette();
  // The frame's children go with it.
  SetMenuBarWindow(nullptr);
  SetToolTipWindow(nullptr);
  SetMdiClient(nullptr);
  SetFrameWindow(nullptr);
  win::PostQuitMessage(0);
}

}  // namespace

void InstallFileMessages() { SetFileMessageShow(ShowFileMessage); }

win::Hmenu GetTestSubMenu() {
  FrameState* state = StateOf(PeekFrameWindow());
  return state ? state->test_sub_menu : nullptr;
}

void PostFrameRefresh() {
  if (win::Hwnd client = GetMdiClient()) win::PostMessage(client, UM_RELOAD_WALLPAPER, 0, 0);
  if (win::Hwnd hq = GetHqWindow()) win::PostMessage(hq, UM_HQ_UPDATE, 3, 0);
}

bool TeardownOperationWindows() {
  CancelOrder();
  if (win::Hwnd comment = GetCommentWindow()) SaveWindowPlacement(comment, kCommentPlacement);
  if (win::Hwnd view = GetMapViewWindow()) SaveWindowPlacement(view, kMapViewPlacement);
  if (win::Hwnd hq = GetHqWindow()) SaveWindowPlacement(hq, kHqPlacement);
  const bool written = SaveSettings() == 1;
  DestroyMdiChild(GetUnitListWindow());
  DestroyMdiChild(GetWeaponListWindow());
  DestroyMdiChild(GetMapViewWindow());
  DestroyMdiChild(GetHqWindow());
  DestroyMdiChild(GetCommentWindow());
  DestroyMapInfoWindows();
  CloseStrategyMapWindow();
  SetMapViewWindow(nullptr);
  SetHqWindow(nullptr);
  SetCommentWindow(nullptr);
  SetComputerTurn(0);
  CancelOrder();
  CancelOrder();
  return written;
}

win::LResult Zel2MainFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<FrameState> state(hwnd, msg, lp);
  switch (msg) {
    case win::WM_CREATE:
      return state ? OnCreate(hwnd, state.get()) : -1;
    case win::WM_SIZE:
      OnSize(lp);
      return 0;
    case win::WM_INITMENU:
      OnInitMenu(hwnd);
      return 0;
    case win::WM_QUERYNEWPALETTE:
      LoadPalette(hwnd);
      return 0;
    case win::WM_PALETTECHANGED:
      if (reinterpret_cast<win::Hwnd>(wp) != hwnd) LoadPalette(hwnd);
      return 0;
    case win::MM_MCINOTIFY:
      OnMusicNotify(hwnd, static_cast<uint32_t>(wp));
      return 0;
    case UM_GAME_FLOW:
      return OnGameFlow(hwnd, wp, lp);
    case win::WM_COMMAND:
      return state ? RunFrameCommand(hwnd, state.get(), wp, lp) : 0;
    case win::WM_CLOSE:
      return state ? OnClose(hwnd, state.get(), wp) : 0;
    case win::WM_QUERYENDSESSION:
      return OnQueryEndSession(hwnd);
    case win::WM_DESTROY:
      OnDestroy(hwnd, state.get());
      return 0;
    default:
      break;
  }
  return win::DefFrameProc(hwnd, GetMdiClient(), msg, wp, lp);
}
