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
#include "map/map_troop_lists.h"
#include "map/order_code.h"
#include "map/order_context.h"
#include "map/order_marks.h"
#include "map/order_selection.h"
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "platform/win/win.h"
#include "realfight/battle_scene.h"
#include "rules/clear_report_flag.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"
#include "shell/screen_seams.h"
#include "ui/confirmation_box.h"
#include "ui/detail_screens.h"

namespace screen_presentation {
namespace {

constexpr win::Msg UM_COUNTRY_INFO_UPDATE = win::WM_USER + 108;  // 1132
constexpr win::Msg UM_SITUATION_UPDATE = win::WM_USER + 124;     // 1148

void PostIfShown(win::Hwnd window, win::Msg msg) {
  if (window && win::IsWindow(window) && win::IsWindowVisible(window)) win::PostMessage(window, msg, 0, 0);
}

class ScreenPresentation : public RulesPresentation {
 public:
  int ShowMessage(win::Hwnd owner, int face, const char* text) override { return ShowGameMessage(owner, face, text); }
  void ShowCriticalHit(uint16_t troop) override { ShowSmallEventNotice(GetMapViewWindow(), troop, NOTICE_CRITICAL_HIT); }
  void ShowFuelCrash(uint16_t troop) override {
    if (win::Hwnd view = GetMapViewWindow()) ShowSmallEventNotice(view, troop, NOTICE_FUEL_CRASH);
  }
  void ShowReplenished(win::Hwnd owner, uint16_t troop, int machines) override {
    SetEventPreviousCount(machines);
    ShowSmallEventNotice(owner, troop, NOTICE_REPLENISHED);
  }
  void ShowTechAcquired(win::Hwnd owner, int technology) override { ShowTechAcquiredDialog(owner, technology); }
  void ShowOccupation(win::Hwnd owner, int country, int building) override {
    ShowOccupationNotice(owner, country, building);
  }
  void ShowTurnStart() override { NotifyTurnStart(1); }
  void ShowLevelUp(uint16_t troop) override { ShowLevelUpDialog(PeekFrameWindow(), troop); }
  void ShowCommanderReturned(win::Hwnd owner, int corps) override { ShowCommanderDetail(owner, corps); }
  void ShowNewWeapon(win::Hwnd owner, int weapon) override {
    // Over the map-clear report the details come in its own mode.
    if (IsClearReportRunning()) SetWeaponDetailMode(3);
    ShowWeaponDetails(owner, weapon);
  }

  void ClearTalk() override { ClearEventMessages(); }
  void AddTalkLine(int speaker, int kind, int voice, int shade, int index, int end, const char* text) override {
    AddEventMessage(speaker, kind, voice, shade, index, end, text);
  }
  void ShowEventTalk(win::Hwnd owner) override { ShowEventTalkDialog(owner); }
  void ShowSituationTalk() override { ShowSituationTalkDialog(PeekFrameWindow()); }
  void ShowCampaignTalk(win::Hwnd owner) override { ::ShowEventTalk(owner, GetBkStagePictureName(), 0); }

  void ClearMarks(int keep) override { ClearHexMarks(keep); }
  void MarkDeployableHexes() override { ::MarkDeployableHexes(); }
  void MarkRouteTargets(RouteRequest* request) override { MarkAttackTargets(request); }

  void CenterHex(int x, int y) override { ShowHexInView(x, y, VIEWCMD_CENTER_HEX); }
  void SetViewOrigin(int x, int y) override {
    SendViewCommand(VIEWCMD_SET_ORIGIN, static_cast<win::LParam>(x | (y << 16)));
  }
  uint32_t GetViewOrigin() override { return static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1)); }
  void RedrawMap() override { SendViewCommand(VIEWCMD_REDRAW, 0); }
  void RedrawMapWindow() override { RedrawMapView(); }

  void UpdateTroopWindow(uint16_t troop) override { ::UpdateTroopWindow(troop); }
  void ShowStrategyInfo() override { ToggleStrategyInfo(GetMdiClient(), 1); }
  void RefreshTroopLists() override { ::RefreshTroopLists(); }
  void RefreshTechList() override { RefreshTechListIfVisible(); }
  void UpdateCountryInfo() override { PostIfShown(GetCountryInfoWindow(), UM_COUNTRY_INFO_UPDATE); }
  void UpdateSituation() override { PostIfShown(GetSituationWindow(), UM_SITUATION_UPDATE); }
  int RefreshWindows() override {
    if (win::Hwnd land = GetLandFormWindow(); land && win::IsWindowVisible(land)) RepaintLandFormWindow(land);
    if (win::Hwnd troop = GetTroopWindow(); troop && win::IsWindowVisible(troop)) RepaintTroopWindow(troop);
    if (win::Hwnd view = GetMapViewWindow()) {
      RedrawMapView();
      SendViewCommand(VIEWCMD_REDRAW, 0);
      win::InvalidateRect(view, nullptr, false);
      win::UpdateWindow(view);
    }
    if (win::Hwnd comment = GetCommentWindow(); comment && win::IsWindowVisible(comment))
      win::SendMessage(comment, UM_COMMENT_TEXT, 2, 0);
    win::Hwnd hq = GetHqWindow();
    if (hq && win::IsWindowVisible(hq)) return static_cast<int>(win::SendMessage(hq, UM_HQ_UPDATE, 3, 0));
    return 0;
  }

  void ShowBattleScene(CombatRecord* record, int kind) override { ::ShowBattleScene(PeekFrameWindow(), record, kind); }
  void ShowCombatResult(CombatRecord* record) override { ::ShowCombatResult(PeekFrameWindow(), record); }
  void PlayCombatAnimation(CombatRecord* record, int phase) override {
    PlayMapCombatAnimation(GetMapViewWindow(), record, phase);
  }

  BattleChoice ChooseBattleWeapon(CombatRecord* record, BattleChoice) override {
    const uint32_t answer = ShowBattleWeaponDialog(PeekFrameWindow(), record);
    return {static_cast<int>(answer >> 16), static_cast<int>(answer & 0xFFFF)};
  }
  int Confirm(const char* line1, const char* line2, const char* line3, int) override {
    return AskConfirmation(PeekFrameWindow(), line1, line2, line3);
  }
};

// No reset (constant): the screens' side of the rules' presentation keeps nothing of its own.
ScreenPresentation g_screens;

void ResetComputerFor(int country) {
  ResetComputerPlayer();
  ResetThinkingStep(country);
}

const uint8_t* ComputerDeploymentDemand(int country) {
  SetDeploymentPlanCountry(6);
  if (!PrepareDeploymentPlan(country)) return nullptr;
  return GetDeploymentPlan();
}

void EndMapOrders() { SetOrderCode(ORDER_MAP_ENDED); }

}  // namespace
}  // namespace screen_presentation

void InstallScreenPresentation() {
  using namespace screen_presentation;
  SetDetailScreens({.ShowCommanderDetailForCountry = ShowCommanderDetailForCountry,
                    .ShowCommanderDetail = ShowCommanderDetail});
  SetRulesPresentation(&g_screens);
  UpperCalls calls{};
  calls.SetComputerTurn = SetComputerTurn;
  calls.SetAutoDeploying = SetAutoDeploying;
  calls.ResetComputerPlayer = ResetComputerFor;
  calls.DeploymentDemand = ComputerDeploymentDemand;
  calls.ConvertUnmannedHQs = ConvertUnmannedHQs;
  calls.PlaceCommanderAtSite = PlaceCommanderAtSite;
  calls.IsAboveBlueprintLevel = IsAboveBlueprintLevel;
  calls.GetSelectedTroop = GetSelectedTroop;
  calls.HasSelectedTroopMoved = HasSelectedTroopMoved;
  calls.ResetOrderContext = ResetOrderContext;
  calls.EndMapOrders = EndMapOrders;
  calls.SelectTroopForOrder = SelectTroopForOrder;
  SetUpperCalls(calls);
  InstallScreenSeams();
}
