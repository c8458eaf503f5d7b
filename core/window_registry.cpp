/*
 * Holds the main window handles in one file-wide record that the setters fill and the getters read
 * back unchecked. The slots only remember handles: setting or emptying one neither creates nor
 * destroys a window. The two messages sent from here go to windows found in the record, so they do
 * nothing once their slot is empty. A reset registered at the end of the file puts the whole
 * record back to its start values.
 */
#include "core/window_registry.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace {

struct Registry {
  win::Hwnd frame = nullptr;
  win::Hwnd mdi_client = nullptr;
  win::Hwnd menu_bar = nullptr;
  win::Hwnd tooltip = nullptr;
  win::Hwnd bk = nullptr;
  win::Hwnd event = nullptr;
  win::Hwnd map_view = nullptr;
  win::Hwnd comment = nullptr;
  win::Hwnd hq = nullptr;
  win::Hwnd unit_list = nullptr;
  win::Hwnd weapon_list = nullptr;
  win::Hwnd troop = nullptr;
  win::Hwnd land_form = nullptr;
  // Not a window, so ForgetAllWindows carries it over while ResetWindowRegistry clears it.
  uint32_t order_pending = 0;
};

Registry g_registry;

}  // namespace

const char* GetProgramTitle() { return "ヴァルコンテルザーン２"; }

void SetFrameWindow(win::Hwnd hwnd) { g_registry.frame = hwnd; }
win::Hwnd GetFrameWindow() {
  // The box only reports the missing frame; the caller still gets null afterwards and has to cope
  // with it.
  if (g_registry.frame == nullptr) {
    win::MessageBox(win::GetDesktopWindow(), " フレームがＮＵＬＬです", GetProgramTitle(),
                    win::MB_OK);
  }
  return g_registry.frame;
}
win::Hwnd PeekFrameWindow() { return g_registry.frame; }

void SetMdiClient(win::Hwnd hwnd) { g_registry.mdi_client = hwnd; }
win::Hwnd GetMdiClient() { return g_registry.mdi_client; }
void SetMenuBarWindow(win::Hwnd hwnd) { g_registry.menu_bar = hwnd; }
win::Hwnd GetMenuBarWindow() { return g_registry.menu_bar; }
void SetToolTipWindow(win::Hwnd hwnd) { g_registry.tooltip = hwnd; }
win::Hwnd GetToolTipWindow() { return g_registry.tooltip; }
void SetBkWindow(win::Hwnd hwnd) { g_registry.bk = hwnd; }
win::Hwnd GetBkWindow() { return g_registry.bk; }
void SetEventWindow(win::Hwnd hwnd) { g_registry.event = hwnd; }
win::Hwnd GetEventWindow() { return g_registry.event; }
void SetMapViewWindow(win::Hwnd hwnd) { g_registry.map_view = hwnd; }
win::Hwnd GetMapViewWindow() { return g_registry.map_view; }
// Unlike the other setters, hands back the handle just stored, not the previous one.
win::Hwnd SetCommentWindow(win::Hwnd hwnd) { return g_registry.comment = hwnd; }
win::Hwnd GetCommentWindow() { return g_registry.comment; }
void SetHqWindow(win::Hwnd hwnd) { g_registry.hq = hwnd; }
win::Hwnd GetHqWindow() { return g_registry.hq; }
void SetUnitListWindow(win::Hwnd hwnd) { g_registry.unit_list = hwnd; }
win::Hwnd GetUnitListWindow() { return g_registry.unit_list; }
void SetWeaponListWindow(win::Hwnd hwnd) { g_registry.weapon_list = hwnd; }
win::Hwnd GetWeaponListWindow() { return g_registry.weapon_list; }
void SetTroopWindow(win::Hwnd hwnd) { g_registry.troop = hwnd; }
win::Hwnd GetTroopWindow() { return g_registry.troop; }
void SetLandFormWindow(win::Hwnd hwnd) { g_registry.land_form = hwnd; }
win::Hwnd GetLandFormWindow() { return g_registry.land_form; }

void SetOrderPending(uint32_t value) { g_registry.order_pending = value; }
uint32_t IsOrderPending() { return g_registry.order_pending; }
uint32_t GetObserverMask() { return 0; }

void ForgetAllWindows() {
  // Saved first because the assignment of a fresh record below would zero the flag along with the
  // windows.
  uint32_t pending = g_registry.order_pending;
  g_registry = Registry{};
  g_registry.order_pending = pending;
}

void ResetWindowRegistry() { g_registry = Registry{}; }

void DestroyMdiChild(win::Hwnd hwnd) {
  // After ForgetAllWindows the client slot is null, so children must be destroyed through here
  // before the slots are emptied. The child's own slot is not touched.
  if (hwnd == nullptr || g_registry.mdi_client == nullptr) return;
  win::SendMessage(g_registry.mdi_client, win::WM_MDIDESTROY, reinterpret_cast<win::WParam>(hwnd),
                   0);
}

win::LResult RedrawMapView() {
  if (g_registry.map_view == nullptr) return 0;
  return win::SendMessage(g_registry.map_view, UM_VIEW_REPAINT, 0, 0);
}

namespace {
// In the last stage, so that resets of the earlier stages can still find their windows here.
const StateReset kCoreWindowRegistryReset(ResetStage::kCore, ResetWindowRegistry);
}  // namespace
