// The weapon list of the strengthening tabs: the class tabs, the pages of eight weapons, the
// press look and the hover highlight. The list draws into the open tab's pictures (the frame's).
#include "campaign/hq/weapon_list.h"

#include <cstdio>
#include <cstring>

#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/strengthen_text.h"
#include "core/debug_flags.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_types.h"
#include "rules/victory_texts.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/screen_pictures.h"
#include "ui/tile_pictures.h"

using weapon_list::kAdvice;
using weapon_list::kArrowHeight;
using weapon_list::kArrowWidth;
using weapon_list::kArrowX;
using weapon_list::kCellHeight;
using weapon_list::kCellPitchX;
using weapon_list::kCellPitchY;
using weapon_list::kCellWidth;
using weapon_list::kCellX;
using weapon_list::kCellY;
using weapon_list::kClassHeight;
using weapon_list::kClassHit;
using weapon_list::kClassWidth;
using weapon_list::kClassX;
using weapon_list::kClassY;
using weapon_list::kDownArrowHit;
using weapon_list::kDownArrowY;
using weapon_list::kIgnoredLeft;
using weapon_list::kIgnoredRight;
using weapon_list::kPageHit;
using weapon_list::kUpArrowHit;
using weapon_list::kUpArrowY;

namespace {

// Weapon ids run from 0 to 599. kPressedHighlight is 600, just past them, so it can never equal an
// id in the list; keep it outside this range if the bound grows.
constexpr int kWeaponIds = 600;
constexpr int kSoundArrow = 13;
constexpr int kSoundClass = 4;
constexpr int kSpriteKey = 0;
constexpr int kRowBytes = 46;
constexpr int kNameBoldBelow = 19;
constexpr int kHighlightDelayMs = 200;
constexpr int kColorNormal = 0;
constexpr int kColorRed = 2;

// The list and its paging. page_top is the entry in slot 0 of the page on show, page_cursor the
// entry at which the next drawing starts. After a page is drawn the cursor points at the following
// page, or is 0 when the last entry was shown. With 20 weapons the tops run 0, 8, 16 and the
// cursors left behind are 8, 16, 0.
struct ListState {
  int selected_class = kNoUnitClass;
  int counts[kWeaponListClasses] = {};
  int list[kWeaponListMax];
  int count = 0;
  int page_top = 0;
  int page_cursor = 0;
  // The weapon id of the highlighted cell, not its slot: -1 for none, kPressedHighlight after a
  // press. The slot, offset and window below say where the cell backup came from.
  int highlighted = -1;
  int highlight_slot = -1;
  int highlight_dx = 0, highlight_dy = 0;
  win::Hwnd highlight_window = nullptr;
  ListState() {
    // Free entries must be -1, because 0 is a valid weapon id.
    for (int& e : list) e = -1;
  }
};

ListState g_list;

DibPicture* Working() { return GetStrengthenWorking(); }
DibPicture* Background() { return GetStrengthenBackground(); }

// Erases a part of the working picture by copying the background over it; the window changes only
// with a later repaint.
void Restore(int x, int y, int w, int h) {
  RestoreFrom(Working(), Background(), x, y, w, h, SPRITE_KEY_INDEX);
}

// Repaints (left, top)-(right, bottom) of the window.
void Repaint(win::Hwnd window, int left, int top, int right, int bottom) {
  RepaintArea(window, left, top, right - left, bottom - top);
}

void Sprite(DibPicture* to, int x, int y, const char* sheet, int sx, int sy, int w, int h,
            int key) {
  DrawSprite(to, x, y, GetStrengthenSheet(sheet), sx, sy, w, h, key);
}

// The row and column of a class's tab.
void ClassCell(int unit_class, int* row, int* column) {
  if (unit_class < 5) {
    *row = 0;
    *column = unit_class;
  } else if (unit_class < 11) {
    *row = 1;
    *column = unit_class - 5;
  } else {
    *row = 2;
    *column = unit_class - 11;
  }
}

win::Point ClassCellOrigin(int unit_class) {
  int row = 0, column = 0;
  ClassCell(unit_class, &row, &column);
  return {kClassX + kClassWidth * column, kClassY + kClassHeight * row};
}

// The class whose tab holds the point, or -1 (row 0 has five tabs, the others six).
int ClassAt(int x, int y) {
  // Integer division rounds toward zero, so a point up to 23 pixels above or 59 left of the block
  // would still count as row or column 0. ChooseClass therefore tests kClassHit first. Point (400,
  // 40) gives row 32 / 24 = 1 and column 132 / 60 = 2, which is class 7.
  const int row = (y - kClassY) / kClassHeight;
  const int column = (x - kClassX) / kClassWidth;
  if (row < 0 || row > 2 || column < 0) return -1;
  if (row == 0) return column < 5 ? column : -1;
  if (column >= 6) return -1;
  return (row == 1 ? 5 : 11) + column;
}

int UnitClassOf(int weapon) {
  Weapon w;
  if (!w.Attach(weapon)) return kNoUnitClass;
  return w.GetUnitClass();
}

int PriceTimesTen(int weapon) {
  Weapon w;
  if (!w.Attach(weapon)) return 0;
  return TimesTen(w.GetPrice());
}

// Collects the selected class's weapons in ascending id order and stops at 48, so further ones are
// left out of the list although the class count includes them. The cursor goes back to 0 for the
// drawing that follows; page_top changes only there.
void RebuildList() {
  for (int& e : g_list.list) e = -1;
  g_list.count = 0;
  for (int id = 0; id < kWeaponIds && g_list.count < kWeaponListMax; ++id)
    if (IsWeaponListable(id) && UnitClassOf(id) == g_list.selected_class)
      g_list.list[g_list.count++] = id;
  g_list.page_cursor = 0;
}

void DrawAdvice(ScreenTextBatch* batch) {
  const char* advice = BuildProductionAdvice(g_list.selected_class);
  if (advice == nullptr) return;
  int start = 0;
  for (int row = 0; row < 3; ++row) {
    // Each row starts where the one before ended, and the buffer limits a row to 46 bytes plus the
    // terminator.
    const int end = RowEnd(advice, start, kRowBytes);
    char text[kRowBytes + 1];
    std::snprintf(text, sizeof text, "%.*s", end - start, advice + start);
    const win::Rect rect{272, 88 + 16 * row, 623, 103 + 16 * row};
    batch->Draw(text, rect, kColorNormal, 14, 0, gdi::DT_LEFT | gdi::DT_SINGLELINE);
    start = end;
  }
}

void DrawNumber(ScreenTextBatch* batch, int value, win::Rect rect, int color) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  batch->Draw(text, rect, color, 18, 1, gdi::DT_RIGHT | gdi::DT_SINGLELINE);
}

win::Rect TechLevelRect(int slot) {
  const win::Point o = WeaponCellOrigin(slot);
  return {o.x + 95, o.y + 25, o.x + 148, o.y + 43};
}

void EntryTexts(ScreenTextBatch* batch, int slot, int weapon) {
  const win::Point o = WeaponCellOrigin(slot);
  const char* name = TrimTrailingSpaces(WeaponDisplayName(weapon));
  // Names of up to 18 bytes are drawn bold, longer ones in normal weight in the same 147-pixel
  // field.
  const int bold = std::strlen(name) < kNameBoldBelow ? 1 : 0;
  batch->Draw(name, {o.x + 3, o.y, o.x + 150, o.y + 13}, kColorNormal, 14, bold,
              gdi::DT_LEFT | gdi::DT_SINGLELINE);
  const int price = PriceTimesTen(weapon);
  DrawNumber(batch, price, WeaponPriceRect(slot),
             price > GetCampaignMoney() ? kColorRed : kColorNormal);
  Weapon w;
  w.Attach(weapon);
  DrawNumber(batch, w.GetTechLevel(), TechLevelRect(slot), kColorNormal);
}

void DrawUpArrow(const char* sheet) {
  Sprite(Working(), kArrowX, kUpArrowY, sheet, 360, 120, kArrowWidth, kArrowHeight,
         SPRITE_KEY_INDEX);
}
void DrawDownArrow(const char* sheet) {
  Sprite(Working(), kArrowX, kDownArrowY, sheet, 384, 120, kArrowWidth, kArrowHeight,
         SPRITE_KEY_INDEX);
}

// Returns 1 only when a class page was rebuilt and drawn. A synthetic press is turned into the
// centre of the selected class's tab and then follows the path of a real one: class 7 has its tab
// at (388, 32), so the press becomes (418, 44), which ClassAt maps back to 7.
int ChooseClass(win::Hwnd window, int x, int y) {
  // Taken before x is replaced by the tab centre below, since the later steps still need to know
  // which kind of press it was.
  const bool synthetic = x == kChooseClassX || x == kRebuildClassX;
  if (x == kChooseClassX) {
    if (y == kForgetClassY) g_list.selected_class = kNoUnitClass;
    if (g_list.selected_class == kNoUnitClass)
      for (int c = 0; c < kWeaponListClasses; ++c)
        if (g_list.counts[c] != 0) {
          g_list.selected_class = c;
          break;
        }
  }
  if (synthetic) {
    if (g_list.selected_class == kNoUnitClass) return 0;
    const win::Point cell = ClassCellOrigin(g_list.selected_class);
    x = cell.x + kClassWidth / 2;
    y = cell.y + kClassHeight / 2;
  }
  if (!kClassHit.Contains({x, y})) return 0;
  const int chosen = ClassAt(x, y);
  if (chosen < 0) return 0;
  // A real press on the class already shown does nothing, while a synthetic one goes on and so
  // refreshes the tab and its list.
  if (!synthetic && chosen == g_list.selected_class) return 0;
  g_list.selected_class = chosen;
  if (g_list.counts[chosen] == 0) return 0;
  g_list.page_top = 0;
  g_list.page_cursor = 0;
  // The 360 x 72 block spans all three rows of tabs, so the previously pressed tab returns to its
  // background look before the new one is drawn pressed.
  Restore(kClassX, kClassY, 360, 72);
  const win::Point cell = ClassCellOrigin(chosen);
  int row = 0, column = 0;
  ClassCell(chosen, &row, &column);
  Sprite(Working(), cell.x, cell.y, "Op2_bt2.bmp", kClassWidth * column, 96 + kClassHeight * row,
         kClassWidth, kClassHeight, SPRITE_KEY_INDEX);
  Repaint(window, 268, 8, 627, 83);
  if (!synthetic) PlayEffect(kSoundClass);
  // The list comes before the page: it sets the count, entries and cursor that the drawing reads.
  RebuildList();
  DrawWeaponListPage(window);
  return 1;
}

}  // namespace

bool IsWeaponListable(int weapon) {
  if (weapon < 0 || weapon >= kWeaponIds) return false;
  if (GetDebugFlag(0) != 0) {
    Weapon w;
    return w.Attach(weapon) && w.GetPrice() != 0;
  }
  return CampaignCarryOver().GetWeaponState(weapon) != 0;
}

// Draws the tabs into the background, not the working picture, so that ChooseClass can bring back
// their available or inactive look by restoring. Nothing is repainted here, and except with
// WEAPON_LIST_NONE the weapon list stays as it was until a class is chosen.
void UpdateUnitClassTabs(win::Hwnd /*window*/, int mode) {
  for (int& c : g_list.counts) c = 0;
  if (mode == WEAPON_LIST_NONE) {
    for (int& e : g_list.list) e = -1;
    g_list.count = 0;
  } else {
    // -1 means no filter. A troop row without a weapon gives kNoUnitClass instead, which no
    // counted class equals, so all counts stay 0.
    int only = -1;
    if (mode != WEAPON_LIST_ALL) {
      Troop t;
      only =
          t.Attach(mode) && t.GetWeaponId() != 0xFFFF ? UnitClassOf(t.GetWeaponId()) : kNoUnitClass;
    }
    for (int id = 0; id < kWeaponIds; ++id) {
      if (!IsWeaponListable(id)) continue;
      const int c = UnitClassOf(id);
      // The range test also drops kNoUnitClass (255), which would index past the 17 counts.
      if (c < 0 || c >= kWeaponListClasses || (only != -1 && c != only)) continue;
      ++g_list.counts[c];
    }
  }
  for (int c = 0; c < kWeaponListClasses; ++c) {
    int row = 0, column = 0;
    ClassCell(c, &row, &column);
    const win::Point cell = ClassCellOrigin(c);
    Sprite(Background(), cell.x, cell.y, g_list.counts[c] != 0 ? "Op2_bt1.bmp" : "Op2_bt3.bmp",
           kClassWidth * column, 96 + kClassHeight * row, kClassWidth, kClassHeight,
           SPRITE_KEY_INDEX);
  }
}

int HandleWeaponListClick(win::Hwnd window, int x, int y) {
  const win::Point p{x, y};
  if (kIgnoredLeft.Contains(p) || kIgnoredRight.Contains(p)) return 1;
  // An arrow acts only when there is a page in its direction: page_top is 0 on the first page,
  // page_cursor is 0 on the last. Otherwise the press falls through to ChooseClass.
  if (kUpArrowHit.Contains(p) && g_list.page_top != 0) {
    DrawUpArrow("Op2_bt2.bmp");
    Repaint(window, kArrowX, kUpArrowY, kArrowX + kArrowWidth, kUpArrowY + kArrowHeight);
    PlayEffect(kSoundArrow);
    const int old_top = g_list.page_top;
    // The cursor already points past the current page, so the way back is counted from page_top:
    // from top 16 it becomes 8.
    g_list.page_cursor = old_top - kWeaponListPage;
    // When the step leads to the first page the normal arrow is left out; the page drawing erases
    // the arrow there.
    if (old_top != kWeaponListPage) DrawUpArrow("Op2_bt1.bmp");
    DrawWeaponListPage(window);
    Repaint(window, 596, 148, 619, 415);
    return 1;
  }
  if (kDownArrowHit.Contains(p) && g_list.page_cursor != 0) {
    DrawDownArrow("Op2_bt2.bmp");
    Repaint(window, kArrowX, kDownArrowY, kArrowX + kArrowWidth, kDownArrowY + kArrowHeight);
    PlayEffect(kSoundArrow);
    DrawUpArrow("Op2_bt1.bmp");
    DrawWeaponListPage(window);
    Repaint(window, 596, 148, 619, 415);
    return 1;
  }
  return ChooseClass(window, x, y);
}

// Shows the page at page_cursor and moves the cursor on, so calling it twice turns the page. To
// redraw the same page, set the cursor back to page_top first.
void DrawWeaponListPage(win::Hwnd window) {
  if (Working() == nullptr) return;
  Restore(280, 148, 310, 272);
  if (g_list.count == 0) {
    Repaint(window, 280, 148, 590, 343);
    return;
  }
  Restore(kAdvice.left, kAdvice.top, kAdvice.Width(), kAdvice.Height());
  // The pixels of the page first (pictures and arrows), then its texts in one batch.
  g_list.page_top = g_list.page_cursor;
  bool more = false;
  int last = g_list.page_top;
  for (int k = g_list.page_top; k < g_list.count; ++k) {
    const int slot = k - g_list.page_top;
    if (k == 0) Restore(kArrowX, kUpArrowY, kArrowWidth, kArrowHeight);
    if (slot == 0 && g_list.page_top != 0) DrawUpArrow("Op2_bt1.bmp");
    const win::Point o = WeaponCellOrigin(slot);
    DrawUnitPicture(window, Working(), g_list.list[k], o.x, o.y + 8);
    last = k;
    // Tested before the full-page check, so a list of exactly 8 or 16 weapons ends without a down
    // arrow and without an empty page after it.
    if (k == g_list.count - 1) {
      Restore(kArrowX, kDownArrowY, kArrowWidth, kArrowHeight);
      g_list.page_cursor = 0;
      break;
    }
    g_list.page_cursor = k + 1;
    if (g_list.page_cursor >= g_list.page_top + kWeaponListPage) {
      more = true;
      break;
    }
  }
  if (more) DrawDownArrow("Op2_bt1.bmp");
  {
    // The inner block ends the text batch before the window is repainted.
    ScreenTextBatch batch(Working());
    DrawAdvice(&batch);
    for (int k = g_list.page_top; k <= last; ++k)
      EntryTexts(&batch, k - g_list.page_top, g_list.list[k]);
  }
  Repaint(window, 270, 86, 625, 415);
}

// Draws the press look, repaints the cell, then puts the unpressed pixels back into the working
// picture from the cell backup. That backup is filled by HoverWeaponList, so the hover has to have
// covered the cell before the press. The delayed invalidation covers the same cell, 200 ms later.
// Points in the gaps between cells give -1.
int WeaponListHitTest(win::Hwnd window, int x, int y, int look) {
  const win::Point p{x, y};
  if (!kPageHit.Contains(p)) return -1;
  for (int slot = 0; slot < kWeaponListPage && g_list.page_top + slot < g_list.count; ++slot) {
    const win::Point o = WeaponCellOrigin(slot);
    const win::Rect hit{o.x, o.y, o.x + 151, o.y + 60};
    if (!hit.Contains(p)) continue;
    const int weapon = g_list.list[g_list.page_top + slot];
    if (look == WEAPON_LOOK_ROSTER) {
      Sprite(Working(), o.x, o.y, "Op2_bt5.bmp", weapon >= 500 ? 48 : 128, 0, 80, 60, kSpriteKey);
    } else {
      const int look_y =
          look == WEAPON_LOOK_MODIFICATION ? 192 : (look == WEAPON_LOOK_REEQUIP ? 252 : 132);
      Sprite(Working(), o.x, o.y, "Op2_bt5.bmp", 0, look_y, kCellWidth, kCellHeight, kSpriteKey);
    }
    RepaintArea(window, o.x, o.y, kCellWidth, kCellHeight);
    // No list entry equals this value, so the next hover highlights even the same cell afresh and
    // does not copy the old backup back first.
    g_list.highlighted = kPressedHighlight;
    DrawSprite(Working(), o.x, o.y, GetCellBackup(), 0, 0, kCellWidth, kCellHeight,
               SPRITE_KEY_INDEX);
    InvalidateDelayed(window, kHighlightDelayMs, o.x, o.y, o.x + kCellWidth, o.y + kCellHeight);
    return weapon;
  }
  return -1;
}

// Moves the highlight to the cell under the mouse. A gap, an empty slot or the cell already
// highlighted gives 0xFFFF and leaves the present highlight standing.
int HoverWeaponList(win::Hwnd window, win::Point mouse) {
  if (mouse.y < strengthen::kHoverTop) return 0xFFFF;
  for (int slot = 0; slot < kWeaponListPage && g_list.page_top + slot < g_list.count; ++slot) {
    const win::Point o = WeaponCellOrigin(slot);
    const win::Rect hit{o.x, o.y, o.x + 151, o.y + 59};
    if (!hit.Contains(mouse)) continue;
    const int weapon = g_list.list[g_list.page_top + slot];
    if (weapon == g_list.highlighted) return 0xFFFF;
    DibPicture* backup = GetCellBackup();
    // The old cell is put back only if its slot still shows the highlighted weapon in the same
    // window. After a page turn or class change the slot holds something else, and the backup
    // would paste an outdated cell over the new page.
    if (g_list.highlight_slot >= 0 && g_list.highlight_window == window &&
        GetWeaponListEntry(g_list.page_top + g_list.highlight_slot) == g_list.highlighted) {
      const int hx = kCellX + g_list.highlight_dx, hy = kCellY + g_list.highlight_dy;
      CopyPictureRect(Working(), hx, hy, kCellWidth, kCellHeight, backup, 0, 0);
      RepaintArea(window, hx, hy, kCellWidth, kCellHeight);
    }
    // There is one backup for all cells: it is saved after the old cell was put back from it and
    // before the highlight is drawn, or it would keep the highlight frame.
    CopyPictureRect(backup, 0, 0, kCellWidth, kCellHeight, Working(), o.x, o.y);
    g_list.highlight_slot = slot;
    g_list.highlight_dx = o.x - kCellX;
    g_list.highlight_dy = o.y - kCellY;
    g_list.highlighted = weapon;
    g_list.highlight_window = window;
    Sprite(Working(), o.x, o.y, "Op2_bt5.bmp", 0, 72, kCellWidth, kCellHeight, kSpriteKey);
    RepaintArea(window, o.x, o.y, kCellWidth, kCellHeight);
    return weapon;
  }
  return 0xFFFF;
}

int GetSelectedUnitClass() { return g_list.selected_class; }
void SetSelectedUnitClass(int unit_class) { g_list.selected_class = unit_class; }
int GetUnitClassCount(int unit_class) {
  return unit_class >= 0 && unit_class < kWeaponListClasses ? g_list.counts[unit_class] : 0;
}
int GetWeaponListCount() { return g_list.count; }
int GetWeaponListPageTop() { return g_list.page_top; }
int GetWeaponListPageCursor() { return g_list.page_cursor; }
void SetWeaponListPageCursor(int cursor) { g_list.page_cursor = cursor; }
// The bound is the capacity, not the count; entries past the count read -1 because RebuildList
// clears the whole array first.
int GetWeaponListEntry(int i) { return i >= 0 && i < kWeaponListMax ? g_list.list[i] : -1; }

// Slots fill row by row: slot 5 is column 1, row 2, at (280 + 160, 148 + 136) = (440, 284).
win::Point WeaponCellOrigin(int slot) {
  return {kCellX + kCellPitchX * (slot % 2), kCellY + kCellPitchY * (slot / 2)};
}

win::Rect WeaponPriceRect(int slot) {
  const win::Point o = WeaponCellOrigin(slot);
  return {o.x + 95, o.y + 41, o.x + 148, o.y + 59};
}

void DrawWeaponListPrice(win::Hwnd window, int slot, int color) {
  const int k = g_list.page_top + slot;
  // On a last page with top 16 of 20 weapons, slots 0 to 3 are drawn and 4 to 7 ignored.
  if (slot < 0 || slot >= kWeaponListPage || k >= g_list.count) return;
  const win::Rect rect = WeaponPriceRect(slot);
  Restore(rect.left, rect.top, rect.Width(), rect.Height());
  {
    ScreenTextBatch batch(Working());
    DrawNumber(&batch, PriceTimesTen(g_list.list[k]), rect, color);
  }
  RepaintArea(window, rect.left, rect.top, rect.Width(), rect.Height());
}

// Class, counts and entries survive. Clearing the slot and window keeps the first hover of the new
// session from copying back a cell saved in the previous one.
void ResetWeaponListSession() {
  g_list.highlighted = -1;
  g_list.highlight_slot = -1;
  g_list.highlight_window = nullptr;
  g_list.page_top = 0;
  g_list.page_cursor = 0;
}

void ResetWeaponList() { g_list = ListState{}; }

namespace {
const StateReset kCampaignHqWeaponListReset(ResetStage::kAreas, ResetWeaponList);
}  // namespace
