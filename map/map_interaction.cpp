/*
 * Turns clicks and pointer moves on the map into selections, orders and the troop tip. A click
 * reads its hex, hides what the current country cannot see, and then branches on the turn, the
 * order state and the troop there. Most selections end in RunSelection, which updates the
 * information windows and passes the remembered hex to the order executor. The same path serves
 * selection from outside the map and the search for the next troop that can act. The tip remembers
 * a troop on a pointer move and draws its text later.
 */
#include "map/map_interaction.h"

#include <cstdio>
#include <cstring>

#include "core/data_paths.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "core/window_registry.h"
#include "info/info_window_updates.h"
#include "info/map_window_updates.h"
#include "map/map_menus.h"
#include "map/order_context.h"
#include "map/order_internal.h"
#include "map/order_selection.h"
#include "map/show_hex.h"
#include "map/troop_deployment.h"
#include "map/view_commands.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "rules/clear_report_flag.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"
#include "rules/turn_sequence.h"
#include "rules/upper_calls.h"
#include "rules/victory_texts.h"
#include "ui/tooltip.h"

namespace {

constexpr int kSoundSelect = 42;
constexpr int kTipHeight = 24;
constexpr int kTipPiece = 20;  // the width of each piece of "Comtip.mbm"
constexpr int kPlaceCommanderDone = 2;

constexpr HexInfo kNoClick = {255, 255, 0, 255, 6, 255, 0xFFFF, 0xFFFF, 0, 6, 0};
HexInfo g_clicked = kNoClick;
// The troop last selected while no order was under way; the search for the next one continues
// after it. 0xFFFF makes the search begin at troop 0.
uint16_t g_next_cursor = 0xFFFF;
// Set by UpdateTroopTip and read by DrawTroopTip when the tip is painted; 0xFFFF means there is
// nothing to draw.
uint16_t g_tip_troop = 0xFFFF;

int State() { return GetOrderState(); }
uint16_t Selected() { return static_cast<uint16_t>(GetOrderContext()->troop); }

// Fills the clicked hex from the place (x 0xFF keeps it) and puts the troop in (0xFFFF keeps it).
void FillClicked(uint16_t place, uint16_t troop) {
  // A place holds x in the low byte and y in the high byte: 0x0503 is x 3, y 5. The troop goes in
  // afterwards because GetHexInfo fills in the hex's own.
  if ((place & 0xFF) != 0xFF) GetHexInfo(place & 0xFF, place >> 8, &g_clicked);
  if (troop != 0xFFFF) g_clicked.troop = troop;
}

// What a selection does with the clicked hex: the windows show it and the order executor decides
// what the click means in the current order state.
void RunSelection() {
  const bool idle = State() == ORDER_IDLE;
  if (idle) g_next_cursor = g_clicked.troop;
  PlaySoundEffect(kSoundSelect);
  // During an order the window goes on showing the order's troop, not the one clicked as its
  // target.
  UpdateTroopWindow(idle ? g_clicked.troop : Selected());
  ShowHexTerrainInfo(g_clicked);
  // Comes last because it acts on the order state, which the lines above read to choose what to
  // show.
  ExecuteOrder(order::Pack(g_clicked.x, g_clicked.y), g_clicked.troop);
}

// The troop window after a click that selected nothing.
void ShowInWindows(const HexInfo& shown) {
  UpdateTroopWindow(State() == ORDER_IDLE ? shown.troop : Selected());
  ShowHexTerrainInfo(shown);
}

// A troop of the current country that can act now: on the map, not done, and out of any carrier
// or in one whose cargo may get out where it stands.
bool CanActNow(uint16_t troop) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return false;
  // A low position byte of 0xFF means that the troop is not on the map.
  if (t.GetCountry() != order::CurrentCountry() || (t.GetPosition() & 0xFF) == 0xFF) return false;
  if (t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_DONE)) return false;
  return !(t.GetStatus() & TROOP_ABOARD) || CanUnloadAt(t.GetPosition(), troop, 1);
}

bool SeenByCurrent(const HexInfo& h) {
  const int current = order::CurrentCountry();
  // Country n has bit n - 1: country 3 tests the value 4. The range check comes first, so another
  // number sees nothing and never causes a negative shift.
  const bool bit = current >= 1 && current <= 5 && (h.sight_bits & (1 << (current - 1)));
  // Either of these two flags hides the hex's troop even when the country's own bit is set.
  return bit && !(h.sight_bits & (SIGHT_STEALTH | SIGHT_SUBMERGED));
}

int OnSetUpClick(const HexInfo& h) {
  if (h.building_kind != BUILDING_HEADQUARTERS) return 0;
  win::Hwnd frame = GetFrameWindow();
  if (GetUpperCalls().PlaceCommanderAtSite(frame, h) == kPlaceCommanderDone)
    win::PostMessage(frame, win::WM_COMMAND, IDM_END_TURN, 0);
  return 1;
}

int OnTroopClick(win::Hwnd view, uint16_t place, const HexInfo& h, int x, int y) {
  const uint16_t troop = h.troop;
  const int state = State();
  if (state == ORDER_IDLE && CountryOfTroop(troop) == order::CurrentCountry()) {
    if (BuildCargoMenu(troop)) {
      ShowDropMenu(view, x, y);
      // Only remembers the hex and troop: with a cargo menu open no selection is run, and the
      // choice in the menu decides what follows.
      FillClicked(place, troop);
      return 1;
    }
    FillClicked(place, troop);
    RunSelection();
    return 1;
  }
  if (state == ORDER_IDLE) {
    // Another country's troop is shown, never selected; holding the button shows its range.
    FillClicked(place, troop);
    RunSelection();
    return 0;
  }
  // A second click on the troop already selected changes nothing and is not passed to the order
  // executor.
  if (state == ORDER_SELECTED && troop == Selected()) return 0;
  FillClicked(place, troop);
  RunSelection();
  return 1;
}

}  // namespace

uint16_t GetTipTroop() { return g_tip_troop; }

int OnMapHexClick(win::Hwnd view, uint16_t place, int x, int y) {
  if ((place & 0xFF) == 0xFF) return 0;
  HexInfo h;
  GetHexInfo(place & 0xFF, place >> 8, &h);
  if (h.x == 255) return 0;
  ShowHexTerrainInfo(h);
  if (Scenario().GetTurn() == 0) return OnSetUpClick(h);
  if (!SeenByCurrent(h)) {
    // The windows get a copy without the troop and its weapon, so a click on an unseen hex does
    // not give away who stands there.
    HexInfo shown = h;
    shown.troop = 0xFFFF;
    shown.troop_weapon = 0xFFFF;
    ShowInWindows(shown);
    if (State() == ORDER_IDLE) return 0;
    // The order executor deals with a hidden troop: the clicked hex holds it.
    FillClicked(place, 0xFFFF);
    RunSelection();
    return 1;
  }
  if (h.troop == 0xFFFF) {
    if (State() == ORDER_IDLE) {
      if (DeployTroopAtHex(h) == -1) return 0;
      ShowInWindows(h);
      return 1;
    }
    FillClicked(place, 0xFFFF);
    RunSelection();
    return 1;
  }
  return OnTroopClick(view, place, h, x, y);
}

// With go 0 the hex and troop are only remembered, with no sound, window update or order.
void SelectTroopAt(uint16_t troop, uint16_t place, int go) {
  FillClicked(place, troop);
  if (go) RunSelection();
}

// A selected troop takes one cancel and a targeted order two, one for each step. This happens
// before the check, so the running order is dropped even when the new troop cannot act.
void SelectTroop(uint16_t troop) {
  if (State() == ORDER_SELECTED) {
    CancelOrder();
  } else if (State() == ORDER_TARGETED) {
    CancelOrder();
    CancelOrder();
  }
  if (!CanActNow(troop)) return;
  const uint16_t at = GetTroopHex(troop);
  ShowHexInView(at & 0xFF, at >> 8, static_cast<int>(VIEWCMD_CENTER_HEX));
  FillClicked(at, troop);
  RunSelection();
}

uint16_t FindNextIdleTroop() {
  const int current = order::CurrentCountry();
  if (current < 1 || current > 5) return 0xFFFF;
  // With the cursor at 7 the search tries 8 to the last troop, then the whole range from 0, so
  // troop 7 can be found again if no other can act. The cursor does not move to the troop found
  // here; RunSelection does that once it is selected.
  g_next_cursor = g_next_cursor == 0xFFFF ? 0 : static_cast<uint16_t>(g_next_cursor + 1);
  const int from = g_next_cursor < kTroopCount ? g_next_cursor : kTroopCount;
  for (int i = from; i < kTroopCount; ++i)
    if (CanActNow(static_cast<uint16_t>(i))) return static_cast<uint16_t>(i);
  for (int i = 0; i < kTroopCount; ++i)
    if (CanActNow(static_cast<uint16_t>(i))) return static_cast<uint16_t>(i);
  return 0xFFFF;
}

void SelectNextIdleTroop() {
  const uint16_t troop = FindNextIdleTroop();
  if (troop != 0xFFFF) SelectTroop(troop);
}

void ResetMapSelection() {
  g_next_cursor = 0xFFFF;
  g_tip_troop = 0xFFFF;
  UpdateTroopWindow(0xFFFF);
  ForgetPlayerViewPosition();
  GetUpperCalls().SetAutoDeploying(0);
  SetClearReportRunning(0);
}

// Touches only this file's own variables and no window, unlike ResetMapSelection, which leaves the
// clicked hex as it is.
void ResetMapInteraction() {
  g_clicked = kNoClick;
  g_next_cursor = 0xFFFF;
  g_tip_troop = 0xFFFF;
}

std::string TroopTipText(uint16_t troop) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return {};
  char name[40];
  std::snprintf(name, sizeof name, "%s", TrimTrailingSpaces(t.GetWeaponName()));
  char text[64];
  // Both buffers cut long text: the weapon name to 39 bytes and the whole tip to 63, which also
  // limits the tip's width.
  std::snprintf(text, sizeof text, "%s %s", name, UnitClassName(GetTroopUnitClass(troop)));
  return text;
}

int UpdateTroopTip(win::Hwnd owner, uint16_t place, int x, int y) {
  if (State() != ORDER_IDLE) return 0;
  HexInfo h;
  GetHexInfo(place & 0xFF, place >> 8, &h);
  Troop t;
  if (h.x == 255 || !SeenByCurrent(h) || h.troop == 0xFFFF || !t.Attach(h.troop) ||
      t.GetWeaponId() == TROOP_NONE) {
    HideToolTip(owner);
    g_tip_troop = 0xFFFF;
    return 0;
  }
  // Must be set before the tip is shown, because DrawTroopTip takes its text from this troop.
  g_tip_troop = h.troop;
  const int length = static_cast<int>(TroopTipText(h.troop).size());
  // Allows 10 pixels a byte plus 20 for the ends: 10 bytes give 120. DrawTroopTip computes the
  // same width, so the two must change together.
  ShowToolTip(owner, x, y, 10 * (length + 2), kTipHeight);
  return 1;
}

void DrawTroopTip(gdi::Hdc dc) {
  if (g_tip_troop == 0xFFFF || dc == nullptr) return;
  const std::string text = TroopTipText(g_tip_troop);
  const int length = static_cast<int>(text.size());
  const int width = 10 * (length + 2);
  char path[kPathBytes];
  DibPicture frame(MakeDataPath("Comtip.mbm", path));
  // Without the frame picture the text is still drawn.
  if (frame.HasPixels()) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), frame.GetBitmap());
    SelectGamePalette(memory.get());
    gdi::BitBlt(dc, 0, 0, kTipPiece, kTipHeight, memory.get(), 0, 0, gdi::SRCCOPY);
    // The middle pieces are 20 wide but step by 8, so they overlap without gaps. For 10 bytes they
    // start at 20, 28 and so on to 116; the end piece is drawn last at 110 to cover them up to the
    // tip's edge at 120.
    for (int k = 0; 8 * k <= 10 * length; ++k)
      gdi::BitBlt(dc, 20 + 8 * k, 0, kTipPiece, kTipHeight, memory.get(), 20, 0, gdi::SRCCOPY);
    gdi::BitBlt(dc, width - 10, 0, kTipPiece, kTipHeight, memory.get(), 30, 0, gdi::SRCCOPY);
  }
  DrawStyledText(dc, 20, 4, text.c_str(), 16, 0, 1, 2);
}

namespace {
const StateReset kMapMapInteractionReset(ResetStage::kAreas, ResetMapInteraction);
}  // namespace
