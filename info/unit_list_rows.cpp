// The unit list's rows, columns and frame: which troops are listed and in what order, how a row
// is drawn, where the headers go and the pieces round the window.
#include <cstdio>
#include <cstring>

#include "info/list_helpers.h"
#include "info/list_scroll_bar.h"
#include "info/list_window_plumbing.h"
#include "info/unit_list_state.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/troop.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "ui/level_digit.h"
#include "ui/list_labels.h"

namespace unit_list {
namespace {

// A memory DC with the back buffer selected, for drawing into it.
class BackDc {
 public:
  // dc_ must stay declared before picked_: members are built in that order and picked_ needs the
  // finished DC. They are destroyed in reverse, so the selection goes before its DC.
  explicit BackDc(const State& s)
      : dc_(nullptr), picked_(dc_.get(), s.back ? s.back->GetHandle() : nullptr) {}
  gdi::Hdc get() const { return dc_.get(); }

 private:
  gdi::MemoryDc dc_;
  gdi::Selection picked_;
};

// Taking the array by reference keeps its size known, so sizeof is 16 here and not the size of a
// pointer.
void Number(char (&out)[16], const char* format, int value) {
  std::snprintf(out, sizeof out, format, value);
}

// The unit class of the troop's weapon (255 for a weapon outside the table).
int WeaponUnitClass(const Troop& t) {
  Weapon w;
  return w.Attach(t.GetWeaponId()) ? w.GetUnitClass() : 255;
}

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The text a troop is sorted by under the key: numbers as four zero-padded digits, so that text
// order is number order.
void KeyText(Troop& t, int key, char (&out)[SortedTextList::kTextBytes]) {
  char number[16] = {};
  const char* text = number;
  switch (key) {
    case 0:
      Number(number, "%04d", t.GetIndex());
      break;
    case 1:
      text = OrEmpty(t.GetName());
      break;
    case 2:
      Number(number, "%04d", WeaponUnitClass(t));
      break;
    case 3:
      text = OrEmpty(t.GetWeaponName());
      break;
    case 4:
      Number(number, "%04d", t.GetLevel());
      break;
    case 5:
      text = OrEmpty(t.GetStatusText());
      break;
    case 6:
      Number(number, "%04d", t.GetStrength());
      break;
    // Every key from 7 up sorts by fuel.
    default:
      Number(number, "%04d", t.GetFuel());
      break;
  }
  std::snprintf(out, sizeof out, "%s", text);
}

// A troop is listed when it has a weapon, belongs to the shown country and its corps holds a slot
// whose filter button is pressed. A corps in none of the three slots is left out. ReadCorpsSlots
// must have filled s.corps.
bool Listed(const State& s, Troop& t) {
  if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != s.country) return false;
  const int corps = t.GetCorps();
  bool in_slot = false;
  for (int slot = 0; slot < 3; ++slot) {
    if (corps != s.corps[slot]) continue;
    in_slot = true;
    if (!s.buttons[kFilterButtons + slot]->IsPressed()) return false;
  }
  return in_slot;
}

void DrawCellText(gdi::Hdc dc, int x, int y, const char* text, gdi::ColorRef color, bool bold) {
  gdi::SetTextColor(dc, color);
  DrawTextBold(dc, x, y + 4, text, bold ? 1 : 0);
}

// A tone by value: below max/3 red, below max/2 yellow (integer division).
ListValueTone FuelTone(int fuel, int max) {
  // With a maximum of 50 the limits are 16 and 25: a fuel of 15 is red, 16 to 24 yellow, and 25
  // normal.
  if (fuel < max / 3) return TONE_RED;
  if (fuel < max / 2) return TONE_YELLOW;
  return TONE_NORMAL;
}

ListValueTone StrengthTone(int strength) {
  if (strength <= 2) return TONE_RED;
  if (strength <= 4) return TONE_YELLOW;
  return TONE_NORMAL;
}

// Draws one cell right of the first one. Number and name are drawn by DrawUnitListItem itself, and
// any column after 5 other than 6 shows the fuel.
void DrawColumnText(Troop& t, int column, gdi::Hdc dc, int x, int y, bool selected) {
  char text[24] = {};
  gdi::ColorRef color = ListRowTextColor(selected);
  const char* shown = text;
  switch (column) {
    case 2:
      shown = UnitClassLabel(WeaponUnitClass(t));
      break;
    case 3:
      shown = t.GetWeaponName();
      break;
    case 4:
      shown = GetLevelDigitText(t.GetLevel());
      break;
    case 5:
      shown = t.GetStatusText();
      break;
    case 6:
      std::snprintf(text, sizeof text, "%2d", t.GetStrength());
      color = ListValueColor(StrengthTone(t.GetStrength()), selected);
      break;
    default:
      std::snprintf(text, sizeof text, "%4d", t.GetFuel());
      color = ListValueColor(FuelTone(t.GetFuel(), t.GetMaxFuel()), selected);
      break;
  }
  // The label and name calls may give null, which OrEmpty turns into an empty text before it is
  // drawn.
  DrawCellText(dc, x + kColumns[column].text_x, y, OrEmpty(shown), color, selected);
}

}  // namespace

ImageButton& Button(State& s, int index) { return *s.buttons[index]; }
ImageButton& Toggle(State& s, int column) {
  // The toggle buttons start with column kFirstOptional, while Header counts from column 0.
  // Columns before kFirstOptional have no toggle, so ColumnShown tests for them first.
  return *s.buttons[kToggleButtons + column - kFirstOptional];
}
ImageButton& Header(State& s, int column) { return *s.buttons[kHeaderButtons + column]; }
bool ColumnShown(State& s, int column) {
  return column < kFirstOptional || Toggle(s, column).IsPressed();
}

void ReadCorpsSlots(State& s) {
  Country c;
  const bool playing = s.country >= 1 && s.country <= 5 && c.Attach(s.country);
  // 255 marks a slot without a corps, and the mask turns a slot value of -1 into the same mark.
  // With a country outside 1 to 5 all three slots are empty.
  for (int slot = 0; slot < 3; ++slot) s.corps[slot] = playing ? c.GetCorpsSlot(slot) & 0xFF : 255;
}

// Call after ReadCorpsSlots. Every occupied slot starts pressed, so its troops are listed, and an
// empty slot's button is released and disabled. The pressed state is set even before the button
// has a window.
void LoadCommanderFilters(State& s) {
  for (int slot = 0; slot < 3; ++slot) {
    ImageButton& filter = Button(s, kFilterButtons + slot);
    const bool occupied = s.corps[slot] != 255;
    filter.SetPressed(occupied ? 1 : 0);
    if (filter.GetWindow() == nullptr) continue;
    win::EnableWindow(filter.GetWindow(), occupied);
    win::InvalidateRect(filter.GetWindow(), nullptr, false);
  }
}

int RowTroop(const State& s, int item) {
  int32_t value = -1;
  if (!s.rows || !s.rows->GetEntry(item, nullptr, &value) || value < 0) return -1;
  Troop t;
  // The row may be older than the troop's present state, so a troop whose weapon is gone since the
  // list was filled also counts as no troop.
  if (!t.Attach(value) || t.GetWeaponId() == TROOP_NONE) return -1;
  return value;
}

void EnableTroopButtons(State& s) {
  // LB_GETCURSEL gives -1 when nothing is selected, and a missing list window is treated the same
  // way.
  const int selected =
      s.list != nullptr ? static_cast<int>(win::SendMessage(s.list, win::LB_GETCURSEL, 0, 0)) : -1;
  const bool troop = RowTroop(s, selected) >= 0;
  // Relies on the control ids from kDetails to kSelectOnMap being consecutive.
  for (int id = kDetails; id <= kSelectOnMap; ++id) EnableDlgItem(s.window, id, troop);
}

void FillUnitList(State& s) {
  Country player;
  player.Attach(1);
  for (int i = 0; i < 5; ++i)
    EnableDlgItem(s.window, kFirstCountry + i,
                  s.all_countries || player.IsAllied(kCountryOfButton[i]) != 0);
  s.rows->Clear();
  Troop t;
  char text[SortedTextList::kTextBytes];
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (!Listed(s, t)) continue;
    KeyText(t, s.sort_key, text);
    // The troop's index is stored as the row's value, which RowTroop reads back, and the text
    // serves only for sorting.
    s.rows->Add(i, text);
  }
  SortAndRepaintRows(s.rows.get(), s.direction, s.list);
  // Comes last because the refilled list may have another selection, or none.
  EnableTroopButtons(s);
}

void DrawUnitListItem(State& s, const win::DrawItemStruct* item) {
  if (!s.header_strip || s.header_strip->GetHandle() == nullptr) return;
  const gdi::Hdc dc = item->hDC;
  const ListCellStrip cells(dc, s.header_strip.get());
  const bool selected = (item->itemState & win::ODS_SELECTED) != 0;
  const int strip_y = selected ? 312 : 288;
  const int y = item->rcItem.top;
  int x = item->rcItem.left;
  // An empty list box can ask for item -1. Without a troop the row's cells are still drawn, just
  // with no text in them.
  const int troop = RowTroop(s, static_cast<int>(item->itemID));
  Troop t;
  if (troop >= 0) t.Attach(troop);
  const gdi::Hgdiobj old_font = gdi::SelectObject(dc, s.font.get());
  const int old_mode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
  cells.Draw(x, y, kFirstCellWidth, 0, strip_y);
  if (troop >= 0) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", troop);
    DrawCellText(dc, x + kColumns[0].text_x, y, number, ListRowTextColor(selected), selected);
    DrawCellText(dc, x + kColumns[1].text_x, y, OrEmpty(t.GetName()), ListRowTextColor(selected),
                 selected);
  }
  x += kFirstCellWidth;
  for (int column = kFirstOptional; column < kSortKeys; ++column) {
    // A hidden column takes no width, so the ones after it move left, in step with the headers
    // placed by LayoutUnitListColumns.
    if (!ColumnShown(s, column)) continue;
    cells.Draw(x, y, kColumns[column].width, kColumns[column].strip_x, strip_y);
    if (troop >= 0) DrawColumnText(t, column, dc, x, y, selected);
    x += kColumns[column].width;
  }
  // Fills the rest of the row with 16-pixel pieces, so no old pixels stay visible when few columns
  // are shown.
  for (; x < item->rcItem.right; x += 16) cells.Draw(x, y, 16, 2, strip_y);
  // The DC belongs to the list box, so its mode and font are put back before returning.
  gdi::SetBkMode(dc, old_mode);
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
}

void LayoutUnitListColumns(State& s) {
  // x runs 16 ahead of width, because the headers are placed in the window and the list starts 16
  // pixels in.
  int width = kFirstCellWidth, x = kFirstCellWidth + 16;
  for (int column = kFirstOptional; column < kSortKeys; ++column) {
    const win::Hwnd header = Header(s, column).GetWindow();
    if (!ColumnShown(s, column)) {
      if (header != nullptr) HideHeader(header);
      continue;
    }
    if (header != nullptr) {
      win::MoveWindow(header, x, kHeaderTop, kColumns[column].width, 32, true);
      win::ShowWindow(header, win::SW_SHOW);
    }
    x += kColumns[column].width;
    width += kColumns[column].width;
  }
  // Moved and hidden headers uncover parts of the strip above the list, so that band is repainted.
  const win::Rect band{220, kHeaderTop, 840, kListTop};
  win::InvalidateRect(s.window, &band, false);
  const int right = x + 32;
  // right equals width + 48, so this test means width < 508 and the list never gets narrower than
  // 508. At a width of exactly 508, right is 556 and the window becomes 576 wide.
  const int list_width = right < 556 ? 508 : width;
  const int window_width = right < 556 ? kMinWidth : right + 20;
  ApplyListWidths(s.window, s.list, s.scroll_bar, kListTop, list_width, window_width);
}

namespace {

void DrawCommanderNames(State& s, gdi::Hdc dc) {
  const gdi::Hgdiobj old_font = gdi::SelectObject(dc, s.font.get());
  const int old_mode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, gdi::Rgb(0x00, 0xFF, 0x00));
  for (int slot = 0; slot < 3; ++slot) {
    if (s.corps[slot] == 255) continue;
    Corps corps;
    Commander commander;
    if (!corps.Attach(s.corps[slot]) || !commander.Attach(corps.GetCommander())) continue;
    const char* name = commander.GetName();
    const auto n = static_cast<int32_t>(std::strlen(name));
    gdi::TextOut(dc, 364, 62 + 18 * slot, name, n);
    // The second copy, one pixel to the right, makes the name look bold. The names stand 18 pixels
    // apart, at y 62, 80 and 98.
    gdi::TextOut(dc, 365, 62 + 18 * slot, name, n);
  }
  gdi::SetBkMode(dc, old_mode);
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
}

}  // namespace

void DrawUnitListFrame(State& s) {
  if (!s.back) return;
  int w = 0, h = 0;
  GetClientSize(s.window, &w, &h);
  {
    // The inner block ends the BackDc before the window is repainted, because a bitmap can be
    // selected into only one DC at a time.
    BackDc back(s);
    const gdi::Hdc dc = back.get();
    s.top_panel->Blit(dc, 0, 0, 516, 124, 0, 0);
    // Must follow the top panel, which would otherwise cover the names.
    DrawCommanderNames(s, dc);
    TileAcross(dc, s.header_strip.get(), 16, w - 32, 20, kHeaderTop, 20, 32, 700, 2);
    TileAcross(dc, s.frame.get(), 516, w - 32, 4, 0, 4, 124, 620, 0);
    s.frame->Blit(dc, w - 40, 0, 8, 124, 620, 0);
    DrawListFrameSides(dc, s.frame.get(), w, h);
  }
  win::InvalidateRect(s.window, nullptr, false);
}

void RedrawCommanderNames(State& s) {
  if (!s.back) return;
  {
    BackDc back(s);
    // Drawing the panel again wipes the old names, which would otherwise show through the new
    // ones.
    s.top_panel->Blit(back.get(), 0, 0, 516, 124, 0, 0);
    DrawCommanderNames(s, back.get());
  }
  for (int slot = 0; slot < 3; ++slot) {
    const win::Rect area{364, 62 + 18 * slot, 364 + 144, 62 + 18 * slot + 14};
    win::InvalidateRect(s.window, &area, false);
  }
  // Paints the three name areas at once instead of waiting for the next WM_PAINT from the queue.
  win::UpdateWindow(s.window);
}

}  // namespace unit_list
