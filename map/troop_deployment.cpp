/*
 * Puts a waiting troop on a clicked hex and refreshes the marks and views that depend on it.
 * DeployTroopAtHex gathers up to three candidate corps from nearby buildings, DeployTroop narrows
 * them to one corps and takes the troop from the deployment window, and PlaceTroopOnHex then
 * writes both the troop and the hex. With several candidates SelectCommanderForDeployment fills
 * g_choice, which the troop count and the portrait dialog read, so it must be set before either
 * runs. FindFreeTroopSlot stands apart from this path and just searches the troop table.
 */
#include "map/troop_deployment.h"

#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_flow_calls.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "info/info_window_updates.h"
#include "map/deployment_dialog.h"
#include "map/hex_marks.h"
#include "map/order_internal.h"
#include "map/view_commands.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "resources/title_report_templates.h"
#include "rules/sight.h"
#include "rules/troop_queries.h"
#include "ui/commander_drawing.h"

namespace {

constexpr int kCorpsLimit = 20;
constexpr int kSoundPlaced = 2;
constexpr int kNoCorps = 255;
// The corps choice: portrait i at (50 + 92 i, 90), 84 x 96; the prompt at (26, 20).
constexpr int kPortraitLeft = 50, kPortraitStep = 92, kPortraitTop = 90;
constexpr int kPortraitWidth = 84, kPortraitHeight = 96;
constexpr int kPromptX = 26, kPromptY = 20, kPromptSize = 14, kPromptStyle = 2;

DeployChoice g_choice = {{0xFF, 0xFF, 0xFF}, 6, 0xFFFF};

// The corps of a building of the country whose slots hold corps with waiting troops of the
// country; answers the new count, at most three.
int AddWaitingCorps(const HexInfo& h, int country, uint8_t* list, int count) {
  if (h.x == 255 || h.building_kind > 7 || h.owner != country) return count;
  Building b;
  if (!b.Attach(h.building_index)) return count;
  for (int slot = 0; slot < 3 && count < 3; ++slot) {
    const int corps = b.GetCommanderSlot(slot);
    if (corps != kNoCorps && CountUndeployedTroops(country, corps) > 0)
      list[count++] = static_cast<uint8_t>(corps);
  }
  return count;
}

bool CanCorpsDeployNear(int country, int corps, uint16_t place) {
  return GetShellCalls().CanCorpsDeployAround(country, corps, place);
}

struct CorpsChoiceState {
  explicit CorpsChoiceState(win::LParam) {}
  std::unique_ptr<DibPicture> picture;
};

intptr_t OnChoiceInit(win::Hwnd dialog, CorpsChoiceState* s) {
  char path[kPathBytes];
  s->picture = std::make_unique<DibPicture>(MakeDataPath("dispose.mbm", path));
  if (!s->picture->HasPixels()) {
    // Without its picture the choice has nothing to show: it ends at once, as a right click.
    s->picture.reset();
    win::EndDialog(dialog, kNoCorps);
    return 1;
  }
  const int w = s->picture->GetWidth(), h = s->picture->GetHeight();
  const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2;
  const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2;
  // A picture larger than the screen would give a negative corner, so the corner is held at 0; on
  // a 1024 wide screen a 400 wide picture stands at x = 312.
  win::MoveWindow(dialog, x < 0 ? 0 : x, y < 0 ? 0 : y, w, h, true);
  for (int i = 0; i < 3; ++i) {
    if (g_choice.corps[i] == 0xFF) continue;
    DrawCommanderPortrait(dialog, s->picture.get(), g_choice.corps[i],
                          kPortraitLeft + kPortraitStep * i, kPortraitTop);
  }
  // The prompt, like the portraits, is drawn into the picture itself, so WM_PAINT has just one
  // image to copy.
  win::WindowDc window_dc(dialog);
  gdi::MemoryDc memory(window_dc.get());
  if (memory) {
    gdi::Selection picked(memory.get(), s->picture->GetBitmap());
    SelectGamePalette(memory.get());
    DrawStyledText(memory.get(), kPromptX, kPromptY, "部隊が所属する軍団長を選択して下さい。",
                   kPromptSize, 0, 1, kPromptStyle);
  }
  return 1;
}

void OnChoicePaint(win::Hwnd dialog, CorpsChoiceState* s) {
  // BeginPaint and EndPaint run even without a picture; otherwise the region would stay invalid
  // and WM_PAINT would keep coming.
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(dialog, &ps);
  if (s->picture != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), s->picture->GetBitmap());
    SelectGamePalette(dc);
    SelectGamePalette(memory.get());
    const win::Rect& r = ps.rcPaint;
    gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                gdi::SRCCOPY);
  }
  win::EndPaint(dialog, &ps);
}

// Answers the corps number, not the slot. The portraits cover x 50 to 133, 142 to 225 and 234 to
// 317, so (150, 100) gives the corps in slot 1. None is -1 because 0 is accepted as a corps.
int PortraitUnder(int x, int y) {
  for (int i = 0; i < 3; ++i) {
    if (g_choice.corps[i] == 0xFF) continue;
    const int left = kPortraitLeft + kPortraitStep * i;
    if (x >= left && x < left + kPortraitWidth && y >= kPortraitTop &&
        y < kPortraitTop + kPortraitHeight)
      return g_choice.corps[i];
  }
  return -1;
}

}  // namespace

DeployChoice* GetDeployChoice() { return &g_choice; }

int DeployTroopAtHex(const HexInfo& h) {
  const int country = order::CurrentCountry();
  uint8_t list[3] = {0xFF, 0xFF, 0xFF};
  int count = AddWaitingCorps(h, country, list, 0);
  // The neighbours are asked only when the hex's own building offered no corps; the search ends
  // once the list of three is full.
  if (count == 0) {
    HexInfo around[6];
    GetHexNeighbours(h.x, h.y, around);
    for (const HexInfo& n : around) {
      count = AddWaitingCorps(n, country, list, count);
      if (count >= 3) break;
    }
  }
  if (count == 0) return -1;
  const uint16_t troop = DeployTroop(country, h, count, list);
  if (troop == 0xFFFF) return 0;
  const uint16_t place = order::Pack(h.x, h.y);
  // Must come before the marks and the count of waiting troops below, which are to see the hex
  // taken and the troop out of the reserve.
  PlaceTroopOnHex(troop, place);
  if (!DebugFlags::GetMoveKeepsAction()) MarkTroopDone(troop);
  ClearHexMarks(0);
  MarkDeployableHexes();
  RedrawMapView();
  Troop t;
  if (t.Attach(troop) && CountUndeployedTroops(country, t.GetCorps()) == 0)
    AnnounceCorpsDeployed(country, t.GetCorps());
  order::RedrawView(0);
  return 1;
}

uint16_t DeployTroop(int country, const HexInfo& h, int count, const uint8_t* corps) {
  const uint16_t place = order::Pack(h.x, h.y);
  int chosen = kNoCorps;
  if (count == 1) {
    if (!CanCorpsDeployNear(country, corps[0], place)) return 0xFFFF;
    chosen = corps[0];
  } else {
    bool any = false;
    for (int i = 0; i < count && i < 3; ++i)
      any = CanCorpsDeployNear(country, corps[i], place) || any;
    if (!any) return 0xFFFF;
    uint8_t three[3] = {0xFF, 0xFF, 0xFF};
    // Padded with 255, as SelectCommanderForDeployment reads three entries whatever the count.
    for (int i = 0; i < count && i < 3; ++i) three[i] = corps[i];
    chosen = SelectCommanderForDeployment(GetMapViewWindow(), 100, 100, country, three, place);
    if (chosen == kNoCorps) return 0xFFFF;
  }
  const uint16_t troop = ShowDeployment(GetMapViewWindow(), 100, 100, place, chosen);
  if (troop != 0xFFFF) ToggleStrategyInfo(GetMdiClient(), 1);
  return troop;
}

int SelectCommanderForDeployment(win::Hwnd parent, int /*x*/, int /*y*/, int country,
                                 const uint8_t* corps, uint16_t place) {
  if (country < 1 || country > 5) return kNoCorps;
  g_choice.country = static_cast<uint8_t>(country);
  g_choice.place = place;
  for (int i = 0; i < 3; ++i) g_choice.corps[i] = corps[i];
  int slot = 0;
  const int placeable = CountPlaceableTroops(&slot);
  if (placeable == 0) return kNoCorps;
  // A single troop needs no question. With corps {4, 9, 255} and one placeable troop, in corps 9,
  // slot is 1 and 9 is returned; two troops of the same corps still open the dialog.
  if (placeable == 1) return g_choice.corps[slot];
  EnsureTitleReportTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_POPUP_SCREEN, parent,
                                              CommanderSelectDialogProc, 0));
}

int CountPlaceableTroops(int* slot) {
  HexInfo h;
  GetHexInfo(g_choice.place & 0xFF, g_choice.place >> 8, &h);
  int count = 0;
  Troop t;
  Weapon w;
  for (int s = 0; s < 3; ++s) {
    if (g_choice.corps[s] == 0xFF) continue;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != g_choice.country) continue;
      if (!(t.GetStatus() & TROOP_UNDEPLOYED) || t.GetCorps() != g_choice.corps[s]) continue;
      // A move cost of 0 for the terrain rules the weapon out, and a hex with x 255 rules out
      // every troop, which makes the count 0.
      if (h.x == 255 || !w.Attach(t.GetWeaponId()) || w.GetMoveCost(h.terrain_class) == 0) continue;
      ++count;
      // Overwritten by each match, so it settles the corps when the count is 1; with no match it
      // stays unchanged.
      if (slot) *slot = s;
    }
  }
  return count;
}

intptr_t CommanderSelectDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam /*wp*/,
                                   win::LParam lp) {
  DialogState<CorpsChoiceState> state(dialog, msg, lp);
  CorpsChoiceState* s = state.get();
  if (msg == win::WM_INITDIALOG) return s ? OnChoiceInit(dialog, s) : 1;
  if (s == nullptr) return 0;
  switch (msg) {
    case win::WM_PAINT:
      OnChoicePaint(dialog, s);
      return 1;
    case win::WM_LBUTTONDOWN: {
      const int corps = PortraitUnder(win::GetXParam(lp), win::GetYParam(lp));
      if (corps >= 0) win::EndDialog(dialog, corps);
      return 1;
    }
    case win::WM_RBUTTONDOWN:
      win::EndDialog(dialog, kNoCorps);
      return 1;
    case win::WM_DESTROY:
      s->picture.reset();
      return 1;
    default:
      return 0;
  }
}

uint16_t FindFreeTroopSlot(int /*country*/, int corps) {
  Troop t;
  int in_corps = 0;
  int free_row = -1;
  // The scan goes on after a free row is found, because the corps' troops must be counted in full,
  // waiting ones included. With 19 troops the lowest free row is given, with 20 the answer is
  // 0xFFFF.
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) {
      if (free_row < 0) free_row = i;
    } else if (t.GetCorps() == corps) {
      ++in_corps;
    }
  }
  if (in_corps >= kCorpsLimit || free_row < 0) return 0xFFFF;
  return static_cast<uint16_t>(free_row);
}

void PlaceTroopOnHex(uint16_t troop, uint16_t place) {
  Troop t;
  MapHex hex;
  if (troop == 0xFFFF || (place & 0xFF) == 0xFF || (place >> 8) == 0xFF) return;
  // The checks finish before the first write, so a refused call changes neither the troop nor the
  // hex.
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE || !hex.AttachPos(place)) return;
  // Cleared before the status is copied to the hex below, so the hex gets the status of a deployed
  // troop.
  t.RemoveStatus(TROOP_UNDEPLOYED);
  t.SetPosition(place);
  hex.SetTroop(troop);
  hex.SetTroopWeapon(t.GetWeaponId());
  hex.AddTroopStatus(t.GetStatus() & 0xFF);
  hex.SetTroopCountry(t.GetCountry());
  hex.SetTroopStrength(t.GetStrength());
  PlaySoundEffect(0);
  PlaySoundEffect(kSoundPlaced);
}

void MarkTroopDone(uint16_t troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;
  t.AddStatus(TROOP_DONE);
  UpdateSightMap();
  order::UpdateHqMap();
}

namespace {
const StateReset kMapTroopDeploymentReset(ResetStage::kAreas, [] {
  // Repeats the initial values of g_choice; country 6 is outside the 1 to 5 that the corps choice
  // accepts.
  g_choice = DeployChoice{{0xFF, 0xFF, 0xFF}, 6, 0xFFFF};
});
}  // namespace
