// The production tab: the corps panel on the left, the weapon list on the right; a weapon pressed
// opens the weapon detail dialog with its production-count panel, whose confirmation buys the
// troops here.
#include "campaign/hq/production_tab.h"

#include <cstdio>

#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/picture_screen.h"
#include "info/game_message.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "map/troop_deployment.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/bitmap_buttons.h"
#include "ui/corps_troops.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/picture_window.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"

namespace {

// The army that new troops are created in; the corps is chosen within it.
constexpr int kStoredArmy = 7;
// The country whose record keeps the running number for troop names.
constexpr int kSerialCountry = 1;
constexpr int kCorpsFull = 20;
constexpr int kSoundRefused = 9;
constexpr int kSoundProduced = 60;

// The open tab: the corps its panel shows.
struct ProductionState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit ProductionState(win::LParam) {}
  win::Hwnd window = nullptr;
  // Set from the section's corps on opening and changed by the picker; ProduceTroops buys for this
  // one.
  int corps = 0;
};

// The production tab open as the section's tab, or null.
ProductionState* OpenProductionTab() {
  // Null while the section shows another tab or none, which ProduceTroops has to allow for.
  return PictureScreenState<ProductionState>(GetStrengthenWindow(), ProductionDlgProc);
}

// The amount compared with and taken from the campaign money; a weapon that cannot be attached
// gives 0.
int PriceTimesTen(int weapon) {
  Weapon w;
  return w.Attach(weapon) ? TimesTen(w.GetPrice()) : 0;
}

// The picker's normal look and the inactive arrows go into the background.
void DrawStaticLooks() {
  DibPicture* background = GetStrengthenBackground();
  DrawSprite(background, strengthen::kPickerX, strengthen::kPickerY,
             GetStrengthenSheet("Op2_bt1.bmp"), 376, 0, strengthen::kPickerWidth,
             strengthen::kPickerHeight, SPRITE_KEY_INDEX);
  DibPicture* inactive = GetStrengthenSheet("Op2_bt3.bmp");
  DrawSprite(background, weapon_list::kArrowX, weapon_list::kDownArrowY, inactive, 384, 120, 24, 48,
             SPRITE_KEY_INDEX);
  DrawSprite(background, weapon_list::kArrowX, weapon_list::kUpArrowY, inactive, 360, 120, 24, 48,
             SPRITE_KEY_INDEX);
}

bool OpenScreen(win::Hwnd dialog, ProductionState* s) {
  if (!OpenStrengthenPictures(dialog, "Op2_2.bmp")) return false;
  s->window = dialog;
  s->corps = GetStrengthenCorps(dialog);
  GameImage().StoreTroops();
  UpdateUnitClassTabs(dialog, WEAPON_LIST_ALL);
  // Drawn into the background before it is copied to the working picture, so both hold these
  // looks.
  DrawStaticLooks();
  DibPicture* background = GetStrengthenBackground();
  CopyPictureRect(GetStrengthenWorking(), 0, 0, background->GetWidth(), background->GetHeight(),
                  background, 0, 0);
  DrawStrengthenTabBar(dialog, STRENGTHEN_PRODUCTION);
  DrawStrengthenMoney(dialog);
  DrawProductionCorps(dialog, s->corps);
  // Handled by OnPress before the call returns, so the list has its class before the opening is
  // finished.
  win::SendMessage(dialog, win::WM_LBUTTONDOWN, 0, win::MakeLParam(kChooseClassX, kKeepClassY));
  FinishStrengthenOpening(dialog, STRENGTHEN_PRODUCTION, -1);
  return true;
}

// A weapon pressed in the list: refused for a full corps or too little money, else the detail
// dialog opens with its production-count panel.
void PressWeapon(win::Hwnd dialog, const ProductionState* s, int weapon) {
  // Tested before the money, so a full corps gets its own message even when the money is short as
  // well.
  if (CountCorpsTroops(s->corps) == kCorpsFull) {
    ShowGameMessage(dialog, -1, "部隊が一杯です。");
  } else if (GetCampaignMoney() > PriceTimesTen(weapon)) {
    SetWeaponDetailMode(WEAPON_DETAIL_PRODUCE);
  } else {
    ShowGameMessage(dialog, -1, "資金が足りません。");
  }
  // The detail dialog is opened after a refusal too; the mode decides here just how long that
  // waits.
  const uint32_t delay =
      GetWeaponDetailMode() == WEAPON_DETAIL_PRODUCE ? kWeaponDetailDelayMs : kRefusalDetailDelayMs;
  PostMessageDelayed(dialog, delay, UM_OPEN_WEAPON_DETAIL, 0, weapon);
}

// The first area that claims the press ends the search, from the tab bar through the list
// controls, corps panel and weapon cells to the troop grid.
void OnPress(win::Hwnd dialog, ProductionState* s, int x, int y) {
  if (HandleStrengthenTabClick(dialog, x, y, STRENGTHEN_PRODUCTION)) return;
  if (HandleWeaponListClick(dialog, x, y)) return;
  const int picked = HandleCorpsPanelPress(dialog, x, y, s->corps);
  // -1 means the press was not for the corps panel. 255 means the panel took it without a new
  // corps, so nothing is redrawn but the press still ends here.
  if (picked != -1) {
    if (picked != 255) {
      s->corps = picked;
      DrawProductionCorps(dialog, picked);
    }
    return;
  }
  const int weapon = WeaponListHitTest(dialog, x, y, WEAPON_LOOK_PRODUCTION);
  if (weapon >= 0) {
    PressWeapon(dialog, s, weapon);
    return;
  }
  if (!strengthen::kGridArea.Contains({x, y})) return;
  const int cell = TroopCellAt(x, y, CountCorpsTroops(s->corps), 39);
  // A cell without a troop gives a negative id and opens nothing.
  if (cell >= 0 && GetCorpsPanelTroop(cell) >= 0)
    ShowTroopDetails(dialog, GetCorpsPanelTroop(cell));
}

intptr_t NothingToShow(win::Hwnd, ProductionState*) { return 0; }

// Gives the shared working picture only while this tab is the section's current window, and null
// before opening has set the window.
DibPicture* ShownPicture(ProductionState* s) {
  return s->window != nullptr && GetStrengthenWindow() == s->window ? GetStrengthenWorking()
                                                                    : nullptr;
}

void CloseScreen(win::Hwnd dialog, ProductionState*) { EndStrengthenSession(dialog); }

intptr_t OnScreenMessage(win::Hwnd dialog, ProductionState* s, win::Msg msg, win::WParam,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    case win::WM_DRAWITEM:
      // For this message Windows passes a pointer to the draw-item structure in lp.
      return DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
    case win::WM_MOUSEMOVE: {
      const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
      HoverFaceTile(dialog,
                    {strengthen::kFaceX, strengthen::kFaceY, strengthen::kFaceX + 84,
                     strengthen::kFaceY + 96},
                    GetStrengthenWorking(), lp, s->corps);
      HandleStrengthenHover(dialog, p, s->corps);
      return 1;
    }
    case win::WM_LBUTTONDOWN:
      OnPress(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case UM_OPEN_WEAPON_DETAIL:
      // lp carries the weapon id that PressWeapon posted.
      ShowWeaponDetails(dialog, static_cast<int>(lp));
      // Puts the tab's picture back on the window once the detail dialog call has returned.
      CopyPictureToWindow(dialog, GetStrengthenWorking());
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t ProductionDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<ProductionState>(dialog, msg, wp, lp);
}

// The money is checked for the full count in advance, but the charge follows the number of troops
// that found a slot.
int ProduceTroops(int count) {
  // Keeps the low 16 bits of the subject as the weapon id.
  const int weapon = GetWeaponDetailsSubject() & 0xFFFF;
  // Held in 64 bits so that count * price below cannot overflow an int.
  const long long price = PriceTimesTen(weapon);
  const long long money = GetCampaignMoney();
  // With 5000 in hand and a price of 1200, four troops leave 200 and pass, while five would need
  // 6000 and are refused. Spending down to exactly 0 is allowed.
  if (count < 1 || money - count * price < 0) {
    PlaySoundEffect(kSoundRefused);
    return 0;
  }
  const ProductionState* tab = OpenProductionTab();
  // Without the open tab the corps comes from the section's own setting.
  const int corps = tab != nullptr ? tab->corps : GetStrengthenCorps(nullptr);
  int made = 0;
  for (int i = 0; i < count; ++i) {
    // Searched anew on each pass, because the troop just created has taken the slot found before.
    // 0xFFFF means no slot is free, and that pass makes nothing.
    const uint16_t row = FindFreeTroopSlot(kStoredArmy, corps);
    if (row == 0xFFFF) continue;
    Troop t;
    t.Create(row, kStoredArmy, corps, weapon);
    // Follows Create because the name is built from the weapon stored in the troop's row.
    NameNewTroop(row);
    ++made;
  }
  // Only the troops made are paid for: a corps without room costs nothing.
  if (made == 0) {
    PlaySoundEffect(kSoundRefused);
    return 0;
  }
  PlayEffect(kSoundProduced);
  // If five were ordered at 1200 and three fitted, 3600 is taken. Since made is at most count, the
  // check above keeps the result from going below 0.
  SetCampaignMoney(static_cast<int32_t>(money - made * price));
  // The purchase is complete without the tab; what follows is redrawing.
  if (tab == nullptr) return 1;
  win::Hwnd window = tab->window;
  DrawStrengthenMoney(window);
  // Goes over the visible page, giving prices now above the remaining money look 2. A price equal
  // to the money keeps its look, and a partly filled last page ends the loop early.
  for (int slot = 0; slot < kWeaponListPage; ++slot) {
    const int k = GetWeaponListPageTop() + slot;
    if (k >= GetWeaponListCount()) break;
    if (PriceTimesTen(GetWeaponListEntry(k)) > GetCampaignMoney())
      DrawWeaponListPrice(window, slot, 2);
  }
  // Shows the new troops in the corps panel.
  DrawProductionCorps(window, corps);
  return 1;
}

void NameNewTroop(int troop) {
  Country country;
  country.Attach(kSerialCountry);
  // A stored 998 gives 999 and 999 gives 1000; a stored 1000 then starts again at 1.
  const int serial = country.GetTroopSerial() <= 999 ? country.GetTroopSerial() + 1 : 1;
  // Stored before the troop is attached, so the number is used up even if that fails and no name
  // is set.
  country.SetTroopSerial(static_cast<uint16_t>(serial));
  Troop t;
  if (!t.Attach(troop)) return;
  Weapon w;
  w.Attach(t.GetWeaponId());
  char name[32];
  // snprintf cuts a name that would not fit the 32-byte buffer and still terminates it.
  std::snprintf(name, sizeof name, "第%d%s隊", serial, UnitClassLabel(w.GetUnitClass()));
  t.SetName(name);
}
