/*
 * Creates, updates and destroys the windows that accompany the map: thinking time, technology
 * list, terrain and troop. The handles of the first two are kept here, those of the other two in
 * the window registry. CreateMapInfoWindows comes first; until then the null tests turn the
 * updates into no action. Updates are mostly posted, so a window redraws when the message loop
 * reaches them, and data passed by pointer has to live in static storage. DestroyMapInfoWindows
 * saves two placements and also ends the launchers' windows.
 */
#include "info/info_windows.h"

#include <cstring>

#include "core/messages.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/info_classes.h"
#include "info/info_launchers.h"
#include "info/info_window_updates.h"
#include "info/rule_notices.h"
#include "info/terrain_names.h"
#include "info/thinking_window.h"
#include "info/turn_start_notice.h"
#include "media/sound_effects.h"
#include "model/building.h"
#include "model/country.h"
#include "model/scenario.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "rules/combat_resolution.h"
#include "rules/display_sight.h"
#include "rules/upper_calls.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kTroopPlacement = 20;
constexpr int kLandFormPlacement = 19;
constexpr int kHeadquartersClass = 21;
constexpr int kCityClass = 22;
// Bytes of text without the terminator, for which the buffer has one more.
constexpr int kHexNameBytes = 24;

win::Hwnd g_thinking = nullptr;
win::Hwnd g_tech_list = nullptr;
// No reset (scratch): the hex's name and the turn's notice, written before they are shown.
char g_hex_name[kHexNameBytes + 1];
// Kept static so that the pointer given to the turn dialog stays valid; every turn clears and
// refills it.
TurnStartNotice g_turn_start;

bool IsFrameMinimised() {
  win::Hwnd frame = PeekFrameWindow();
  return frame != nullptr && win::IsIconic(frame);
}

// Hides a visible window, or shows a hidden one with the opening sound; false when it showed.
bool HideOrShow(win::Hwnd window) {
  if (win::IsWindowVisible(window)) {
    win::ShowWindow(window, win::SW_HIDE);
    return true;
  }
  win::ShowWindow(window, win::SW_SHOWNORMAL);
  PlaySoundEffect(49);
  return false;
}

// The offset that centres the window's client area in the outer area, never negative: 300 wide in
// 800 gives (800 - 300) / 2 = 250, and a window as wide as the outer area or wider gives 0. A null
// window gives {0, 0}.
win::Point CenterOffset(win::Hwnd window, int outer_width, int outer_height) {
  win::Rect r;
  if (window == nullptr || !win::GetClientRect(window, &r)) return {0, 0};
  const int dx = r.Width() < outer_width ? (outer_width - r.Width()) / 2 : 0;
  const int dy = r.Height() < outer_height ? (outer_height - r.Height()) / 2 : 0;
  return {dx, dy};
}

}  // namespace

// Answers 1 even if a creator returned null; the functions below test the handles before they use
// them.
int CreateMapInfoWindows(win::Hwnd mdi_client) {
  g_thinking = CreateThinkingTimeWindow(mdi_client);
  g_tech_list = CreateTechListWindow(mdi_client);
  SetLandFormWindow(CreateLandFormWindow(mdi_client));
  SetTroopWindow(CreateTroopWindow(mdi_client));
  return 1;
}

int DestroyMapInfoWindows(int) {
  win::Hwnd troop = GetTroopWindow();
  win::Hwnd land = GetLandFormWindow();
  // The placements are saved before anything is destroyed, because they can be read only from
  // living windows.
  if (troop != nullptr) SaveWindowPlacement(troop, kTroopPlacement);
  if (land != nullptr) SaveWindowPlacement(land, kLandFormPlacement);
  DestroyMdiChild(land);
  DestroyMdiChild(troop);
  // The thinking window is destroyed directly, unlike the technology list, which is an MDI child.
  // IsWindow guards against a handle whose window has already gone.
  if (g_thinking != nullptr && win::IsWindow(g_thinking)) win::DestroyWindow(g_thinking);
  if (g_tech_list != nullptr && win::IsWindow(g_tech_list)) DestroyMdiChild(g_tech_list);
  DestroyInfoWindows();
  SetLandFormWindow(nullptr);
  g_thinking = nullptr;
  g_tech_list = nullptr;
  return 1;
}

// Clears handles without destroying windows, for when the windows are already gone or the state is
// reset.
int ForgetMapInfoWindows() {
  SetLandFormWindow(nullptr);
  g_thinking = nullptr;
  g_tech_list = nullptr;
  return 1;
}

void SetThinkingTimeWindow(win::Hwnd window) { g_thinking = window; }
win::Hwnd GetThinkingTimeWindow() { return g_thinking; }
void SetTechListWindow(win::Hwnd window) { g_tech_list = window; }
win::Hwnd GetTechListWindow() { return g_tech_list; }

win::Point CenterOffsetInFrame(win::Hwnd window) {
  win::Rect frame{};
  if (win::Hwnd f = PeekFrameWindow()) win::GetClientRect(f, &frame);
  return CenterOffset(window, frame.Width(), frame.Height());
}

win::Point CenterOffsetOnDesktop(win::Hwnd window) {
  const win::Size desktop = win::GetDesktopSize();
  return CenterOffset(window, desktop.cx, desktop.cy);
}

void UpdateThinkingWindow(int corps, int show) {
  if (g_thinking == nullptr) return;
  // Hiding is not done here: the window gets a tick with wParam 1, whereas StopThinkingProgress
  // sends the same message with 0.
  if (show == 0) {
    win::PostMessage(g_thinking, UM_THINKING_TICK, 1, 0);
    return;
  }
  // A hidden window is always placed again; a visible one stays where the player put it unless the
  // test below finds it off the desktop.
  bool place = !win::IsWindowVisible(g_thinking);
  if (!IsFrameMinimised()) {
    win::Rect r;
    win::GetWindowRect(g_thinking, &r);
    const win::Size desktop = win::GetDesktopSize();
    // Only the top left corner is judged: on a desktop 1920 wide, left = 1919 still counts as
    // inside and left = 1920 does not. With the frame minimised the position is not judged at all.
    if (r.left < 0 || r.top < 0 || r.left >= desktop.cx || r.top >= desktop.cy) place = true;
  }
  win::Rect troop;
  // The window goes to the troop window's top left corner and keeps its size. Without a troop
  // window it stays where it is.
  if (place && GetTroopWindow() != nullptr && win::GetWindowRect(GetTroopWindow(), &troop))
    win::SetWindowPos(g_thinking, nullptr, troop.left, troop.top, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  win::PostMessage(g_thinking, UM_THINKING_SHOW, 0, corps & 0xFF);
}

void StopThinkingProgress() {
  if (g_thinking != nullptr) win::PostMessage(g_thinking, UM_THINKING_TICK, 0, 0);
}

void CancelComputerThinking() {
  // The computer's turn is ended first and without regard to the window, so cancelling also works
  // when no thinking window exists. The progress is then finished by a direct call, not a posted
  // message.
  GetUpperCalls().SetComputerTurn(0);
  if (g_thinking != nullptr) FinishThinkingProgress(g_thinking);
}

void NotifyTurnStart(int show) {
  if (show == 0 || IsFrameMinimised()) return;
  win::Hwnd frame = PeekFrameWindow();
  Scenario scenario;
  const int country = scenario.GetCurrentCountry();
  // The frame flashes only when a human plays the country whose turn begins; the notice appears
  // for computer countries too.
  if (HumanCountryOrZero(country) != 0) win::FlashWindow(frame, true);
  Country c;
  c.Attach(country);
  g_turn_start = TurnStartNotice{};
  g_turn_start.country = static_cast<uint8_t>(country);
  g_turn_start.turn = static_cast<uint8_t>(scenario.GetTurn());
  g_turn_start.turn_limit = static_cast<uint8_t>(scenario.GetTurnLimit());
  g_turn_start.funds = c.GetFunds();
  CopyWholeCharacters(g_turn_start.name, sizeof g_turn_start.name, c.GetName());
  ShowTurnStartDialog(frame, &g_turn_start);
}

void ToggleTroopWindow() {
  win::Hwnd troop = GetTroopWindow();
  // HideOrShow answers true when it has just hidden the window, and then there is nothing to
  // update. A window just shown gets 0xFFFF, the selected troop.
  if (troop == nullptr || HideOrShow(troop)) return;
  win::PostMessage(troop, UM_TROOP_UPDATE, 0, 0xFFFF);
}

void UpdateTroopWindow(uint16_t troop) {
  win::Hwnd window = GetTroopWindow();
  if (window != nullptr && win::IsWindowVisible(window))
    win::PostMessage(window, UM_TROOP_UPDATE, 0, troop);
}

void RefreshTroopWindow() {
  win::Hwnd window = GetTroopWindow();
  // Posts -1, whose low 16 bits are the same 0xFFFF that ToggleTroopWindow sends.
  if (window != nullptr && win::IsWindowVisible(window))
    win::PostMessage(window, UM_TROOP_UPDATE, 0, -1);
}

void ToggleTechListWindow() {
  // Hiding happens at once, but a hidden list is only sent its update and is not shown by this
  // call.
  if (g_tech_list == nullptr) return;
  if (win::IsWindowVisible(g_tech_list))
    win::ShowWindow(g_tech_list, win::SW_HIDE);
  else
    win::PostMessage(g_tech_list, UM_TECH_LIST_UPDATE, 0, 0);
}

int IsTechListWindowVisible() {
  return g_tech_list != nullptr && win::IsWindowVisible(g_tech_list) ? 1 : 0;
}

void ToggleLandFormWindow() {
  // The result is not needed: no update follows, so a window shown again has what it last
  // received.
  if (win::Hwnd land = GetLandFormWindow()) HideOrShow(land);
}

int ShowHexTerrainInfo(HexInfo hex) {
  win::Hwnd land = GetLandFormWindow();
  if (land == nullptr) return 0;
  int terrain = hex.terrain_class;
  int mark = 0;
  Building b;
  // Index 255 means no building on the hex; then the terrain class is used as it is and the mark
  // stays 0.
  if (hex.building_index != 255 && b.Attach(hex.building_index)) {
    // The hex counts as seen if one of its sight bits is in the mask of the current country.
    const bool seen = (hex.sight_bits & GetDisplaySightMask(Scenario().GetCurrentCountry())) != 0;
    if (b.IsVictoryTarget() && seen) mark = b.GetTargetMark();
    // An unseen headquarters is passed on as a city, so the window does not give its place away.
    // This must come before the name is made, which depends on the class.
    if (!seen && terrain == kHeadquartersClass) terrain = kCityClass;
  }
  // The name is copied up to its end, never past 24 bytes, and cut between whole characters.
  CopyWholeCharacters(g_hex_name, sizeof g_hex_name,
                      TerrainOrBuildingName(terrain, hex.building_index).c_str());
  // Tested after the name is stored, so GetHexTerrainName is up to date even while the window is
  // hidden and the answer is 0.
  if (!win::IsWindowVisible(land)) return 0;
  // The class goes into the high word and the mark into the low one: class 22 with mark 3 is
  // 0x00160003. The name travels as a pointer and is read after this function has returned, which
  // is why its buffer is static.
  return win::PostMessage(land, UM_LANDFORM_UPDATE,
                          static_cast<win::WParam>(terrain) << 16 | (mark & 0xFFFF),
                          reinterpret_cast<win::LParam>(g_hex_name))
             ? 1
             : 0;
}

const char* GetHexTerrainName() { return g_hex_name; }

namespace {
const StateReset kInfoInfoWindowsReset(ResetStage::kAreas, [] { ForgetMapInfoWindows(); });
}  // namespace
