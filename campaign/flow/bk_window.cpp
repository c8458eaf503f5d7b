/*
 * Drives the campaign between operations as a stage machine run by window messages. A stage
 * message stores its stage in g_flow and posts UM_NEXT_STEP, on which RunStage opens that stage's
 * screen and usually posts the message of the stage to follow, so the stages succeed each other
 * through the queue instead of nesting. The exercise and the final maps have messages of their own
 * that run at once. Before an operation starts, the campaign image is backed up so that a refused
 * start can restore it. The window ends through a left click that is honoured only once
 * close_allowed is set.
 */
#include "campaign/flow/bk_window.h"

#include <iterator>
#include <memory>

#include "ai/computer_player.h"
#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/hq/corps_organization.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/operations/exercise_screen.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/start_screen.h"
#include "campaign/operations/top_menu.h"
#include "campaign/system/file_preview_panel.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "info/three_face_dialog.h"
#include "map/hq_thumbnail.h"
#include "media/canvas.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"
#include "rules/campaign_events.h"
#include "rules/campaign_queries.h"
#include "rules/reaction_notice.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFinalChapter = 5;
constexpr uint32_t kAnimationStepMs = 100;
constexpr int kAnimationFrames = 6;

// Music tracks of the stages.
constexpr int kMusicFactory = 10;
constexpr int kMusicHeadquarters = 11;
constexpr int kMusicMenu = 12;
constexpr int kMusicUtility = 14;

// Campaign event triggers of the stages.
constexpr int kTriggerStart = 1;
constexpr int kTriggerTopMenu = 3;
constexpr int kTriggerOperations = 4;
constexpr int kTriggerCorps = 6;
constexpr int kTriggerHeadquarters = 7;
constexpr int kTriggerStrengthen = 8;
constexpr int kTriggerModify = 9;
constexpr int kTriggerSystemMenu = 10;

// Indexed by the stage number in GetBkStagePictureName, so the order has to follow the BK_STAGE
// values.
constexpr const char* kStagePictures[] = {"op0_1.mbm",  "op1_1.mbm",  "op2_1.mbm",  "op4_1.mbm",
                                          "op1_6b.mbm", "op1_2b.mbm", "op2_2b.mbm", "op2_3b.mbm",
                                          "op1_3.mbm",  "op1_4.mbm",  "kaishi1.mbm"};

// The stage machine's choices outlive the window: the operation selection reads them while the
// window lives, the talks after an operation the stage it was started from.
struct BkFlow {
  int stage = BK_STAGE_TOP_MENU;
  int chosen_stage = 0;
  // Stage indexes picked in the final chapter, one byte each, in the order of picking.
  uint8_t final_list[3] = {};
  int final_count = 0;
  // How many operations must be picked and given commanders before the final maps start; taken
  // from PlayerCorpsGrade.
  int final_needed = 0;
  int system_menu_mode = 0;
};
BkFlow g_flow;

// What the window owns.
struct BkState {
  explicit BkState(const win::CreateStruct&) {}
  std::unique_ptr<DibPicture> back;  // what the window paints; the start screen is composed in it
  int x0 = 0, y0 = 0;
  int animation_frame = 0;
  // Read when the window closes: true makes the close hand over to the frame with IDM_END_TURN.
  bool operation_started = false;
  // While this is false a left click on the window does nothing; Close and AllowBkWindowClose set
  // it.
  bool close_allowed = false;
  bool animation_timer = false;
};

BkState* StateOf(win::Hwnd hwnd) {
  return hwnd ? reinterpret_cast<BkState*>(win::GetWindowLong(hwnd, win::GWL_USERDATA)) : nullptr;
}

// The messages BkWindow takes as its next step.
bool IsStageMessage(uintptr_t message) {
  switch (message) {
    case UM_BK_HQ_MENU:
    case UM_BK_STRENGTHEN:
    case UM_BK_MODIFY:
    case UM_BK_TOP_MENU:
    case UM_BK_OPERATIONS:
    case UM_BK_CORPS:
    case UM_BK_SELECT_OPERATION:
    case UM_BK_SYSTEM_MENU:
    case UM_BK_BRIEFING:
    case UM_BK_APPOINT:
    case UM_BK_START:
    case UM_BK_REEQUIP:
    case UM_BK_EXERCISE:
    case UM_BK_FINAL_MAPS:
      return true;
    default:
      return false;
  }
}

// Answers -1 for UM_BK_EXERCISE and UM_BK_FINAL_MAPS too, although IsStageMessage accepts them:
// they have no stage number and BkWndProc handles them itself.
int StageOfMessage(win::Msg msg) {
  switch (msg) {
    case UM_BK_TOP_MENU:
      return BK_STAGE_TOP_MENU;
    case UM_BK_OPERATIONS:
      return BK_STAGE_OPERATIONS;
    case UM_BK_HQ_MENU:
      return BK_STAGE_HEADQUARTERS;
    case UM_BK_SYSTEM_MENU:
      return BK_STAGE_SYSTEM_MENU;
    case UM_BK_CORPS:
      return BK_STAGE_CORPS;
    case UM_BK_SELECT_OPERATION:
      return BK_STAGE_SELECT_OPERATION;
    case UM_BK_STRENGTHEN:
      return BK_STAGE_STRENGTHEN;
    case UM_BK_MODIFY:
      return BK_STAGE_MODIFY;
    case UM_BK_BRIEFING:
      return BK_STAGE_BRIEFING;
    case UM_BK_APPOINT:
      return BK_STAGE_APPOINT;
    case UM_BK_START:
      return BK_STAGE_START;
    case UM_BK_REEQUIP:
      return BK_STAGE_REEQUIP;
    default:
      return -1;
  }
}

void Post(win::Hwnd hwnd, win::Msg msg, win::LParam lp = 0) { win::PostMessage(hwnd, msg, 0, lp); }

void Music(int track) {
  win::Hwnd frame = GetFrameWindow();
  StopMusic();
  OpenMusicTrack(frame, track);
  PlayMusic(frame);
}

intptr_t RunScreen(win::Hwnd hwnd, int template_id, win::DlgProc proc) {
  EnsureScreenTemplates();
  return win::DialogBoxParam(GetAppInstance(), template_id, hwnd, proc, 0);
}

// The window closes (the press it waits for); nothing may touch its state afterwards.
void Close(win::Hwnd hwnd, BkState* s) {
  s->close_allowed = true;
  // Sent, not posted: OnLeftButtonDown has destroyed the window by the time this returns.
  win::SendMessage(hwnd, win::WM_LBUTTONDOWN, 0, 0);
}

void StartAnimation(BkState* s) {
  // The timer is set on the frame window and so does not end with this one; StopAnimation has to
  // kill it.
  win::SetTimer(GetFrameWindow(), TIMER_BK_ANIMATION, kAnimationStepMs,
                [](win::Hwnd, win::Msg m, uintptr_t, uint32_t) {
                  // The application timer procedure does the same for TIMER_BK_ANIMATION.
                  if (m == win::WM_TIMER) win::SendMessage(GetBkWindow(), UM_BK_ANIMATE, 0, 0);
                });
  s->animation_timer = true;
}

void StopAnimation(BkState* s) {
  // The flag makes a second call harmless: the closing click stops the animation, and the
  // WM_DESTROY it causes asks for the same again.
  if (!s->animation_timer) return;
  win::KillTimer(PeekFrameWindow(), TIMER_BK_ANIMATION);
  s->animation_timer = false;
}

// The chosen stage's map into the thumbnail, the campaign image kept as it was.
void MakeChosenThumbnail(win::Hwnd hwnd) {
  GameImage image;
  // Saved before the preview is read and not restored here: both callers call RestoreBackup
  // themselves once the thumbnail is made.
  image.SaveBackup();
  ReadMapPreviewAt(GetMapFolder(), StageMapName(g_flow.chosen_stage));
  FreeHqThumbnail();
  MakeHqThumbnail(hwnd, 0);
}

// The operation of the chosen stage starts under the start screen's animation. A refused or
// cancelled start (a map without a human country, a cancelled deployment) puts the campaign
// back as it was and returns to the top menu.
void StartChosenOperation(win::Hwnd hwnd, BkState* s, bool final_operation) {
  CampaignProgress().SetMode(2);
  StartAnimation(s);
  if (!GetShellCalls().StartOperationFromStage(g_flow.chosen_stage)) {
    StopAnimation(s);
    // Relies on the backup that StartSequence and FinalMaps save just before calling; a new caller
    // has to do the same.
    GameImage().RestoreBackup();
    FreeHqThumbnail();
    Post(hwnd, UM_BK_TOP_MENU);
    return;
  }
  s->operation_started = true;
  if (final_operation) GameImage().UpdateAdvisorCorps(0);
  Close(hwnd, s);
}

void StartSequence(win::Hwnd hwnd, BkState* s) {
  StopMusic();
  // The events run before the first backup is taken, so changes they make to the campaign image
  // survive a refused start.
  RunCampaignEvents(hwnd, kTriggerStart);
  MakeChosenThumbnail(hwnd);
  GameImage image;
  // Brings back the campaign that MakeChosenThumbnail put aside. It has to come before the next
  // save, or the backup would hold the preview's map.
  image.RestoreBackup();
  image.SaveBackup();  // the campaign as it was, for a refused start
  // Drawn once before the timer starts, with -1 in place of the frames 0 to 5 that UM_BK_ANIMATE
  // passes.
  DrawStartScreen(hwnd, s->back.get(), s->x0, s->y0, -1);
  StartChosenOperation(hwnd, s, false);
}

// Starts the first of the stages 501, 502 and 503 whose progress entry has 0 turns. With turns
// recorded for 501 and none for 502, stage 502 is chosen and the sortie slots are emptied for it;
// if all three have turns, 501 stays chosen and the slots are left alone.
void FinalMaps(win::Hwnd hwnd, BkState* s) {
  CampaignProgress progress;
  g_flow.chosen_stage = StageIndexOfCode(501);
  for (uint16_t code : {501, 502, 503}) {
    const int stage = StageIndexOfCode(code);
    // GetEntryTurns reads the entry selected here, so the selection has to come first.
    progress.SelectEntry(stage);
    if (progress.GetEntryTurns() != 0) continue;
    g_flow.chosen_stage = stage;
    for (int slot = 0; slot < 3; ++slot) SetSortieCommander(slot, 255);
    break;
  }
  BuildOperationTable(hwnd);
  StopMusic();
  MakeChosenThumbnail(hwnd);
  DrawStartScreen(hwnd, s->back.get(), s->x0, s->y0, -1);
  GameImage image;
  image.RestoreBackup();
  image.SaveBackup();
  StartChosenOperation(hwnd, s, true);
}

// Takes the place of selection, briefing and appointment for the exercise: the first three corps
// slots of country 1 become the sortie commanders and stage 0 the chosen stage. ExerciseDlgProc
// then does the set-up, and an answer other than 1 counts as a failure.
void Exercise(win::Hwnd hwnd, BkState* s) {
  StopMusic();
  SetComputerTurn(0);
  Country player;
  player.Attach(1);
  for (int slot = 0; slot < 3; ++slot) SetSortieCommander(slot, player.GetCorpsSlot(slot));
  GameImage image;
  image.SaveBackup();  // the new campaign as it was, for a refused exercise
  CampaignProgress().SetMode(2);
  g_flow.chosen_stage = 0;
  image.UpdateAdvisorCorps(0);
  if (RunScreen(hwnd, IDD_POPUP_SCREEN, ExerciseDlgProc) != 1) {
    // The exercise could not be set up: back to the title, the campaign as it was.
    image.RestoreBackup();
    // Posted, so the frame turns to the title only after Close below has destroyed this window.
    if (win::Hwnd frame = PeekFrameWindow())
      win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_RUN_TITLE, 1);
    Close(hwnd, s);
    return;
  }
  s->operation_started = true;
  Close(hwnd, s);
}

// Clears what an earlier selection left in corps 0 to 8 and in the list of picks. It runs when
// operations is chosen from the top menu, not when AppointStage returns to the selection for
// another pick, so picks add up within one visit and start afresh on the next.
void FinalChapterSetUp() {
  GameImage image;
  Corps corps;
  for (int c = 0; c < 9; ++c) {
    image.SetAppointedStage(c, 0);
    if (corps.Attach(c) && corps.GetState() == CORPS_APPOINTED) corps.SetState(CORPS_USER);
  }
  for (uint8_t& entry : g_flow.final_list) entry = 0;
  g_flow.final_count = 0;
  g_flow.final_needed = PlayerCorpsGrade();
}

void TopMenuStage(win::Hwnd hwnd, BkState* s) {
  RunCampaignEvents(hwnd, kTriggerTopMenu);
  Music(kMusicMenu);
  switch (RunScreen(hwnd, IDD_PICTURE_SCREEN, TopMenuDlgProc)) {
    case TOP_MENU_OPERATIONS:
      if (CampaignProgress().GetChapter() == kFinalChapter) FinalChapterSetUp();
      Post(hwnd, UM_BK_SELECT_OPERATION);
      break;
    case TOP_MENU_HEADQUARTERS:
      Post(hwnd, UM_BK_HQ_MENU);
      break;
    case TOP_MENU_SYSTEM:
      win::PostMessage(hwnd, UM_BK_SYSTEM_MENU, 0, 0);
      break;
    case TOP_MENU_TITLE:
      if (win::Hwnd frame = GetFrameWindow())
        win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_RUN_TITLE, 1);
      Close(hwnd, s);
      break;
    default:
      break;
  }
}

// An answer of -1 from either appointment screen leads back to the briefing. Outside the final
// chapter the three sortie commanders are shown for confirmation, and a refusal reopens the
// appointment. In the final chapter each pass adds one operation to the list, until enough are
// gathered for the final maps.
void AppointStage(win::Hwnd hwnd) {
  if (CampaignProgress().GetChapter() != kFinalChapter) {
    if (ShowAppointCommanders(hwnd) == -1) {
      Post(hwnd, UM_BK_BRIEFING);
      return;
    }
    const int confirmed = ShowThreeFaceDialog(hwnd, GetSortieCommander(0), GetSortieCommander(1),
                                              GetSortieCommander(2), "  ");
    Post(hwnd, confirmed ? UM_BK_START : UM_BK_APPOINT);
    return;
  }
  if (ShowAppointFinalCommanders(hwnd, g_flow.chosen_stage) == -1) {
    Post(hwnd, UM_BK_BRIEFING);
    return;
  }
  // Keeps the write inside the three entries of final_list.
  if (g_flow.final_count < 3)
    g_flow.final_list[g_flow.final_count++] = static_cast<uint8_t>(g_flow.chosen_stage);
  // With 2 needed, the first pass leaves the count at 1 and returns to the selection; the second
  // makes it 2 and goes on.
  if (g_flow.final_count < g_flow.final_needed) {
    Post(hwnd, UM_BK_SELECT_OPERATION);
    return;
  }
  Corps corps;
  // Only the corps state is put back here; the appointed stages stay, whereas FinalChapterSetUp
  // clears both.
  for (int c = 0; c < 9; ++c)
    if (corps.Attach(c) && corps.GetState() == CORPS_APPOINTED) corps.SetState(CORPS_USER);
  Post(hwnd, UM_BK_FINAL_MAPS);
}

// The screens are modal, so a case has its answer before it posts the next message. The stage does
// not change here but in BkWndProc, when that message arrives.
void RunStage(win::Hwnd hwnd, BkState* s) {
  switch (g_flow.stage) {
    case BK_STAGE_TOP_MENU:
      TopMenuStage(hwnd, s);
      break;
    case BK_STAGE_OPERATIONS: {
      RunCampaignEvents(hwnd, kTriggerOperations);
      Music(kMusicHeadquarters);
      const int next = ShowSectionMenu(hwnd, 0);
      // Only a stage message is taken as the next step; a refusal (-1) goes to the top menu.
      Post(hwnd, IsStageMessage(static_cast<uint32_t>(next)) ? static_cast<win::Msg>(next)
                                                             : UM_BK_TOP_MENU);
      break;
    }
    case BK_STAGE_HEADQUARTERS: {
      Music(kMusicFactory);
      RunCampaignEvents(hwnd, kTriggerHeadquarters);
      const int next = ShowSectionMenu(hwnd, GameImage().GetAdvisorCorps());
      // Only these four sections can follow from headquarters; any other answer, a refusal
      // included, goes to the top menu.
      const bool section =
          next == static_cast<int>(UM_BK_STRENGTHEN) || next == static_cast<int>(UM_BK_MODIFY) ||
          next == static_cast<int>(UM_BK_CORPS) || next == static_cast<int>(UM_BK_REEQUIP);
      Post(hwnd, section ? static_cast<win::Msg>(next) : UM_BK_TOP_MENU);
      break;
    }
    case BK_STAGE_SYSTEM_MENU: {
      RunCampaignEvents(hwnd, kTriggerSystemMenu);
      Music(kMusicUtility);
      // Only the load mode is passed on; any other value that came with the message opens the menu
      // with 0.
      const int result =
          ShowSystemMenu(hwnd, g_flow.system_menu_mode == SYSTEM_MENU_LOAD ? SYSTEM_MENU_LOAD : 0);
      // The progress mode is read after the menu has closed, so it belongs to the game just
      // loaded; 2 is the mode that StartChosenOperation and Exercise set. operation_started stays
      // false on this way out, so closing posts no IDM_END_TURN.
      if ((result & 0xFF) != 0 && GetSystemMenuMode() == SYSTEM_MENU_LOAD &&
          CampaignProgress().GetMode() == 2) {
        Close(hwnd, s);  // the loaded game is inside an operation: the frame takes it over
      } else {
        Post(hwnd, UM_BK_TOP_MENU);
      }
      break;
    }
    case BK_STAGE_CORPS:
      RunCampaignEvents(hwnd, kTriggerCorps);
      ShowCorpsOrganization(hwnd);
      Post(hwnd, UM_BK_HQ_MENU);
      break;
    case BK_STAGE_SELECT_OPERATION: {
      RunCampaignEvents(hwnd, kTriggerOperations);
      Music(kMusicHeadquarters);
      const int chosen = ShowSelectOperation(hwnd, 0);
      // Both values mean no choice: 0xFFFF is what -1 becomes when it passes through 16 unsigned
      // bits.
      if (chosen == -1 || chosen == 0xFFFF) {
        Post(hwnd, UM_BK_TOP_MENU);
      } else {
        g_flow.chosen_stage = chosen;
        Post(hwnd, UM_BK_BRIEFING, chosen);
      }
      break;
    }
    case BK_STAGE_STRENGTHEN:
      RunCampaignEvents(hwnd, kTriggerStrengthen);
      OpenStrengthenTab(0);
      Post(hwnd, UM_BK_HQ_MENU);
      break;
    case BK_STAGE_MODIFY:
      // The modification tab opens as the strengthening's visit does, so that a tab chosen on
      // its bar follows it rather than opening over it.
      RunCampaignEvents(hwnd, kTriggerModify);
      OpenStrengthenTab(STRENGTHEN_MODIFICATION);
      Post(hwnd, UM_BK_HQ_MENU);
      break;
    case BK_STAGE_BRIEFING:
      Post(hwnd,
           ShowBriefing(hwnd, g_flow.chosen_stage) == -1 ? UM_BK_SELECT_OPERATION : UM_BK_APPOINT);
      break;
    case BK_STAGE_APPOINT:
      AppointStage(hwnd);
      break;
    case BK_STAGE_START:
      StartSequence(hwnd, s);
      break;
    case BK_STAGE_REEQUIP:
      OpenStrengthenTab(STRENGTHEN_REEQUIP);  // as the modification stage, one tab at a time
      Post(hwnd, UM_BK_HQ_MENU);
      break;
    default:
      break;
  }
}

win::LResult OnCreate(win::Hwnd hwnd, BkState* s) {
  const win::Size desktop = win::GetDesktopSize();
  win::MoveWindow(hwnd, 0, 0, desktop.cx, desktop.cy, false);
  // Centres the picture: a desktop of 1024 x 768 gives x0 = 384 / 2 = 192 and y0 = 288 / 2 = 144.
  // A desktop no larger than the picture gives 0, never a negative offset.
  s->x0 = desktop.cx > kScreenWidth ? (desktop.cx - kScreenWidth) / 2 : 0;
  s->y0 = desktop.cy > kScreenHeight ? (desktop.cy - kScreenHeight) / 2 : 0;
  // Only the stage is reset for a new window; the chosen stage and the final chapter's list carry
  // over.
  g_flow.stage = BK_STAGE_TOP_MENU;
  s->animation_frame = 0;
  s->back = MakeScreenPicture(hwnd, kScreenWidth, kScreenHeight);
  return 0;
}

void OnPaint(win::Hwnd hwnd, BkState* s) {
  win::PaintStruct ps;
  gdi::Hdc dc = BeginPalettePaint(hwnd, &ps);
  // Without a picture nothing is copied, but the paint still has to be begun and ended as a pair.
  if (dc != nullptr && s->back) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), s->back->GetBitmap());
    SelectGamePalette(memory.get());
    gdi::BitBlt(dc, s->x0, s->y0, kScreenWidth, kScreenHeight, memory.get(), 0, 0, gdi::SRCCOPY);
  }
  EndPalettePaint(hwnd, &ps);
}

void OnLeftButtonDown(win::Hwnd hwnd, BkState* s) {
  if (!s->close_allowed) return;
  StopAnimation(s);
  // Copied out because DestroyWindow takes the state with it.
  const bool started = s->operation_started;
  s->close_allowed = false;
  win::DestroyWindow(hwnd);  // the state goes with the window
  FreeHqThumbnail();
  if (!started) return;
  GetShellCalls().RefreshFrameMenuBar();
  if (win::Hwnd frame = PeekFrameWindow())
    win::PostMessage(frame, win::WM_COMMAND, IDM_END_TURN, 0);
  SetReactionNoticeFlag(1);
}

}  // namespace

win::LResult BkWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<BkState> state(hwnd, msg, lp);
  BkState* s = state.get();
  // Messages that arrive while the window has no state get the default handling.
  if (s == nullptr) return win::DefWindowProc(hwnd, msg, wp, lp);
  const int stage = StageOfMessage(msg);
  if (stage >= 0) {
    // Has to be stored before UM_NEXT_STEP is posted, since RunStage learns the stage only from
    // here. Posting lets the current message finish before a modal screen opens.
    g_flow.stage = stage;
    if (msg == UM_BK_SYSTEM_MENU) g_flow.system_menu_mode = static_cast<int>(wp);
    win::PostMessage(hwnd, UM_NEXT_STEP, 0, 0);
    return 0;
  }
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd, s);
    case win::WM_DESTROY:
      StopAnimation(s);
      s->back.reset();
      // Cleared only while it still names this window, so another window registered meanwhile is
      // kept.
      if (GetBkWindow() == hwnd) SetBkWindow(nullptr);
      return 0;
    case win::WM_PAINT:
      OnPaint(hwnd, s);
      return 0;
    case win::WM_LBUTTONDOWN:
      OnLeftButtonDown(hwnd, s);
      return 0;
    case UM_NEXT_STEP:
      RunStage(hwnd, s);
      return 0;
    case UM_BK_ANIMATE:
      if (wp == 0) {
        DrawStartScreen(hwnd, s->back.get(), s->x0, s->y0, s->animation_frame);
        // The frames run from 0 to 5 and wrap: (5 + 1) % 6 = 0.
        s->animation_frame = (s->animation_frame + 1) % kAnimationFrames;
      }
      return 0;
    case UM_BK_EXERCISE:
      Exercise(hwnd, s);
      return 0;
    case UM_BK_FINAL_MAPS:
      FinalMaps(hwnd, s);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

// Only permits the close: the window stays until the next left click. Without a window nothing
// happens.
void AllowBkWindowClose(int /*unused*/) {
  if (BkState* s = StateOf(GetBkWindow())) s->close_allowed = true;
}

// Answers the number the final chapter calls for, not how many have been picked so far.
int GetChosenOperationCount() { return g_flow.final_needed; }

// An index outside 0 to 2 gives 0, the same as an entry not yet filled, so callers cannot tell the
// two apart.
int GetChosenOperation(int i) { return i >= 0 && i < 3 ? g_flow.final_list[i] : 0; }

const char* GetBkStagePictureName() {
  // The re-equipment stage has no picture of its own: its talk shows over the screen.
  if (g_flow.stage < 0 || g_flow.stage >= static_cast<int>(std::size(kStagePictures)))
    return nullptr;
  return kStagePictures[g_flow.stage];
}

// Returns every choice to its initial value, the stage to the top menu; an open window's own
// BkState is not touched.
void ResetBkFlow() { g_flow = BkFlow{}; }

namespace {
const StateReset kCampaignFlowBkWindowReset(ResetStage::kAreas, ResetBkFlow);
}  // namespace
