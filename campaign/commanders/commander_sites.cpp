/*
 * Places one sortie commander into a building of country 1 and then marks the headquarters still
 * waiting for one. PlaceCommanderAtSite checks the hex, copies the building's and the sortie slots
 * into a table, and runs a modal screen whose clicks change only that table. Building and sortie
 * slots are written after the dialog has ended with a nonzero result, so a cancel has nothing to
 * undo. ConvertUnmannedHQs is the closing step: it acts only once the sortie slots are all empty.
 */
#include "campaign/commanders/commander_sites.h"

#include <cstdio>

#include "campaign/commanders/commander_pool.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/window_registry.h"
#include "map/comment_window.h"
#include "map/hex_marks.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/building.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/message_box_dialog.h"
#include "ui/screen_pictures.h"

namespace {

constexpr win::LParam kLegendDeployable = 0x40;
constexpr int kSoundOpen = 49, kSoundTake = 42, kSoundBack = 8, kSoundConfirm = 38,
              kSoundCancel = 10, kSoundEnd = 7;
constexpr int kInfoX = 146, kInfoY = 256;

// The screen's table, handed over by PlaceCommanderAtSite and read back when it ends.
struct SiteTable {
  CommanderPool pool;
  uint8_t site[3];  // the building's commander slots; the screen fills only the first
};

struct SiteState : PoolScreenState {
  // The table belongs to the caller of the dialog and is not freed here; it must outlive the
  // dialog.
  explicit SiteState(win::LParam lp) : table(reinterpret_cast<SiteTable*>(lp)) {}
  SiteTable* table;
};

// The corps' commander and the count of country 1's troops of the corps by weapon category.
void DrawSiteCorpsInfo(win::Hwnd /*window*/, DibPicture* picture, int corps, int x, int y) {
  int counts[5] = {};
  Troop t;
  Weapon w;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    // Empty troop entries, other countries' troops and other corps are passed over before the
    // weapon is looked up.
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1 || t.GetCorps() != corps) continue;
    if (!w.Attach(t.GetWeaponId())) continue;
    const int category = w.GetCategory();
    // The range test protects the five counters: a weapon of another category is not counted at
    // all.
    if (category >= 0 && category < 5) ++counts[category];
  }
  Corps c;
  Commander commander;
  if (c.Attach(corps) && c.GetCommander() != Commander::kNone && commander.Attach(c.GetCommander()))
    DrawTextIntoPicture(picture, 110, 224, commander.GetName(), 16, 1, 2);
  DrawTextIntoPicture(picture, x, y + 1, "軍団長所属部隊情報", 14, 1, 2);
  static const char* const kRows[5] = {"航空機", "ヘリコプター", "地上兵器", "艦船", "潜水艦"};
  for (int r = 0; r < 5; ++r) {
    // The rows follow the heading at 15 pixel steps: with y 256 they lie at 272, 287, 302, 317 and
    // 332.
    const int row_y = y + 16 + 15 * r;
    DrawTextIntoPicture(picture, x, row_y, kRows[r], 14, 1, 2);
    char count[24];
    std::snprintf(count, sizeof count, "：  %2d", counts[r]);
    DrawTextIntoPicture(picture, x + 96, row_y, count, 14, 1, 2);
  }
}

void Compose(win::Hwnd dialog, SiteState* s, bool with_info) {
  // This has to come first, because it overwrites the whole composition with the background; the
  // corps information and the buttons go on top.
  ComposePortraits(dialog, &s->pictures, s->table->pool.pool, s->table->site, 3);
  DibPicture* to = s->pictures.composed.get();
  if (with_info)
    for (const uint8_t corps : s->table->site)
      if (corps != 255) DrawSiteCorpsInfo(dialog, to, corps, kInfoX, kInfoY);
  s->buttons.Draw(dialog, to);
  ShowComposition(dialog, &s->pictures);
}

// Only the buttons change at once; the portraits follow at the release.
void ShowButtons(win::Hwnd dialog, SiteState* s) {
  s->buttons.Draw(dialog, s->pictures.composed.get());
  ShowComposition(dialog, &s->pictures);
}

bool OpenScreen(win::Hwnd dialog, SiteState* s) {
  if (s->table == nullptr || !OpenPoolScreen(dialog, "selsiteF.mbm", &s->pictures)) return false;
  // The prompt is written into the background, not the composition, so each later recomposition
  // brings it back without drawing it again.
  DrawTextIntoPicture(s->pictures.background.get(), 26, 18, "配置する軍団長を選択して下さい。", 16,
                      1, 2);
  Compose(dialog, s, false);
  PlaySoundEffect(kSoundOpen);
  return true;
}

void OnPress(win::Hwnd dialog, SiteState* s, win::Point p) {
  SiteTable* t = s->table;
  // One press does one thing, tried in this order: take from the pool, give back, press a button.
  // Taking needs an empty first site slot, so a second commander can be picked only after the
  // first has gone back.
  if (const int i = PortraitAt(p, kPoolRowY);
      i >= 0 && t->site[0] == 255 && t->pool.pool[i] != 255) {
    t->site[0] = static_cast<uint8_t>(t->pool.Take(i));
    PlaySoundEffect(kSoundTake);
  } else if (PortraitAt(p, kLowerRowY) == 0 && t->site[0] != 255) {
    // The corps must be returned before the slot is cleared, since the slot is the only place that
    // still names it.
    t->pool.Return(t->site[0]);
    t->site[0] = 255;
    PlaySoundEffect(kSoundBack);
  } else if (const int button = s->buttons.Press(dialog, p); button >= 0) {
    PlaySoundEffect(button == 1 ? kSoundConfirm : kSoundCancel);
  }
  ShowButtons(dialog, s);
}

void OnRelease(win::Hwnd dialog, SiteState* s, win::Point p) {
  if (const int ended = s->buttons.Release(dialog, p); ended >= 0) {
    PlaySoundEffect(kSoundEnd);
    // The button's answer becomes the dialog's result: 1 for confirm, 0 for cancel.
    // PlaceCommanderAtSite writes nothing to the building on 0.
    win::EndDialog(dialog, ended);
  }
  // Shows the portraits as the last press left them, now with the corps information. It also runs
  // after EndDialog, so the table and pictures must still exist at this point.
  Compose(dialog, s, true);
}

void SendLegend(win::WParam action) {
  // Without a comment window the legend message is simply dropped.
  if (win::Hwnd comment = GetCommentWindow())
    win::SendMessage(comment, UM_COMMENT_LEGEND, action, kLegendDeployable);
}

bool AllSortieSlotsEmpty() {
  for (int s = 0; s < 3; ++s)
    if (GetSortieCommander(s) != 255) return false;
  return true;
}

// Country 1's HQs still waiting for a commander marked on the map; true when any was.
bool MarkUnmannedHqs() {
  Building b;
  MapHex hex;
  bool any = false;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    // Only the first commander slot decides whether a headquarters counts as unmanned.
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255)
      continue;
    // A building whose position has no map hex is skipped and does not count as marked.
    if (!hex.AttachPos(b.GetPosition())) continue;
    hex.SetHighlightMark();
    any = true;
  }
  return any;
}

intptr_t OnScreenMessage(win::Hwnd dialog, SiteState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnPress(dialog, s, p);
      return 1;
    case win::WM_LBUTTONUP:
      OnRelease(dialog, s, p);
      return 1;
    case win::WM_RBUTTONDOWN:
      PlaySoundEffect(kSoundEnd);
      // The right button works like cancel: result 0, and the choice in the table is discarded.
      win::EndDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t SiteCommanderDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<SiteState>(dialog, msg, wp, lp);
}

int PlaceCommanderAtSite(win::Hwnd owner, HexInfo hex) {
  // The owner is tested first: a hex without a building belongs to nobody and is let pass quietly.
  if (hex.owner != 1) return kSiteNothingDone;
  Building b;
  // Index 255 means no building and is caught before Attach is tried.
  if (hex.building_index == 255 || !b.Attach(hex.building_index)) {
    ShowMessageBox(owner, "指定された場所は建物として登録されていません。");
    return kSiteNothingDone;
  }
  if (b.GetCommanderSlot(0) != 255) {
    ShowMessageBox(owner, "指定された場所は既に軍団長が配置されています。");
    return kSiteNothingDone;
  }
  // The table lives on this function's stack. The dialog may use its address because
  // DialogBoxParam returns only after the dialog has ended.
  SiteTable table;
  // The first slot is 255 here, as tested above; the other two may already hold commanders of the
  // building.
  for (int k = 0; k < 3; ++k) table.site[k] = static_cast<uint8_t>(b.GetCommanderSlot(k));
  table.pool.Fill();
  EnsureTitleReportTemplates();
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_POPUP_SCREEN, owner, SiteCommanderDlgProc,
                          reinterpret_cast<win::LParam>(&table));
  // Confirming without a choice changes nothing: the first site slot is still 255 and the loop
  // passes over it.
  if (result != 0) {
    for (int k = 0; k < 3; ++k) {
      const int corps = table.site[k];
      // The slots the building held already are copies of its own: placing them again would
      // put one commander twice into the building.
      if (corps == 255 || (k > 0 && corps == b.GetCommanderSlot(k))) continue;
      bool placed = false;
      // Takes the first free slot. Since slot 0 was found empty above, a chosen corps 5 goes
      // there.
      for (int slot = 0; slot < 3 && !placed; ++slot) {
        if (b.GetCommanderSlot(slot) != 255) continue;
        b.SetCommanderSlot(slot, corps);
        placed = true;
      }
      if (!placed) continue;
      // The sortie slot is emptied only after the building has taken the corps, so the commander
      // is neither lost nor left in both places.
      for (int s = 0; s < 3; ++s)
        if (GetSortieCommander(s) == corps) SetSortieCommander(s, 255);
    }
  }
  // This is reached after a cancel too, so the answer and the marks follow the sortie slots as
  // they now stand.
  if (AllSortieSlotsEmpty()) return kSiteAllPlaced;
  // Old marks are cleared before the new ones are set, so that a headquarters manned just now does
  // not keep its mark.
  ClearHexMarks(0);
  SendLegend(2);
  if (MarkUnmannedHqs()) SendLegend(1);
  return kSiteMoreToPlace;
}

int ConvertUnmannedHQs() {
  // While a sortie commander is still unplaced nothing is converted, because an empty headquarters
  // could yet receive him.
  if (!AllSortieSlotsEmpty()) return 0;
  Building b;
  MapHex hex;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255)
      continue;
    b.SetKind(BUILDING_CITY);
    // The kind is kept both in the building and in its map hex, so both are changed together;
    // otherwise the map would still hold a headquarters there.
    if (hex.AttachPos(b.GetPosition())) hex.SetBuildingKind(BUILDING_CITY);
  }
  // The answer 1 means the conversion was allowed to run, even if no building needed it.
  return 1;
}
