#include "info/info_windows.h"

#include "ai/computer_player.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "info/info_window_updates.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"

// Stand-ins until the information windows land: each window is a plain MDI child of
// the stand-in class in its slot, so that toggles, checked menu items and the frame's teardown
// see real windows; every call is recorded.
namespace {

constexpr int kTroopPlacement = 20;
constexpr int kLandFormPlacement = 19;

win::Hwnd g_thinking = nullptr;
win::Hwnd g_tech_list = nullptr;
win::Hwnd g_country_info = nullptr;
win::Hwnd g_situation = nullptr;
win::Hwnd g_arm_details = nullptr;

win::Hwnd MakeChild(win::Hwnd mdi_client, const char* title, bool visible) {
  if (mdi_client == nullptr) return nullptr;
  return win::CreateMDIWindow("InfoWindowStandIn", title, (visible ? win::WS_VISIBLE : 0) | win::WS_CLIPCHILDREN,
                              win::CW_USEDEFAULT, win::CW_USEDEFAULT, 240, 160, mdi_client, GetAppInstance(), 0);
}

void Destroy(win::Hwnd* window) {
  if (*window != nullptr && win::IsWindow(*window)) DestroyMdiChild(*window);
  *window = nullptr;
}

void Toggle(win::Hwnd window) {
  if (window == nullptr) return;
  if (win::IsWindowVisible(window)) {
    win::ShowWindow(window, win::SW_HIDE);
    return;
  }
  win::ShowWindow(window, win::SW_SHOW);
  PlaySoundEffect(49);
}

// Creates the window when missing and posts it its update.
int ShowWithUpdate(win::Hwnd parent, win::Hwnd* window, const char* title, win::Msg update) {
  if (*window == nullptr || !win::IsWindow(*window)) *window = MakeChild(parent, title, false);
  if (*window != nullptr) win::PostMessage(*window, update, 0, 0);
  return 1;
}

}  // namespace

win::LResult InfoWindowStandInProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case UM_TECH_LIST_UPDATE:
    case UM_COUNTRY_INFO_UPDATE:
    case UM_SITUATION_UPDATE:
    case UM_ARM_DETAILS_UPDATE:
      if (!win::IsWindowVisible(hwnd)) win::ShowWindow(hwnd, win::SW_SHOW);
      return 0;
    case win::WM_DESTROY:
      if (GetTroopWindow() == hwnd) SetTroopWindow(nullptr);
      if (GetLandFormWindow() == hwnd) SetLandFormWindow(nullptr);
      if (GetUnitListWindow() == hwnd) SetUnitListWindow(nullptr);
      if (GetWeaponListWindow() == hwnd) SetWeaponListWindow(nullptr);
      for (win::Hwnd* own : {&g_thinking, &g_tech_list, &g_country_info, &g_situation, &g_arm_details})
        if (*own == hwnd) *own = nullptr;
      break;
    default:
      break;
  }
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}

void CreateMapInfoWindows(win::Hwnd mdi_client) {
  RecordStandInCall("CreateMapInfoWindows");
  g_thinking = MakeChild(mdi_client, "思考中", false);
  g_tech_list = MakeChild(mdi_client, "所有改造技術一覧", false);
  SetLandFormWindow(MakeChild(mdi_client, "地形基本情報", false));
  SetTroopWindow(MakeChild(mdi_client, "部隊基本情報", false));
}

void DestroyMapInfoWindows(int /*unused*/) {
  RecordStandInCall("DestroyMapInfoWindows");
  if (win::Hwnd troop = GetTroopWindow()) {
    SaveWindowPlacement(troop, kTroopPlacement);
    DestroyMdiChild(troop);
  }
  if (win::Hwnd land = GetLandFormWindow()) {
    SaveWindowPlacement(land, kLandFormPlacement);
    DestroyMdiChild(land);
  }
  SetTroopWindow(nullptr);
  SetLandFormWindow(nullptr);
  Destroy(&g_thinking);
  Destroy(&g_tech_list);
  Destroy(&g_country_info);
  Destroy(&g_situation);
  Destroy(&g_arm_details);
}

void ForgetMapInfoWindows() {
  RecordStandInCall("ForgetMapInfoWindows");
  g_thinking = nullptr;
  g_tech_list = nullptr;
  SetLandFormWindow(nullptr);
}

void ToggleTroopWindow() {
  RecordStandInCall("ToggleTroopWindow");
  win::Hwnd troop = GetTroopWindow();
  const bool showing = troop != nullptr && !win::IsWindowVisible(troop);
  Toggle(troop);
  if (showing) win::PostMessage(troop, UM_TROOP_UPDATE, 0, 0xFFFF);
}

void ToggleLandFormWindow() {
  RecordStandInCall("ToggleLandFormWindow");
  Toggle(GetLandFormWindow());
}

void ToggleTechListWindow() {
  RecordStandInCall("ToggleTechListWindow");
  if (g_tech_list == nullptr) return;
  if (win::IsWindowVisible(g_tech_list))
    win::ShowWindow(g_tech_list, win::SW_HIDE);
  else
    win::PostMessage(g_tech_list, UM_TECH_LIST_UPDATE, 0, 0);
}

bool IsTechListWindowVisible() { return g_tech_list != nullptr && win::IsWindowVisible(g_tech_list); }

int ShowCountryInfo(win::Hwnd parent) {
  RecordStandInCall("ShowCountryInfo");
  return ShowWithUpdate(parent, &g_country_info, "勢力情報", UM_COUNTRY_INFO_UPDATE);
}

int ShowSituationWindow(win::Hwnd parent) {
  RecordStandInCall("ShowSituationWindow");
  return ShowWithUpdate(parent, &g_situation, "作戦状況グラフ", UM_SITUATION_UPDATE);
}

win::Hwnd GetCountryInfoWindow() { return g_country_info; }
win::Hwnd GetSituationWindow() { return g_situation; }

int ShowArmDetails(win::Hwnd /*owner*/, int source, int id) {
  RecordStandInCall("ShowArmDetails", source, static_cast<int16_t>(id));
  if (g_arm_details != nullptr && win::IsWindowVisible(g_arm_details)) win::ShowWindow(g_arm_details, win::SW_HIDE);
  return ShowWithUpdate(GetMdiClient(), &g_arm_details, "兵器詳細", UM_ARM_DETAILS_UPDATE);
}

void CancelComputerThinking() {
  RecordStandInCall("CancelComputerThinking");
  SetComputerTurn(0);
}

win::Hwnd CreateTestFrameWindow(win::Hwnd owner) {
  RecordStandInCall("CreateTestFrameWindow");
  return win::CreateWindowEx(0, "TestFrameWindow", "ロヴァ用テストウィンドウ",
                             win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 40, 40, 320, 240, owner, nullptr,
                             GetAppInstance(), nullptr);
}

void ResetInfoWindows() {
  g_thinking = g_tech_list = g_country_info = g_situation = g_arm_details = nullptr;
}
