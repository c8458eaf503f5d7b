/*
 * Opens modal dialogs and keeps the handles of the modeless information windows. The weapon and
 * troop launchers store their subject in a global and then block until the dialog ends; the dialog
 * parameter is 0, so the getters are the way to the subject. The modeless launchers mostly go
 * through Launch, which reuses a live window and posts it an update to be handled later by the
 * message loop. DestroyInfoWindows ends the windows, while ResetInfoLaunchers merely forgets them.
 */
#include "info/info_launchers.h"

#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/event_notice.h"
#include "info/info_classes.h"
#include "info/info_upper_calls.h"
#include "info/info_window_updates.h"
#include "info/rule_notices.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "model/scenario.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "resources/info_resources.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"

namespace {

// A handle can outlive its window here, because a window that closes does not clear its entry; the
// launchers therefore test with IsWindow, and the getters hand the value out as it stands.
struct Launched {
  win::Hwnd formation = nullptr;
  win::Hwnd tech_details = nullptr;
  win::Hwnd terrain_details = nullptr;
  win::Hwnd arm_details = nullptr;
  win::Hwnd load_list = nullptr;
  win::Hwnd country = nullptr;
  win::Hwnd operation = nullptr;
  win::Hwnd situation = nullptr;
};
Launched g_windows;
int g_system_menu_mode = 0;
uint16_t g_weapon_subject = 0;
uint16_t g_troop_subject = 0;

bool IsFrameMinimised() {
  win::Hwnd frame = PeekFrameWindow();
  return frame != nullptr && win::IsIconic(frame);
}

// Takes the low 16 bits as a signed number: 5 stays 5, while 0xFFFF becomes -1.
win::LParam SignExtended(int value) { return static_cast<int16_t>(value); }

// Creates the window unless it is alive, then posts it its update.
int Launch(win::Hwnd* window, win::Hwnd (*create)(win::Hwnd), win::Hwnd parent, win::Msg update,
           win::WParam wp, win::LParam lp) {
  // A live window keeps the parent it was created with; the parent passed now counts only when a
  // new one is made.
  if (!win::IsWindow(*window)) *window = create(parent);
  win::PostMessage(*window, update, wp, lp);
  return 1;
}

// MDI children have to be destroyed through their client window, other windows by DestroyWindow,
// so the flag must match how the window was created. The handle is cleared even when the window
// was already gone.
void DestroyKept(win::Hwnd* window, bool mdi) {
  if (*window != nullptr && win::IsWindow(*window)) {
    if (mdi)
      DestroyMdiChild(*window);
    else
      win::DestroyWindow(*window);
  }
  *window = nullptr;
}

}  // namespace

int ShowSystemMenu(win::Hwnd parent, int mode) {
  // Stored before the dialog runs, since DialogBoxParam returns only after the dialog has ended.
  // The mode stays readable afterwards.
  g_system_menu_mode = mode;
  EnsureBoxTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, parent,
                                              GetInfoUpperCalls().SystemMenuProc, 0));
}
int GetSystemMenuMode() { return g_system_menu_mode; }
void SetSystemMenuMode(int mode) { g_system_menu_mode = mode; }

int ShowWeaponDetails(win::Hwnd owner, int weapon) {
  // One weapon dialog at a time: a second request answers 0 before the subject is touched, so the
  // open dialog keeps its own weapon.
  if (IsWeaponDetailOpen() != nullptr) return 0;
  g_weapon_subject = static_cast<uint16_t>(weapon);
  EnsureInfoResources();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, owner, WeaponDetailDialogProc, 0));
}
int GetWeaponDetailsSubject() { return g_weapon_subject; }

uint8_t ShowTroopDetails(win::Hwnd owner, int troop) {
  // Like the weapon details, but a second request tells the player and answers 255. The remembered
  // troop is left alone.
  if (IsTroopDetailOpen() != nullptr) {
    ShowMessageBox(owner, "部隊詳細を２つ開くことはできません!!");
    return 255;
  }
  g_troop_subject = static_cast<uint16_t>(troop);
  EnsureInfoResources();
  // Just the low byte of the dialog's result is kept, so the -1 of a dialog that could not be
  // created also arrives as 255.
  return static_cast<uint8_t>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, owner, TroopDetailDialogProc, 0));
}
int GetTroopDetailsSubject() { return g_troop_subject; }

void ShowNameEntry(win::Hwnd parent, int mode, const char* text) {
  // The text and mode must be handed over before the dialog opens, as the opening call passes
  // neither.
  SetNameEntryText(text, static_cast<int16_t>(mode));
  OpenNameEntryDialog(parent);
}

int ShowSmallEventNotice(win::Hwnd owner, uint16_t troop, int kind) {
  // With the frame minimised no dialog opens and the answer is 0 at once, so the caller is not
  // held up by a modal box.
  if (IsFrameMinimised()) return 0;
  return ShowSmallEventDialog(owner, troop, kind);
}

int ShowOccupationNotice(win::Hwnd owner, int country, int building) {
  if (IsFrameMinimised()) return 0;
  return GetInfoUpperCalls().ShowOccupation(owner, country, building);
}

int ShowFormationWindow(win::Hwnd parent, int mode, int troop) {
  return Launch(&g_windows.formation, CreateFormationWindow, parent, UM_FORMATION_UPDATE,
                static_cast<win::WParam>(mode), SignExtended(troop));
}

int ShowTechDetails(win::Hwnd parent, int technology) {
  return Launch(&g_windows.tech_details, CreateTechDetailsWindow, parent, UM_TECH_DETAILS_UPDATE, 0,
                SignExtended(technology));
}

int ShowTerrainDetails(win::Hwnd parent, int weapon) {
  return Launch(&g_windows.terrain_details, CreateLFDetailsWindow, parent, UM_LFDETAILS_UPDATE, 0,
                SignExtended(weapon));
}

int ShowArmDetails(win::Hwnd parent, int source, int subject) {
  // Sent, not posted: the close has been handled when Launch tests the handle. If the window was
  // destroyed, Launch creates a new one; if it was only hidden, the same window gets the update.
  if (win::IsWindow(g_windows.arm_details) && win::IsWindowVisible(g_windows.arm_details))
    win::SendMessage(g_windows.arm_details, win::WM_CLOSE, 0, 0);
  return Launch(&g_windows.arm_details, CreateArmDetailsWindow, parent, UM_ARM_DETAILS_UPDATE,
                static_cast<win::WParam>(source), SignExtended(subject));
}

int ShowLoadList(win::Hwnd parent, int troop) {
  return Launch(&g_windows.load_list, CreateLoadListWindow, parent, UM_LOAD_LIST_UPDATE, 0,
                SignExtended(troop));
}

int ShowCountryInfo(win::Hwnd client) {
  return Launch(&g_windows.country, CreateCountryInfoWindow, client, UM_COUNTRY_INFO_UPDATE, 0, 0);
}

int ShowSituationWindow(win::Hwnd client) {
  return Launch(&g_windows.situation, CreateSituationWindow, client, UM_SITUATION_UPDATE, 0, 0);
}

int ToggleStrategyInfo(win::Hwnd client, int mode) {
  // The window is created in either mode, even when mode 1 then finds it hidden and sends it
  // nothing.
  if (!win::IsWindow(g_windows.operation)) g_windows.operation = CreateStrategyInfoWindow(client);
  win::Hwnd w = g_windows.operation;
  const bool visible = w != nullptr && win::IsWindowVisible(w);
  if (mode == 1) {
    if (visible) win::PostMessage(w, UM_STRATEGY_INFO_UPDATE, 0, Scenario().GetCurrentCountry());
  } else if (visible) {
    win::ShowWindow(w, win::SW_HIDE);
  } else {
    // A hidden window is not shown here; it gets only the posted update with the current country.
    win::PostMessage(w, UM_STRATEGY_INFO_UPDATE, 0, Scenario().GetCurrentCountry());
  }
  return 1;
}

win::Hwnd GetTechDetailsWindow() { return g_windows.tech_details; }
win::Hwnd GetTerrainDetailsWindow() { return g_windows.terrain_details; }
win::Hwnd GetArmDetailsWindow() { return g_windows.arm_details; }
win::Hwnd GetStrategyInfoWindow() { return g_windows.operation; }
win::Hwnd GetCountryInfoWindow() { return g_windows.country; }
win::Hwnd GetSituationWindow() { return g_windows.situation; }

// The flags follow the creators: the country, operation and situation windows are children of the
// MDI client. With the handles cleared, a second call does nothing and the next launcher creates
// its window afresh.
void DestroyInfoWindows() {
  DestroyKept(&g_windows.formation, false);
  DestroyKept(&g_windows.tech_details, false);
  DestroyKept(&g_windows.terrain_details, false);
  DestroyKept(&g_windows.arm_details, false);
  DestroyKept(&g_windows.load_list, false);
  DestroyKept(&g_windows.country, true);
  DestroyKept(&g_windows.operation, true);
  DestroyKept(&g_windows.situation, true);
}

// Destroys nothing: a window still open lives on, but the launchers no longer know it and would
// create another.
void ResetInfoLaunchers() {
  g_windows = Launched{};
  g_system_menu_mode = 0;
  g_weapon_subject = 0;
  g_troop_subject = 0;
}

namespace {
const StateReset kInfoInfoLaunchersReset(ResetStage::kAreas, ResetInfoLaunchers);
}  // namespace
