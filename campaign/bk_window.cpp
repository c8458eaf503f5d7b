#include "campaign/bk_window.h"

#include "ai/computer_player.h"
#include "campaign/sortie_commanders.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "map/hq_thumbnail.h"
#include "map/reaction_notice.h"
#include "media/game_music.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace {

struct BkState {
  explicit BkState(const win::CreateStruct&) {}
  bool operation_started = false;
  bool close_allowed = false;
};

BkState* StateOf(win::Hwnd hwnd) {
  return hwnd ? reinterpret_cast<BkState*>(win::GetWindowLong(hwnd, win::GWL_USERDATA)) : nullptr;
}

// The operation has been set up: the window closes and hands the game to the frame.
void CloseOverOperation(win::Hwnd hwnd, BkState* state) {
  state->operation_started = true;
  state->close_allowed = true;
  win::SendMessage(hwnd, win::WM_LBUTTONDOWN, 0, 0);
}

// The first stage of the current chapter that has no result yet (chapter c holds the codes
// c·100 + 1 upwards; the exercise is code 0); 0xFFFF when every one has.
int FirstOpenStageOfChapter() {
  CampaignProgress progress;
  const int chapter = progress.GetChapter();
  for (int k = chapter == 0 ? 0 : 1; k <= 6; ++k) {
    const int stage = StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + k));
    if (stage == 0xFFFF) continue;
    progress.SelectEntry(stage);
    if (progress.GetEntryResult() == 0) return stage;
  }
  return 0xFFFF;
}

// Stand-in for the headquarters screens: the sortie is the first three corps of the player's
// army, and the chapter's first stage not cleared yet starts at once.
void StartFirstOpenStage(win::Hwnd hwnd, BkState* state) {
  const int stage = FirstOpenStageOfChapter();
  RecordStandInCall("BkStartStage", stage);
  if (stage == 0xFFFF) return;
  int slot = 0;
  Corps corps;
  for (int c = 0; c < 60 && slot < 3; ++c) {
    corps.Attach(c);
    if (corps.GetState() == CORPS_USER) SetSortieCommander(slot++, c);
  }
  while (slot < 3) SetSortieCommander(slot++, 255);
  CampaignProgress().SetMode(2);
  GetShellCalls().StartOperationFromStage(stage);
  CloseOverOperation(hwnd, state);
}

// The exercise of a new campaign: its sortie is the exercise map's own corps of country 1.
void StartExercise(win::Hwnd hwnd, BkState* state) {
  StopMusic();
  SetComputerTurn(0);
  Country player;
  player.Attach(1);
  for (int slot = 0; slot < 3; ++slot) SetSortieCommander(slot, player.GetCorpsSlot(slot));
  CampaignProgress().SetMode(2);
  GameImage().UpdateAdvisorCorps(0);
  GetShellCalls().StartOperationFromStage(0);
  CloseOverOperation(hwnd, state);
}

}  // namespace

// Stand-in until the campaign screens land: the window, its closing press and the three stage
// messages that start an operation; the screens themselves are not shown.
win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<BkState> state(hwnd, msg, lp);
  switch (msg) {
    case win::WM_CREATE: {
      const win::Size desktop = win::GetDesktopSize();
      win::MoveWindow(hwnd, 0, 0, desktop.cx, desktop.cy, false);
      return 0;
    }
    case win::WM_DESTROY:
      if (GetBkWindow() == hwnd) SetBkWindow(nullptr);
      return 0;
    case win::WM_LBUTTONDOWN: {
      if (!state || !state->close_allowed) return 0;
      const bool started = state->operation_started;
      state->close_allowed = false;
      win::DestroyWindow(hwnd);  // the state goes with the window
      FreeHqThumbnail();
      if (started) {
        GetShellCalls().RefreshFrameMenuBar();
        if (win::Hwnd frame = PeekFrameWindow()) win::PostMessage(frame, win::WM_COMMAND, IDM_END_TURN, 0);
        SetReactionNoticeFlag(1);
      }
      return 0;
    }
    case UM_BK_EXERCISE:
      RecordStandInCall("BkWindow", static_cast<int>(msg));
      if (state) StartExercise(hwnd, state.get());
      return 0;
    case UM_BK_TOP_MENU:
    case UM_BK_FINAL_MAPS:
      RecordStandInCall("BkWindow", static_cast<int>(msg));
      if (state) StartFirstOpenStage(hwnd, state.get());
      return 0;
    case UM_BK_ANIMATE:
      return 0;
    default:
      break;
  }
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

void AllowBkWindowClose(int /*unused*/) {
  if (BkState* state = StateOf(GetBkWindow())) state->close_allowed = true;
  RecordStandInCall("AllowBkWindowClose");
}
