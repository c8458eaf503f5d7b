#include "campaign/hq/reequip_tab.h"

#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "info/game_message.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "ui/corps_troops.h"
#include "ui/deferred_actions.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"

namespace {

using namespace strengthen;

constexpr win::Rect kFaceTileRect{kFaceX, kFaceY, kFaceX + 84, kFaceY + 96};

constexpr int kSpriteKey = 0;
// Below this much money the page arrows recolour the prices by the trade-in value as well.
constexpr int kRecolourMoneyLimit = 12000;
constexpr win::Rect kTopBand{0, 0, 640, 83};

// The open tab: its corps, the selected troop and its cell, the mode, the cells of the troops
// the all-troops mode re-equips and the weapon under the mouse.
struct ReequipState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit ReequipState(win::LParam) {}
  win::Hwnd window = nullptr;
  int corps = 0;
  int selected_troop = -1;
  int selected_cell = -1;
  int mode = REEQUIP_ONE_TROOP;
  int match[kReequipCells] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int hovered_weapon = -1;
};

ReequipState* StateOf(win::Hwnd window) {
  return PictureScreenState<ReequipState>(window, ReequipDlgProc);
}
// The tab open as the section's tab, or null.
ReequipState* OpenReequipTab() { return StateOf(GetStrengthenWindow()); }

void DrawCorps(win::Hwnd window, ReequipState& t, int corps);
void MarkTargets(win::Hwnd window, ReequipState& t);

DibPicture* Working() { return GetStrengthenWorking(); }
DibPicture* Background() { return GetStrengthenBackground(); }

int PriceOf(int weapon) {
  Weapon w;
  return weapon >= 0 && w.Attach(weapon) ? w.GetPrice() * 10 : 0;
}
int WeaponOf(int troop) {
  Troop t;
  return troop >= 0 && t.Attach(troop) && t.GetWeaponId() != TROOP_NONE ? t.GetWeaponId() : -1;
}

void Sprite(const char* sheet, int sx, int sy, int w, int h, int x, int y, int key,
            DibPicture* into) {
  DrawSprite(into, x, y, GetStrengthenSheet(sheet), sx, sy, w, h, key);
}

void RestoreArea(int x, int y, int w, int h) {
  RestoreFrom(Working(), Background(), x, y, w, h, SPRITE_KEY_INDEX);
}
void Repaint(win::Hwnd window, const win::Rect& r) {
  RepaintArea(window, r.left, r.top, r.Width(), r.Height());
}

// The troop grid without any frame or overlay, from the backup the painter made.
void RestoreGrid() {
  CopyPictureRect(Working(), kGridX, kGridY, kGridWidth, kGridHeight, GetTroopGridBackup(), 0, 0);
}

void DrawModeButton(int mode, bool pressed) {
  const int sy = mode == REEQUIP_ONE_TROOP ? 216 : 236;
  const win::Rect& r =
      mode == REEQUIP_ONE_TROOP ? reequip::kOneTroopButton : reequip::kAllTroopsButton;
  Sprite(pressed ? "Op2_bt2.bmp" : "Op2_bt1.bmp", 200, sy, 100, 20, r.left, r.top, SPRITE_KEY_INDEX,
         pressed ? Working() : Background());
}

// The static looks of the tab drawn into its background: the picker's normal look, the two mode
// buttons and the inactive page arrows.
void DrawStaticLooks() {
  DibPicture* bg = Background();
  Sprite("Op2_bt1.bmp", 376, 0, 48, 24, kPickerX, kPickerY, SPRITE_KEY_INDEX, bg);
  DrawModeButton(REEQUIP_ONE_TROOP, false);
  DrawModeButton(REEQUIP_ALL_TROOPS, false);
  Sprite("Op2_bt3.bmp", 384, 120, 24, 48, weapon_list::kArrowX, weapon_list::kDownArrowY,
         SPRITE_KEY_INDEX, bg);
  Sprite("Op2_bt3.bmp", 360, 120, 24, 48, weapon_list::kArrowX, weapon_list::kUpArrowY,
         SPRITE_KEY_INDEX, bg);
}

// A synthetic press choosing the selected troop's class afresh (the only one available).
void ChooseTroopClass(win::Hwnd window) {
  win::SendMessage(window, win::WM_LBUTTONDOWN, 0, win::MakeLParam(kChooseClassX, kForgetClassY));
}

void RecolourReequipPrices(win::Hwnd window, const ReequipState& t) {
  const int64_t reach = static_cast<int64_t>(GetCampaignMoney()) + TradeInValue(t.selected_troop);
  const int top = GetWeaponListPageTop();
  for (int slot = 0; slot < kWeaponListPage && top + slot < GetWeaponListCount(); ++slot) {
    const int price = PriceOf(GetWeaponListEntry(top + slot));
    DrawWeaponListPrice(window, slot, reach < price ? 2 : 0);
  }
}

// The troop line of the selected troop, drawn over its own cell put back without marks.
void DrawSelectedLine(win::Hwnd window, const ReequipState& t) {
  if (t.selected_troop < 0 || t.selected_cell < 0) return;
  const win::Point o = TroopCellOrigin(t.selected_cell);
  CopyPictureRect(Working(), o.x, o.y, kCellSize, kCellSize, GetTroopGridBackup(), o.x - kGridX,
                  o.y - kGridY);
  DrawTroopInfoLine(window, t.selected_cell, t.selected_troop, 0);
}

// The cell of the troop as the painter placed it, or -1.
int CellOfTroop(int troop) {
  for (int cell = 0; cell < kGridCells; ++cell)
    if (troop >= 0 && GetCorpsPanelTroop(cell) == troop) return cell;
  return -1;
}

void OnInit(win::Hwnd dialog, ReequipState& t) {
  t.window = dialog;
  SetHoveredWeaponPrice(0);
  t.corps = GetStrengthenCorps(dialog);
  GameImage().StoreTroops();
  DrawStaticLooks();
  CopyPictureRect(Working(), 0, 0, kTabWidth, kTabHeight, Background(), 0, 0);
  DrawStrengthenTabBar(dialog, STRENGTHEN_REEQUIP);
  DrawStrengthenMoney(dialog);
  DrawCorps(dialog, t, t.corps);
  FinishStrengthenOpening(dialog, STRENGTHEN_REEQUIP, STRENGTHEN_HINT_REEQUIP);
}

void SwitchToOneTroop(win::Hwnd window, ReequipState& t) {
  t.mode = REEQUIP_ONE_TROOP;
  RestoreArea(reequip::kOneTroopButton.left, reequip::kOneTroopButton.top, 100, 40);
  if (CountCorpsTroops(t.corps) > 0) {
    RestoreGrid();
    // The first troop the money still reaches becomes the selected one; when the hovered weapon
    // was out of reach of every matching troop, the selected troop stays on its own cell.
    if (t.match[0] >= 0) {
      t.selected_cell = t.match[0];
      t.selected_troop = GetCorpsPanelTroop(t.selected_cell);
    }
    if (t.selected_troop >= 0) DrawTroopInfoLine(window, t.selected_cell, t.selected_troop, 0);
  }
  DrawModeButton(REEQUIP_ONE_TROOP, true);
  Repaint(window, {28, 224, 248, 470});
  PlaySoundEffect(3);
}

void SwitchToAllTroops(win::Hwnd window, ReequipState& t) {
  t.mode = REEQUIP_ALL_TROOPS;
  RestoreArea(reequip::kOneTroopButton.left, reequip::kOneTroopButton.top, 100, 40);
  DrawModeButton(REEQUIP_ALL_TROOPS, true);
  MarkTargets(window, t);
  PlaySoundEffect(3);
}

void PressWeapon(win::Hwnd window, const ReequipState& t, int weapon) {
  const int own = WeaponOf(t.selected_troop);
  const int64_t cost = static_cast<int64_t>(PriceOf(weapon)) - TradeInValue(t.selected_troop);
  if (own >= 0 && weapon == own) {
    ShowGameMessage(window, -1, "同じ兵器です。乗り換えはできません。");
  } else if (t.selected_troop >= 0 && GetCampaignMoney() > cost) {
    SetWeaponDetailMode(WEAPON_DETAIL_REEQUIP);
  } else {
    ShowGameMessage(window, -1, "資金が足りません。");
  }
  PostMessageDelayed(window, GetWeaponDetailMode() == WEAPON_DETAIL_REEQUIP ? 270 : 10,
                     UM_OPEN_WEAPON_DETAIL, 0, weapon);
}

void PressTroopCell(win::Hwnd window, ReequipState& t, int cell) {
  const int troop = GetCorpsPanelTroop(cell);
  if (troop < 0) return;
  if (troop == t.selected_troop) {
    ShowTroopDetails(window, troop);
    return;
  }
  PlaySoundEffect(42);
  t.selected_troop = troop;
  t.selected_cell = cell;
  RestoreGrid();
  Repaint(window, {28, 267, 248, 470});
  DrawTroopInfoLine(window, cell, troop, 0);
  UpdateUnitClassTabs(window, troop);
  ChooseTroopClass(window);
  if (t.mode == REEQUIP_ALL_TROOPS)
    MarkTargets(window, t);
  else
    DrawTroopInfoLine(window, cell, troop, 0);
}

// The grid cell (below `count`) a press at (x, y) finds, or -1.
int PressedCell(int x, int y, int count) {
  for (int i = 0; i < count && i < kGridCells; ++i) {
    const win::Point o = TroopCellOrigin(i);
    if (win::Rect{o.x, o.y, o.x + reequip::kPressCellWidth, o.y + reequip::kPressCellHeight}
            .Contains({x, y}))
      return i;
  }
  return -1;
}

void OnLeftButton(win::Hwnd window, ReequipState& t, int x, int y) {
  if (HandleStrengthenTabClick(window, x, y, STRENGTHEN_REEQUIP)) return;
  const win::Point p{x, y};
  if (kTopBand.Contains(p)) return;  // the class tabs cannot be clicked in this tab
  if (HandleWeaponListClick(window, x, y)) {
    if (GetCampaignMoney() < kRecolourMoneyLimit) RecolourReequipPrices(window, t);
    return;
  }
  if (reequip::kOneTroopButton.Contains(p) && t.mode == REEQUIP_ALL_TROOPS) {
    SwitchToOneTroop(window, t);
    return;
  }
  if (reequip::kAllTroopsButton.Contains(p) && t.mode == REEQUIP_ONE_TROOP) {
    SwitchToAllTroops(window, t);
    return;
  }
  const int picked = HandleCorpsPanelPress(window, x, y, t.corps);
  if (picked >= 0) {
    if (picked != 255 && picked != t.corps) {
      t.corps = picked;
      t.selected_troop = -1;
      t.selected_cell = -1;
      DrawCorps(window, t, picked);
    }
    return;
  }
  const int weapon = WeaponListHitTest(window, x, y, WEAPON_LOOK_REEQUIP);
  if (weapon >= 0) {
    PressWeapon(window, t, weapon);
    return;
  }
  const int cell = PressedCell(x, y, CountCorpsTroops(t.corps));
  if (cell >= 0) PressTroopCell(window, t, cell);
}

void OnMouseMove(win::Hwnd window, ReequipState& t, win::LParam lp) {
  HoverFaceTile(window, kFaceTileRect, Working(), lp, t.corps);
  const win::Point mouse{win::GetXParam(lp), win::GetYParam(lp)};
  const int hovered = HandleStrengthenHover(window, mouse, -1) & 0xFFFF;
  t.hovered_weapon = hovered == 0xFFFF ? -1 : hovered;
  SetHoveredWeaponPrice(PriceOf(t.hovered_weapon));
  if (t.hovered_weapon < 0 || t.selected_troop < 0) return;
  if (t.mode == REEQUIP_ALL_TROOPS) {
    RestoreGrid();
    Repaint(window, {kGridX, kGridY, kGridX + kGridWidth, kGridY + kGridHeight});
    MarkTargets(window, t);
  } else {
    DrawSelectedLine(window, t);
  }
  Repaint(window, {28, 288, 248, 465});
}

void DrawCorps(win::Hwnd window, ReequipState& t, int corps) {
  t.corps = corps;
  const int count = PlaceCorpsPanel(window, corps);
  if (t.mode == REEQUIP_ONE_TROOP) DrawModeButton(REEQUIP_ONE_TROOP, true);
  if (count == 0) {
    t.selected_troop = -1;
    t.selected_cell = -1;
    UpdateUnitClassTabs(window, WEAPON_LIST_NONE);
    RestoreArea(weapon_list::kClassX, weapon_list::kClassY, 360, 72);
    DrawWeaponListPage(window);
  } else {
    // The selected troop keeps its cell when it is still in the grid (a re-equipment keeps the
    // unit class, so the grid keeps its order); otherwise the first troop is taken.
    t.selected_cell = CellOfTroop(t.selected_troop);
    if (t.selected_cell < 0) {
      t.selected_cell = 0;
      t.selected_troop = GetCorpsPanelTroop(0);
    }
    DrawTroopInfoLine(window, t.selected_cell, t.selected_troop, 0);
    UpdateUnitClassTabs(window, t.selected_troop);
    ChooseTroopClass(window);
    if (t.mode == REEQUIP_ALL_TROOPS) {
      DrawModeButton(REEQUIP_ALL_TROOPS, true);
      MarkTargets(window, t);
    }
  }
  DrawCorpsPanelHeading(window, corps, kReequipLevelTop);
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
  SetStrengthenCorps(corps);
}

void MarkTargets(win::Hwnd window, ReequipState& t) {
  int cells[kReequipCells];
  for (int cell = 0; cell < kReequipCells; ++cell) cells[cell] = GetCorpsPanelTroop(cell);
  const int count = BuildReequipMatchList(cells, WeaponOf(t.selected_troop), t.match);
  const int trade_in = TradeInValue(t.selected_troop);
  const int reached = t.hovered_weapon >= 0 ? ReequipReach(GetCampaignMoney(), trade_in,
                                                           PriceOf(t.hovered_weapon), count)
                                            : count;
  for (int i = 0; i < count; ++i) {
    const win::Point o = TroopCellOrigin(t.match[i]);
    if (i < reached) {
      Sprite("Op1_bt4.bmp", 84, 20, kCellSize, kCellSize, o.x, o.y, kSpriteKey, Working());
    } else {
      Sprite("Op2_bt4.bmp", 308, 0, kCellSize, kCellSize, o.x, o.y, kSpriteKey, Working());
      t.match[i] = -1;
    }
  }
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

intptr_t NothingToShow(win::Hwnd, ReequipState*) { return 0; }

DibPicture* ShownPicture(ReequipState*) { return Working(); }

void CloseScreen(win::Hwnd dialog, ReequipState*) { EndStrengthenSession(dialog); }

bool OpenScreen(win::Hwnd dialog, ReequipState* s) {
  if (!OpenStrengthenPictures(dialog, "Op2_5.bmp")) return false;
  OnInit(dialog, *s);
  return true;
}

intptr_t OnScreenMessage(win::Hwnd dialog, ReequipState* s, win::Msg msg, win::WParam,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_DRAWITEM:
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(dialog, *s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, *s, lp);
      return 1;
    case UM_OPEN_WEAPON_DETAIL:
      ShowWeaponDetails(dialog, static_cast<int>(lp));
      win::InvalidateRect(dialog, nullptr, false);
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void DrawReequipCorps(win::Hwnd window, int corps) {
  if (ReequipState* t = StateOf(window)) DrawCorps(window, *t, corps);
}

int ExecuteReequip() {
  // Without the tab open nothing is selected, and nothing changes but the sound.
  ReequipState* open = OpenReequipTab();
  ReequipState none(0);
  ReequipState& t = open != nullptr ? *open : none;
  const int weapon = GetWeaponDetailsSubject() & 0xFFFF;
  const int price = PriceOf(weapon);
  const int trade_in = TradeInValue(t.selected_troop);
  int64_t money = GetCampaignMoney();
  PlaySoundEffect(60);
  if (t.mode == REEQUIP_ONE_TROOP) {
    // The weapon press let the detail dialog offer its button only when the money covered it.
    if (ChangeTroopWeapon(t.selected_troop, weapon))
      money = MoneyAfterReequip(money, trade_in, price, 1);
  } else {
    const int count = CountCorpsTroops(t.corps);
    for (int i = 0; i < count && i < kReequipCells; ++i) {
      // A troop left out by the hover's marks, or one whose change would spend the last unit of
      // money, ends the run: the troops before it are re-equipped and paid.
      if (t.match[i] < 0 || MoneyAfterReequip(money, trade_in, price, 1) < 1) break;
      if (ChangeTroopWeapon(GetCorpsPanelTroop(t.match[i]), weapon))
        money = MoneyAfterReequip(money, trade_in, price, 1);
    }
  }
  SetCampaignMoney(static_cast<int32_t>(money));
  if (open != nullptr) {
    DrawStrengthenMoney(t.window);
    RecolourReequipPrices(t.window, t);
    DrawCorps(t.window, t, t.corps);
  }
  return 1;
}

int ShowReequip(win::Hwnd owner) {
  EnsureInfoResources();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, ReequipDlgProc, 0));
}

intptr_t ReequipDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<ReequipState>(dialog, msg, wp, lp);
}

namespace {
// The open tab's state, or a tab's as it opens when none is open.
const ReequipState& ProbedTab() {
  static const ReequipState kNone(0);
  const ReequipState* t = OpenReequipTab();
  return t != nullptr ? *t : kNone;
}
}  // namespace

int GetReequipSelectedTroop() { return ProbedTab().selected_troop; }
int GetReequipSelectedCell() { return ProbedTab().selected_cell; }
int GetReequipMode() { return ProbedTab().mode; }
int GetReequipMatch(int i) { return i >= 0 && i < kReequipCells ? ProbedTab().match[i] : -1; }
