/*
 * Builds and shows the map's two picture menus. Both are filled into the one shared popup menu, so
 * each Build call first clears what the other left there, and the matching Show call has to follow
 * before the next Build. The cargo menu also keeps its troops in g_cargo, from which
 * TakeCargoMenuChoice later turns a command id back into a troop. Building the command menu
 * additionally records the clicked troop for the arms exchange and its corps for the special
 * skills.
 */
#include "map/map_menus.h"

#include <cstdio>

#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "core/window_registry.h"
#include "map/order_code.h"
#include "map/order_context.h"
#include "media/sound_effects.h"
#include "model/building.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/menu.h"
#include "platform/win/win.h"
#include "rules/campaign_queries.h"
#include "rules/computer_turn.h"
#include "rules/hex_info.h"
#include "rules/special_skills.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"
#include "ui/popup_menu.h"

namespace {

constexpr int kSoundMenu = 49;
constexpr int kMenuAbove = 14;  // the menu opens this far above the click
constexpr const char* kMenuFrame = "downmenu.mbm";
// The developer spot of the map view's client area, with Shift held.
constexpr int kSpotLeft = 32, kSpotRight = 34, kSpotTop = 52, kSpotBottom = 54;

uint16_t g_cargo[kCargoMenuEntries] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

int StateIf(bool normal) { return normal ? POPUP_ITEM_NORMAL : POPUP_ITEM_GREYED; }

// A country-1 troop on an allied building that serves it, whose weapon type has two or more
// armament sets with arms, may exchange its armament.
bool MayExchangeArms(const HexInfo& h) {
  Building b;
  Troop t;
  if (h.troop == 0xFFFF || h.building_index == 255 || !b.Attach(h.building_index)) return false;
  if (!t.Attach(h.troop) || t.GetWeaponId() == TROOP_NONE) return false;
  if (!b.ServesCategory(GetTroopCategory(h.troop)) || !AreAllied(h.owner, t.GetCountry()) ||
      t.GetCountry() != 1)
    return false;
  Weapon w;
  if (!w.Attach(t.GetWeaponId())) return false;
  // At least two of the four sets must have arms, since one set leaves nothing to change to: arms
  // in sets 0 and 2 count 2 and pass, arms in set 0 alone fail.
  int sets = 0;
  for (int set = 0; set < 4; ++set) sets += w.HasArms(set) ? 1 : 0;
  return sets >= 2;
}

}  // namespace

int BuildCargoMenu(uint16_t carrier) {
  ClearPopupMenu();
  Troop c;
  if (carrier == 0xFFFF || !c.Attach(carrier) || c.GetWeaponId() == TROOP_NONE) return 0;
  g_cargo[0] = carrier;
  if (c.GetCarriedCount() == 0) return 0;
  for (int slot = 0; slot < TroopRecord::kCarriedPlaces; ++slot)
    g_cargo[slot + 1] = c.GetCarried(slot);
  // The slots are already stored by now, but the 0 returned tells the caller not to show the menu.
  if (!CanUnloadAt(c.GetPosition(), carrier, 1)) return 0;
  int added = 0;
  Troop t;
  for (int i = 0; i < kCargoMenuEntries; ++i) {
    // An empty slot adds no item yet keeps its number: with cargo in slots 0 and 2 the ids are
    // 3000, 3001 and 3003, so each id still finds its own entry.
    if (g_cargo[i] == 0xFFFF || !t.Attach(g_cargo[i]) || t.GetWeaponId() == TROOP_NONE) continue;
    char name[17];
    std::snprintf(name, sizeof name, "%.16s", TrimTrailingSpaces(t.GetName()));
    char text[kPopupItemTextBytes];
    // Names are cut and padded to 16 bytes so that the marks line up; the mark tells whether the
    // troop has TROOP_DONE set.
    std::snprintf(text, sizeof text, "%-16s  %s", name, (t.GetStatus() & TROOP_DONE) ? "終" : "未");
    added += AddPopupItem(IDM_CARGO_FIRST + i, text, POPUP_ITEM_CHECKED) ? 1 : 0;
  }
  return added > 0 ? 1 : 0;
}

int ShowDropMenu(win::Hwnd owner, int x, int y) {
  PlaySoundEffect(kSoundMenu);
  TrackPopupMenuAt(owner, x, y - kMenuAbove, kMenuFrame, POPUP_LOOK_FRAMED);
  return 0;
}

uint16_t TakeCargoMenuChoice(int id) {
  const int i = id - IDM_CARGO_FIRST;
  // The id is checked before it is used as an index, so commands of other menus give 0xFFFF.
  if (i < 0 || i >= kCargoMenuEntries || g_cargo[i] >= kTroopCount) return 0xFFFF;
  return g_cargo[i];
}

void BuildMapCommandMenu(win::Hwnd /*window*/, uint16_t place) {
  ClearPopupMenu();
  // Dropped first, so that the troop of an earlier right click does not stay set when this hex
  // allows no exchange.
  SetWeaponExchangeTroop(0xFFFF);
  HexInfo h;
  GetHexInfo(place & 0xFF, place >> 8, &h);
  const bool computer = IsComputerTurn();
  const int turn = Scenario().GetTurn();
  const bool idle = GetOrderState() == ORDER_IDLE;
  // Items that do not apply are greyed rather than left out, so the menu has the same rows each
  // time. Saving and the special orders also need a turn other than 0.
  AddPopupItem(IDM_END_TURN, "自勢力ターン終了", StateIf(!computer));
  AddPopupItem(IDM_SEPARATOR, "  ", StateIf(!computer));
  AddPopupItem(IDM_SAVE, "上書き保存", StateIf(!computer && turn != 0));
  AddPopupItem(IDM_SEPARATOR, "  ", StateIf(!computer));
  AddPopupItem(IDM_MAP_SIZE, "ﾏｯﾌﾟｻｲｽﾞ変更", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_HEX_LINES, "ﾍｯｸｽﾗｲﾝ表示", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_SEPARATOR, "  ", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_SPECIAL_ORDERS, "特殊命令", StateIf(idle && !computer && turn != 0));
  AddPopupItem(IDM_SEPARATOR, "  ", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_NEXT_TROOP, "次部隊検索", StateIf(!computer));
  AddPopupItem(IDM_BACK_TO_HQ, "司令部に戻る", StateIf(!computer));
  const bool exchange = MayExchangeArms(h);
  if (exchange) SetWeaponExchangeTroop(h.troop);
  AddPopupItem(IDM_WEAPON_EXCHANGE, "武装交換", StateIf(exchange));
  Troop t;
  SetSkillCorps(h.troop != 0xFFFF && t.Attach(h.troop) ? t.GetCorps() : 0xFF);
}

int ShowMapCommandMenu(win::Hwnd owner, int screen_x, int screen_y) {
  // The developer spot is given in client pixels of the map view, so the screen point is converted
  // before the comparison.
  win::Point spot{screen_x, screen_y};
  if (win::Hwnd view = GetMapViewWindow()) win::ScreenToClient(view, &spot);
  if (IsShiftDown() && spot.x >= kSpotLeft && spot.x <= kSpotRight && spot.y >= kSpotTop &&
      spot.y <= kSpotBottom) {
    PlaySoundEffect(kSoundMenu);
    if (win::Hmenu test = GetShellCalls().GetTestSubMenu())
      win::TrackPopupMenu(test, win::TPM_RIGHTBUTTON, screen_x, screen_y, 0, owner, nullptr);
    return 0;
  }
  // The picture menu is placed in client pixels of the frame, whereas the Win32 test menu above
  // takes the screen point as it is.
  win::Point at{screen_x, screen_y - kMenuAbove};
  if (win::Hwnd frame = PeekFrameWindow()) win::ScreenToClient(frame, &at);
  PlaySoundEffect(kSoundMenu);
  TrackPopupMenuAt(owner, at.x, at.y, kMenuFrame, POPUP_LOOK_FRAMED);
  return 0;
}

void DestroyMapMenus() {}

namespace {
// After this reset every cargo command id gives 0xFFFF until a menu is built again.
const StateReset kMapMapMenusReset(ResetStage::kAreas, [] {
  for (uint16_t& troop : g_cargo) troop = 0xFFFF;
});
}  // namespace
