/*
 * Fills two tables of callbacks and installs them: one through which the rules show their events
 * on the game's windows, one through which lower areas call the computer player, the campaign and
 * the map's orders. Each table is built in a local struct and handed to InstallSeam, and the
 * screens' other seams follow. The callbacks capture nothing: a window that the caller does not
 * pass is looked up when the callback runs, so a window made or closed after the installation is
 * seen as it then stands.
 */
#include "shell/screen_presentation.h"

#include "ai/computer_player.h"
#include "ai/computer_reset.h"
#include "ai/deployment_plan.h"
#include "campaign/commanders/commander_detail.h"
#include "campaign/commanders/commander_sites.h"
#include "campaign/flow/bk_window.h"
#include "campaign/hq_services.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_dialogs.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/info_window_updates.h"
#include "info/level_up_notice.h"
#include "info/rule_notices.h"
#include "info/weapon_details.h"
#include "map/battle_weapon_dialog.h"
#include "map/combat_animation.h"
#include "map/combat_result_box.h"
#include "map/comment_window.h"
#include "map/hex_marks.h"
#include "map/hq_window.h"
#include "map/map_troop_lists.h"
#include "map/order_code.h"
#include "map/order_context.h"
#include "map/order_marks.h"
#include "map/order_selection.h"
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "media/game_music.h"
#include "media/sound_effects.h"
#include "platform/win/win.h"
#include "realfight/battle_scene.h"
#include "rules/clear_report_flag.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"
#include "shell/screen_seams.h"
#include "ui/confirmation_box.h"

namespace {

// Private messages count up from WM_USER, which is 1024, so this one is 1024 + 108 = 1132. The
// sender here and the window's procedure must agree on the number.
constexpr win::Msg UM_COUNTRY_INFO_UPDATE = win::WM_USER + 108;  // 1132
constexpr win::Msg UM_SITUATION_UPDATE = win::WM_USER + 124;     // 1148
// The comment window's legend bit of the hexes where the player may deploy.
constexpr win::LParam kLegendDeployable = 0x40;

// Posts rather than sends, so the caller goes on at once and the window updates when the message
// loop reaches the message. IsWindow guards against a remembered handle whose window is already
// destroyed; a hidden window gets no message and is not caught up later from here.
void PostIfShown(win::Hwnd window, win::Msg msg) {
  if (window && win::IsWindow(window) && win::IsWindowVisible(window))
    win::PostMessage(window, msg, 0, 0);
}

// Every information window with the map, and the headquarters window's answer.
int RefreshWindows() {
  if (win::Hwnd land = GetLandFormWindow(); land && win::IsWindowVisible(land))
    RepaintLandFormWindow(land);
  if (win::Hwnd troop = GetTroopWindow(); troop && win::IsWindowVisible(troop))
    RepaintTroopWindow(troop);
  // The map is redrawn without a visibility test. Both redraws come before the invalidation,
  // because UpdateWindow paints immediately and would otherwise put the old picture on the screen.
  // Invalidating with false leaves out the erasing of the background.
  if (win::Hwnd view = GetMapViewWindow()) {
    RedrawMapView();
    SendViewCommand(VIEWCMD_REDRAW, 0);
    win::InvalidateRect(view, nullptr, false);
    win::UpdateWindow(view);
  }
  if (win::Hwnd comment = GetCommentWindow(); comment && win::IsWindowVisible(comment))
    win::SendMessage(comment, UM_COMMENT_TEXT, 2, 0);
  // The answer is the headquarters window's own; 0 also stands for a window that is hidden or not
  // there, so the caller cannot tell these cases apart.
  win::Hwnd hq = GetHqWindow();
  if (hq && win::IsWindowVisible(hq))
    return static_cast<int>(win::SendMessage(hq, UM_HQ_UPDATE, HQ_REDRAW, 0));
  return 0;
}

// The rules shown by the map, the information windows, the talks, the battle scene and the boxes.
RulesPresentation ScreensPresentation() {
  RulesPresentation p;
  p.ShowMessage = ShowGameMessage;
  p.ShowCriticalHit = [](uint16_t troop) {
    ShowSmallEventNotice(GetMapViewWindow(), troop, NOTICE_CRITICAL_HIT);
  };
  // Without a map view the notice is left out altogether.
  p.ShowFuelCrash = [](uint16_t troop) {
    if (win::Hwnd view = GetMapViewWindow()) ShowSmallEventNotice(view, troop, NOTICE_FUEL_CRASH);
  };
  // The notice takes only the troop and the kind, so the earlier machine count has to be stored
  // before it opens.
  p.ShowReplenished = [](win::Hwnd owner, uint16_t troop, int machines) {
    SetEventPreviousCount(machines);
    ShowSmallEventNotice(owner, troop, NOTICE_REPLENISHED);
  };
  p.ShowTechAcquired = [](win::Hwnd owner, int technology) {
    ShowTechAcquiredDialog(owner, technology);
  };
  p.ShowOccupation = [](win::Hwnd owner, int country, int building) {
    ShowOccupationNotice(owner, country, building);
  };
  p.ShowTurnStart = [] { NotifyTurnStart(1); };
  // The rules pass no owner here, so the frame of the moment becomes the owner.
  p.ShowLevelUp = [](uint16_t troop) { ShowLevelUpDialog(PeekFrameWindow(), troop); };
  p.ShowCommanderReturned = [](win::Hwnd owner, int corps) { ShowCommanderDetail(owner, corps); };
  p.ShowNewWeapon = [](win::Hwnd owner, int weapon) {
    // Over the map-clear report the details come in its own mode.
    if (IsClearReportRunning()) SetWeaponDetailMode(3);
    ShowWeaponDetails(owner, weapon);
  };

  p.ClearTalk = ClearEventMessages;
  p.AddTalkLine = AddEventMessage;
  p.ShowEventTalk = [](win::Hwnd owner) { ShowEventTalkDialog(owner); };
  p.ShowSituationTalk = [] { ShowSituationTalkDialog(PeekFrameWindow()); };
  // The picture name is asked for at each call, so the talk gets the stage picture that is current
  // then.
  p.ShowCampaignTalk = [](win::Hwnd owner) { ShowEventTalk(owner, GetBkStagePictureName(), 0); };

  p.ClearMarks = ClearHexMarks;
  p.MarkDeployableHexes = MarkDeployableHexes;
  p.MarkRouteTargets = MarkAttackTargets;
  // Any non-zero value sends 1 and zero sends 2, each with the legend's bit in lParam. Without a
  // comment window nothing happens.
  p.ShowDeployLegend = [](int shown) {
    if (win::Hwnd comment = GetCommentWindow())
      win::SendMessage(comment, UM_COMMENT_LEGEND, shown ? 1 : 2, kLegendDeployable);
  };

  p.CenterHex = [](int x, int y) { ShowHexInView(x, y, VIEWCMD_CENTER_HEX); };
  // Both coordinates travel in one lParam, x in the low 16 bits and y above them: (10, 3) becomes
  // 10 + 3 * 65536 = 196618. A negative x would set all the upper bits and so overwrite y.
  p.SetViewOrigin = [](int x, int y) {
    SendViewCommand(VIEWCMD_SET_ORIGIN, static_cast<win::LParam>(x | (y << 16)));
  };
  p.GetViewOrigin = [] { return static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1)); };
  p.RedrawMap = [] { SendViewCommand(VIEWCMD_REDRAW, 0); };
  p.RedrawMapWindow = [] { RedrawMapView(); };
  // Unlike RefreshWindows, this also reaches a headquarters window that is hidden.
  p.RedrawHqMap = [] {
    if (win::Hwnd hq = GetHqWindow()) win::SendMessage(hq, UM_HQ_UPDATE, HQ_REDRAW, 0);
  };

  p.UpdateTroopWindow = UpdateTroopWindow;
  p.ShowStrategyInfo = [] { ToggleStrategyInfo(GetMdiClient(), 1); };
  p.RefreshTroopLists = RefreshTroopLists;
  p.RefreshTechList = RefreshTechListIfVisible;
  p.UpdateCountryInfo = [] { PostIfShown(GetCountryInfoWindow(), UM_COUNTRY_INFO_UPDATE); };
  p.UpdateSituation = [] { PostIfShown(GetSituationWindow(), UM_SITUATION_UPDATE); };
  p.RefreshWindows = RefreshWindows;

  p.PlaySound = [](int effect) { PlaySoundEffect(effect); };
  p.PauseMusic = [] { PauseMusic(PeekFrameWindow()); };
  // The track number goes only with the opening message; the playing message relies on what was
  // opened. Both are sent, not posted, so the frame has finished opening before it is asked to
  // play.
  p.PlayMusicTrack = [](int track) {
    win::Hwnd frame = PeekFrameWindow();
    if (!frame) return;
    win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPEN_MUSIC, track);
    win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_PLAY_MUSIC, 0);
  };

  p.ShowBattleScene = [](CombatRecord* record, int kind) {
    ShowBattleScene(PeekFrameWindow(), record, kind);
  };
  p.ShowCombatResult = [](CombatRecord* record) { ShowCombatResult(PeekFrameWindow(), record); };
  p.PlayCombatAnimation = [](CombatRecord* record, int phase) {
    PlayMapCombatAnimation(GetMapViewWindow(), record, phase);
  };

  // The choice the rules hand in is not used; the dialog's answer alone counts. It holds the first
  // field in the upper 16 bits and the second in the lower 16, so 0x00020003 gives {2, 3}. Neither
  // can come out negative: a half of 0xFFFF arrives as 65535, not -1.
  p.ChooseBattleWeapon = [](CombatRecord* record, BattleChoice) {
    const uint32_t answer = ShowBattleWeaponDialog(PeekFrameWindow(), record);
    return BattleChoice{static_cast<int>(answer >> 16), static_cast<int>(answer & 0xFFFF)};
  };
  // Only the three lines reach the box; the fourth argument has no effect here.
  p.Confirm = [](const char* line1, const char* line2, const char* line3, int) {
    return AskConfirmation(PeekFrameWindow(), line1, line2, line3);
  };
  return p;
}

// What the rules, the map and the information windows ask of the computer player, the campaign,
// the map's orders and the game flow.
UpperCalls ScreensUpperCalls() {
  UpperCalls c;
  c.SetComputerTurn = SetComputerTurn;
  c.SetAutoDeploying = SetAutoDeploying;
  // The general reset takes no country, so the thinking step is reset separately for the one
  // given.
  c.ResetComputerPlayer = [](int country) {
    ResetComputerPlayer();
    ResetThinkingStep(country);
  };
  // A plan already standing for a country may be kept by PrepareDeploymentPlan, so the plan's
  // country is changed first to have it worked out again. A null result means that no plan could
  // be prepared, for instance because no headquarters has room left; callers must test for it
  // before reading the demand.
  c.DeploymentDemand = [](int country) -> const uint8_t* {
    SetDeploymentPlanCountry(6);
    if (!PrepareDeploymentPlan(country)) return nullptr;
    return GetDeploymentPlan();
  };
  c.ConvertUnmannedHQs = ConvertUnmannedHQs;
  c.PlaceCommanderAtSite = PlaceCommanderAtSite;
  c.IsAboveBlueprintLevel = IsAboveBlueprintLevel;
  c.GetOrderedTroop = GetOrderedTroop;
  c.ResetOrderContext = ResetOrderContext;
  c.EndMapOrders = [] { SetOrderCode(ORDER_MAP_ENDED); };
  c.SelectTroopForOrder = SelectTroopForOrder;
  // Posted, so the code that ends the operation can return before the frame acts on it.
  c.EndOperation = [] {
    if (win::Hwnd frame = PeekFrameWindow())
      win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
  };
  return c;
}

}  // namespace

// Until this has run, calls through these seams do not reach the screens set here.
void InstallScreenPresentation() {
  InstallSeam(ScreensPresentation());
  InstallSeam(ScreensUpperCalls());
  InstallScreenSeams();
}
