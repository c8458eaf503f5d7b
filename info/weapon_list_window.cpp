// The weapon list window: every producible weapon type with its category, its best attack and
// its defence against the five troop categories, its movement and its price, in five optional
// column groups and sixteen sort keys. Built as the unit list is; its settings are "heiki.ini".
#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/image_button.h"
#include "info/list_helpers.h"
#include "info/list_scroll_bar.h"
#include "info/list_window_kit.h"
#include "info/list_window_plumbing.h"
#include "info/list_windows.h"
#include "info/sorted_text_list.h"
#include "info/table_bitmap.h"
#include "info/table_ini.h"
#include "info/weapon_details.h"
#include "info/weapon_explanation.h"
#include "info/weapon_list_ids.h"
#include "media/sound_effects.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/mdi.h"
#include "ui/list_labels.h"
#include "ui/weapon_spec_chart.h"

namespace {

using namespace weapon_list_ids;

constexpr int kClose = 2;
constexpr int kTotalAttackHeader = HeaderOf(kSortTotalAttack);
constexpr int kTotalDefenceHeader = HeaderOf(kSortTotalDefence);
// The last header drawn across: the defence against the last category.
constexpr int kLastCategoryHeader = HeaderOf(kSortFirstDefence + kCategoryKeys - 1);
constexpr int kMinWidth = 396, kMaxWidth = 752, kMinHeight = 288;
constexpr int kListTop = 160;
constexpr int kHeaderTop = 112;
constexpr int kListHeightBelow = 168;
constexpr int kNameWidth = 172;
// Weapon numbers 0 to 499 are tried for the list; IsListed drops those that do not qualify.
constexpr int kWeaponTypes = 500;
constexpr int kSoundRefused = 9;

// The optional column groups: category, attack, defence, movement, price.
struct Group {
  // The toggle's pressed state decides whether the group is shown; disp_key saves it in the "Disp"
  // section of the settings. strip_x is where the group's cells lie in the header picture.
  int toggle_id;
  const char* disp_key;
  int width;
  int strip_x;
  int header_id;  // the group's header (for attack and defence: the total, the five after it)
};
// The order here is the order of the columns and of the toggle buttons, and kAttack and kDefence
// index into it. The strip positions run on from the name column: 172 + 60 = 232, 232 + 180 = 412,
// and so on.
constexpr Group kGroups[5] = {{kCategoryToggle, "heisyu", 60, 172, HeaderOf(kSortCategory)},
                              {kAttackToggle, "kougeki", 180, 232, kTotalAttackHeader},
                              {kDefenceToggle, "bougyo", 180, 412, kTotalDefenceHeader},
                              {kMoveToggle, "ido", 40, 592, HeaderOf(kSortMove)},
                              {kPriceToggle, "hiyo", 52, 632, HeaderOf(kSortPrice)}};
constexpr int kAttack = 1, kDefence = 2;

// Buttons in the order they are made: close, details, explanation, the sixteen headers, the
// five toggles.
constexpr int kButtonCount = 24;
// These positions must follow the order in MakeButtons: 3 buttons, then 16 headers up to index 18,
// then 5 toggles from 19 to 23.
constexpr int kFirstHeaderButton = 3;
constexpr int kFirstToggleButton = 19;

// Everything the open window owns. The buttons are given plain pointers to the two strip pictures,
// so they are declared after them and thus destroyed before them.
struct State {
  win::Hwnd window = nullptr;
  win::Hwnd list = nullptr;
  std::unique_ptr<TableIni> settings;
  int sort_key = kSortCategory;
  // 0 or 1, the order of the sort; pressing the current header again swaps the two.
  int direction = 0;
  // The number of rows, counted once at creation. Sorting changes which weapon a row shows, but
  // not this count.
  int listed = 0;
  // One entry per listed weapon, its number with its sort text; the position of an entry is its
  // row in the list box.
  std::unique_ptr<SortedTextList> rows;
  std::unique_ptr<TableBitmap> back, top_panel, frame, button_strip, header_strip;
  gdi::Object font, brush;
  std::unique_ptr<ImageButton> buttons[kButtonCount];
  win::Hwnd scroll_bar = nullptr;
  ListTracking tracking;
  bool ready = false;
};

std::unique_ptr<State> g_state;
// Carries the settings from OpenWeaponListWindow to the creation of the window, which takes them
// over and leaves this empty.
std::unique_ptr<TableIni> g_opening_settings;

std::unique_ptr<TableIni> MakeSettings() { return MakeListSettings("heiki.ini"); }

ImageButton& Button(State& s, int i) { return *s.buttons[i]; }
ImageButton& Toggle(State& s, int group) { return Button(s, kFirstToggleButton + group); }
bool GroupShown(State& s, int group) { return Toggle(s, group).IsPressed() != 0; }
// Works for header ids alone, because it counts from the first header: 40113 is button 3 and 40128
// is button 18.
ImageButton& HeaderOfId(State& s, int id) {
  return Button(s, kFirstHeaderButton + id - kFirstHeader);
}
// Drawn with the images side by side: the close button and the attack and defence headers.
bool DrawnAcross(int id) {
  return id == kClose || (id >= kTotalAttackHeader && id <= kLastCategoryHeader);
}

// Leaves w attached to the weapon when it answers true, which FillWeaponList relies on when it
// asks for the key text. Class 255 or a price of 0 keeps a type out of the list.
bool IsListed(Weapon& w, int id) {
  return w.Attach(id) && w.GetUnitClass() != 255 && w.GetPrice() != 0;
}

// This total serves as a sort key; the columns show the five values themselves.
int AttackSum(int id) {
  int sum = 0;
  for (int k = 0; k < 5; ++k) sum += BestArmamentValue(id, k);
  return sum;
}

int DefenceSum(const Weapon& w) {
  int sum = 0;
  for (int k = 0; k < 5; ++k) sum += w.GetBaseDefenceVs(k);
  return sum;
}

// Writes the text that the rows are sorted by. Numbers are padded with zeros because texts are
// compared: 90 as "0090" comes before "0120", while a plain "90" would come after "120". The tests
// run in ascending key order, so each range needs just its upper end: key 5 is the attack against
// category 5 - 3 = 2, key 11 the defence against category 11 - 9 = 2.
void KeyText(Weapon& w, int id, int key, char (&out)[SortedTextList::kTextBytes]) {
  if (key == kSortName) {
    std::snprintf(out, sizeof out, "%s", w.GetName());
  } else if (key == kSortCategory) {
    std::snprintf(out, sizeof out, "%04d", w.GetUnitClass());
  } else if (key == kSortTotalAttack) {
    std::snprintf(out, sizeof out, "%04d", AttackSum(id));
  } else if (key < kSortTotalDefence) {
    std::snprintf(out, sizeof out, "%04d", BestArmamentValue(id, key - kSortFirstAttack));
  } else if (key == kSortTotalDefence) {
    std::snprintf(out, sizeof out, "%04d", DefenceSum(w));
  } else if (key < kSortMove) {
    std::snprintf(out, sizeof out, "%04d", w.GetBaseDefenceVs(key - kSortFirstDefence));
  } else if (key == kSortMove) {
    std::snprintf(out, sizeof out, "%03d", w.GetMove());
  } else {
    std::snprintf(out, sizeof out, "%08d", w.GetPrice() * 10);
  }
}

// Turns a row into its weapon number through the sorted entries, or -1 when there is no such
// entry. A row number must never be used as a weapon number, since each sort moves the weapons.
int RowWeapon(const State& s, int item) {
  int32_t value = -1;
  if (!s.rows || !s.rows->GetEntry(item, nullptr, &value)) return -1;
  return value;
}

int SelectedWeapon(const State& s) {
  if (s.list == nullptr) return -1;
  // With nothing selected the list box answers LB_ERR (-1), which is passed on as the row; the -1
  // for "no weapon" then comes from the failed lookup.
  return RowWeapon(s, static_cast<int>(win::SendMessage(s.list, win::LB_GETCURSEL, 0, 0)));
}

void EnableWeaponButtons(State& s) {
  const bool weapon = SelectedWeapon(s) >= 0;
  EnableDlgItem(s.window, kDetails, weapon);
  EnableDlgItem(s.window, kExplanation, weapon);
}

// Rebuilds the entries for the current key and direction, so both must be set before the call. The
// list box keeps its items: they hold no text, and each row looks its weapon up when it is drawn.
void FillWeaponList(State& s) {
  s.rows->Clear();
  Weapon w;
  char text[SortedTextList::kTextBytes];
  for (int id = 0; id < kWeaponTypes; ++id) {
    if (!IsListed(w, id)) continue;
    KeyText(w, id, s.sort_key, text);
    s.rows->Add(id, text);
  }
  SortAndRepaintRows(s.rows.get(), s.direction, s.list);
  // A row may hold another weapon after the sort, so the buttons are set again from the selection.
  EnableWeaponButtons(s);
}

void Text(gdi::Hdc dc, int x, int y, const char* text, bool selected) {
  gdi::SetTextColor(dc, ListRowTextColor(selected));
  DrawTextBold(dc, x, y + 4, text, selected ? 1 : 0);
}

// Five values, one in each 36-pixel sub-column.
void FiveValues(gdi::Hdc dc, int x, int y, const int (&values)[5], bool selected) {
  for (int k = 0; k < 5; ++k) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", values[k]);
    Text(dc, x + 8 + 36 * k, y, number, selected);
  }
}

// Draws the contents of one group at its left edge x. The three wider groups draw and return,
// while movement and price leave their number in text for the shared line at the end.
void DrawGroupText(Weapon& w, int id, int group, gdi::Hdc dc, int x, int y, bool selected) {
  char text[24];
  int values[5];
  switch (group) {
    case 0:
      Text(dc, x + 8, y, UnitClassLabel(w.GetUnitClass()), selected);
      return;
    case kAttack:
      for (int k = 0; k < 5; ++k) values[k] = BestArmamentValue(id, k);
      FiveValues(dc, x, y, values, selected);
      return;
    case kDefence:
      for (int k = 0; k < 5; ++k) values[k] = w.GetBaseDefenceVs(k);
      FiveValues(dc, x, y, values, selected);
      return;
    case 3:
      std::snprintf(text, sizeof text, "%2d", w.GetMove());
      break;
    default:
      // Ten times the stored price, as in KeyText, so the figure shown and the figure sorted by
      // agree.
      std::snprintf(text, sizeof text, "%4d", w.GetPrice() * 10);
      break;
  }
  Text(dc, x + 12, y, text, selected);
}

// Draws one row: the name cell, the cells of the shown groups from left to right, then filler up
// to the right edge. A row without a weapon still gets its cells, but no text.
void DrawWeaponListItem(State& s, const win::DrawItemStruct* item) {
  if (!s.header_strip || s.header_strip->GetHandle() == nullptr) return;
  const gdi::Hdc dc = item->hDC;
  const ListCellStrip cells(dc, s.header_strip.get());
  const bool selected = (item->itemState & win::ODS_SELECTED) != 0;
  // The header picture holds two versions of the row background, the normal one at y 144 and the
  // selected one at 168.
  const int strip_y = selected ? 168 : 144;
  const int y = item->rcItem.top;
  int x = item->rcItem.left;
  const int id = RowWeapon(s, static_cast<int>(item->itemID));
  Weapon w;
  const bool weapon = id >= 0 && w.Attach(id);
  const gdi::Hgdiobj old_font = gdi::SelectObject(dc, s.font.get());
  const int old_mode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
  cells.Draw(x, y, kNameWidth, 0, strip_y);
  if (weapon) Text(dc, x + 12, y, w.GetName(), selected);
  x += kNameWidth;
  for (int g = 0; g < 5; ++g) {
    // A hidden group does not advance x, so the next shown group closes the gap, just as its
    // header does in LayoutWeaponListColumns.
    if (!GroupShown(s, g)) continue;
    cells.Draw(x, y, kGroups[g].width, kGroups[g].strip_x, strip_y);
    if (weapon) DrawGroupText(w, id, g, dc, x, y, selected);
    x += kGroups[g].width;
  }
  // Fills what the columns leave free. With the category alone they end at 172 + 60 = 232, and six
  // pieces of 16 pixels reach the 328 of the narrowest list.
  for (; x < item->rcItem.right; x += 16) cells.Draw(x, y, 16, 2, strip_y);
  // The device context belongs to the list box, so its mode and font are put back; the list's own
  // font must not stay selected in it.
  gdi::SetBkMode(dc, old_mode);
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
}

void PlaceHeader(State& s, int id, int x, int y, int width, int height) {
  const win::Hwnd h = HeaderOfId(s, id).GetWindow();
  if (h == nullptr) return;
  win::MoveWindow(h, x, y, width, height, true);
  win::ShowWindow(h, win::SW_SHOW);
}

void HideHeaders(State& s, int group) {
  const int first = kGroups[group].header_id;
  // Attack and defence have six headers, the total and one for each category: for attack 40115 to
  // 40120.
  const int last = group == kAttack || group == kDefence ? first + kCategoryKeys : first;
  for (int id = first; id <= last; ++id)
    if (win::Hwnd h = HeaderOfId(s, id).GetWindow()) HideHeader(h);
}

// The widths of the list and the window with the groups shown: the summed widths, or a list of
// 328 in a window of 396 when the columns end left of 376.
struct ListWidths {
  int list, window;
};
// All five groups give 172 + 512 = 684, right = 732 and a window of 752, which is kMaxWidth.
// Movement alone gives right = 260 and so the minimum. At right = 376 the sums themselves give 328
// and 396, so the width does not jump at the limit.
ListWidths WidthsWith(const bool (&shown)[5]) {
  int width = kNameWidth;
  for (int g = 0; g < 5; ++g) width += shown[g] ? kGroups[g].width : 0;
  const int right = width + 16 + 32;
  if (right < 376) return {328, kMinWidth};
  return {width, right + 20};
}

// Puts the headers of the shown groups side by side, hides the others and fits the list and the
// window to the result. It reads the toggles, so a toggle has to be changed before the call.
void LayoutWeaponListColumns(State& s) {
  bool shown[5];
  // Headers are placed in window coordinates, where the list starts at x 16; the first group
  // therefore begins at 172 + 16 = 188.
  int x = kNameWidth + 16;
  for (int g = 0; g < 5; ++g) {
    shown[g] = GroupShown(s, g);
    if (!shown[g]) {
      HideHeaders(s, g);
      continue;
    }
    if (g == kAttack || g == kDefence) {
      // The total takes the upper 24 pixels and the five categories the lower 24, each 36 wide: 5
      // * 36 = 180, the width of the group.
      PlaceHeader(s, kGroups[g].header_id, x, kHeaderTop, 180, 24);
      for (int k = 0; k < kCategoryKeys; ++k)
        PlaceHeader(s, kGroups[g].header_id + 1 + k, x + 36 * k, kHeaderTop + 24, 36, 24);
    } else {
      PlaceHeader(s, kGroups[g].header_id, x, kHeaderTop, kGroups[g].width, 48);
    }
    x += kGroups[g].width;
  }
  // Repaints the header band right of the name column, where moved or hidden headers leave the
  // background bare. It reaches 684 pixels from 188, more than the widest set of groups needs.
  const win::Rect band{188, kHeaderTop, 872, kListTop};
  win::InvalidateRect(s.window, &band, false);
  const ListWidths widths = WidthsWith(shown);
  ApplyListWidths(s.window, s.list, s.scroll_bar, kListTop, widths.list, widths.window);
}

// Composes the window's background on the back bitmap for the current client size and then has the
// whole window painted.
void DrawWeaponListFrame(State& s) {
  if (!s.back) return;
  int w = 0, h = 0;
  GetClientSize(s.window, &w, &h);
  {
    // The inner block ends the selection of the back bitmap before the window is marked for
    // painting.
    gdi::MemoryDc dc(nullptr);
    gdi::Selection picked(dc.get(), s.back->GetHandle());
    s.top_panel->Blit(dc.get(), 0, 0, 344, 112, 0, 0);
    TileAcross(dc.get(), s.header_strip.get(), 16, w - 32, 20, kHeaderTop, 20, 48, 700, 2);
    TileAcross(dc.get(), s.top_panel.get(), 344, w - 32, 4, 0, 4, 112, 340, 0);
    // Drawn after the tiles, so that this end piece lies over their last pixels at the right.
    s.header_strip->Blit(dc.get(), w - 40, 0, 8, 112, 724, 0);
    DrawListFrameSides(dc.get(), s.frame.get(), w, h);
  }
  win::InvalidateRect(s.window, nullptr, false);
}

struct ButtonSpec {
  int id, x, y, width, height;
  // True takes the image from the header picture, false from the button picture; strip_x and
  // strip_y are the place in it.
  bool headers;
  int strip_x, strip_y;
};

// The order of the entries is fixed: Button, Toggle and HeaderOfId find a button by its index, and
// the headers must follow their ids without a gap. The positions of the headers are those with
// every group shown (188, 188 + 60 = 248, 248 + 180 = 428); the layout moves them afterwards.
void MakeButtons(State& s, int w, int h) {
  ButtonSpec specs[kButtonCount];
  int n = 0;
  specs[n++] = {kClose, w - 32, h - 92, 32, 92, false, 136, 144};
  specs[n++] = {kDetails, 28, 72, 88, 28, false, 264, 60};
  specs[n++] = {kExplanation, 124, 72, 88, 28, false, 352, 60};
  specs[n++] = {HeaderOf(kSortName), 16, kHeaderTop, kNameWidth, 48, true, 0, 0};
  specs[n++] = {HeaderOf(kSortCategory), 188, kHeaderTop, 60, 48, true, 172, 0};
  specs[n++] = {kTotalAttackHeader, 248, kHeaderTop, 180, 24, true, 0, 344};
  // Attack and defence take their category headers from the same five images, 24 pixels apart:
  // category 3 is at y 200 + 72 = 272 for both.
  for (int k = 0; k < kCategoryKeys; ++k)
    specs[n++] = {
        HeaderOf(kSortFirstAttack + k), 248 + 36 * k, 136, 36, 24, true, 620, 200 + 24 * k};
  specs[n++] = {kTotalDefenceHeader, 428, kHeaderTop, 180, 24, true, 0, 368};
  for (int k = 0; k < kCategoryKeys; ++k)
    specs[n++] = {
        HeaderOf(kSortFirstDefence + k), 428 + 36 * k, 136, 36, 24, true, 620, 200 + 24 * k};
  specs[n++] = {HeaderOf(kSortMove), 608, kHeaderTop, 40, 48, true, 592, 0};
  specs[n++] = {HeaderOf(kSortPrice), 648, kHeaderTop, 52, 48, true, 632, 0};
  for (int g = 0; g < 5; ++g)
    specs[n++] = {kGroups[g].toggle_id, 89 + 40 * g, 40, 36, 20, false, 216 + 36 * g, 0};
  for (int i = 0; i < kButtonCount; ++i) {
    const ButtonSpec& b = specs[i];
    s.buttons[i] = std::make_unique<ImageButton>();
    s.buttons[i]->Create(GetAppInstance(), s.window, b.id, b.x, b.y, b.width, b.height,
                         b.headers ? s.header_strip.get() : s.button_strip.get(), b.strip_x,
                         b.strip_y);
  }
}

// Builds the window's state in an order that matters: the buttons before the saved columns are
// read, as the toggles hold them; the layout after that, as it reads the toggles; the scroll bar
// last, as its place depends on the width the layout chose. The answer -1 makes the creation of
// the window fail.
win::LResult OnWeaponListCreate(win::Hwnd hwnd) {
  if (g_state) return -1;  // one weapon list at a time: its state exists once
  g_state = std::make_unique<State>();
  State& s = *g_state;
  s.window = hwnd;
  // Falls back to settings of its own when the window was not created through
  // OpenWeaponListWindow.
  s.settings = g_opening_settings ? std::move(g_opening_settings) : MakeSettings();
  s.font.Reset(CreateListFont(hwnd, 14, 2, 0, 0));
  s.direction = ReadSortDirection(s.settings.get());
  s.sort_key = ReadSortKey(s.settings.get(), kSortKeys, kSortCategory);
  s.rows = std::make_unique<SortedTextList>();
  s.brush.Reset(gdi::CreateSolidBrush(ListBrushColor()));
  int w = 0, h = 0;
  GetClientSize(hwnd, &w, &h);
  // A client area of zero width or height still gets a bitmap of at least one pixel.
  s.back = TableBitmap::CreateBlank(hwnd, std::max(1, w), std::max(1, h));
  s.top_panel = LoadListPicture("butai\\Table2.bmp");
  s.frame = LoadListPicture("butai\\Table1_2.bmp");
  s.button_strip = LoadListPicture("butai\\Tabl_bt1.bmp");
  s.header_strip = LoadListPicture("butai\\Tabl_bt2.bmp");
  s.list = win::CreateWindowEx(
      0, "LISTBOX", "", win::WS_CHILD | win::WS_VISIBLE | win::LBS_OWNERDRAWFIXED | win::LBS_NOTIFY,
      16, kListTop, 684, 240, hwnd, kListControlId, GetAppInstance(), nullptr);
  Weapon weapon;
  // The count has to use the same test as FillWeaponList, so that the list box gets one item for
  // each entry.
  for (int id = 0; id < kWeaponTypes; ++id) s.listed += IsListed(weapon, id) ? 1 : 0;
  if (s.list != nullptr) {
    win::SendMessage(s.list, win::LB_RESETCONTENT, 0, 0);
    // The list box is owner-drawn without stored strings, so i is kept as plain item data; drawing
    // goes by the row number instead.
    for (int i = 0; i < s.listed; ++i) win::SendMessage(s.list, win::LB_ADDSTRING, 0, i);
  }
  MakeButtons(s, w, h);
  s.ready = true;
  for (int g = 0; g < 5; ++g) {
    // The defence columns do not fit a screen 640 pixels wide: there they start hidden.
    const bool defence_narrow = g == kDefence && !ListWideScreen();
    const bool shown =
        ReadColumnShown(s.settings.get(), kGroups[g].disp_key, defence_narrow ? 0 : 1);
    // On a narrow screen even a saved 1 does not show the defence columns here; the user can still
    // try the toggle, which GroupFits then decides on.
    if (shown && !defence_narrow) Toggle(s, g).SetPressed(1);
  }
  LayoutWeaponListColumns(s);
  FillWeaponList(s);
  SetScrollItemCount(SCROLL_SET_WEAPON_LIST, s.listed);
  // Measured again because the layout may have resized the window since the first call.
  GetClientSize(hwnd, &w, &h);
  s.scroll_bar = CreateListScrollBar(SCROLL_SET_WEAPON_LIST, GetAppInstance(), hwnd);
  if (s.scroll_bar != nullptr) MoveWindowTo(s.scroll_bar, w - 52, kListTop);
  DrawWeaponListFrame(s);
  PlaySoundEffect(49);
  return 0;
}

// Saves the placement, the columns and the sort order, then takes the child windows down. The
// toggles have to be read before the buttons are released, since nothing else records which groups
// are shown.
void OnWeaponListDestroy(State& s) {
  WriteListPlacement(s.settings.get(), s.window);
  for (int g = 0; g < 5; ++g)
    s.settings->WriteInt("Disp", kGroups[g].disp_key, GroupShown(s, g) ? 1 : 0);
  s.settings->WriteInt("SORT", "kind", s.direction);
  s.settings->WriteInt("SORT", "by", s.sort_key);
  if (s.scroll_bar != nullptr && win::IsWindow(s.scroll_bar)) win::DestroyWindow(s.scroll_bar);
  for (auto& button : s.buttons) button.reset();
  SetWeaponListWindow(nullptr);
}

void OnWeaponListSize(State& s, int w, int h) {
  if (SnapListHeight(s.window, h, 96)) return;
  // The back bitmap has the size of the client area, so each new size needs a new one before the
  // frame is drawn; the assignment frees the old one.
  s.back = TableBitmap::CreateBlank(s.window, std::max(1, w), std::max(1, h));
  DrawWeaponListFrame(s);
  FitListToHeight(s.window, Button(s, 0), s.list, SCROLL_SET_WEAPON_LIST, kListTop,
                  kListHeightBelow);
}

// Offers the item to each button until one reports having drawn it; what is left is a list row if
// it carries the list's control id.
void OnDrawItem(State& s, const win::DrawItemStruct* item) {
  if (item == nullptr) return;
  bool drawn = false;
  for (int i = 0; i < kButtonCount && !drawn; ++i) {
    ImageButton& b = Button(s, i);
    drawn = (DrawnAcross(b.GetId()) ? b.DrawAcross(item) : b.DrawDown(item)) != 0;
  }
  if (!drawn && item->CtlID == static_cast<uint32_t>(kListControlId)) DrawWeaponListItem(s, item);
  // Scrolling makes the list box draw rows, so updating the thumb here lets it follow the list.
  UpdateScrollThumb(SCROLL_SET_WEAPON_LIST);
}

void OnWeaponListButton(State& s, int id) {
  const int weapon = SelectedWeapon(s);
  if (weapon < 0) return;
  if (id == kDetails)
    ShowWeaponDetails(s.window, weapon);
  else
    ShowWeaponExplanation(s.window, weapon);
  // Heard after the dialog has closed, because both calls above return when their dialog ends.
  PlaySoundEffect(5);
}

void OnWeaponListNotify(State& s, int code) {
  if (code == win::LBN_SELCHANGE) {
    EnableWeaponButtons(s);
  } else if (code == win::LBN_DBLCLK) {
    if (const int weapon = SelectedWeapon(s); weapon >= 0) ShowWeaponDetails(s.window, weapon);
  }
}

// The key of the header; the current key again turns the order.
void SetWeaponListSortKey(State& s, int id) {
  PlaySoundEffect(13);
  const int key = id - kFirstHeader;
  // A new key starts with direction 0. Pressing the price header (40128, key 15) twice from
  // another key therefore gives 0 and then 1.
  s.direction = key == s.sort_key ? 1 - s.direction : 0;
  s.sort_key = key;
  FillWeaponList(s);
}

// A group that would make the window wider than the MDI client it lies in (the defence columns
// beside all the others on a screen 640 pixels wide) is not shown: the toggle stays released and
// the refusal is heard, so that the whole list, its names and its close button stay on the screen.
bool GroupFits(State& s, int group) {
  bool shown[5];
  // Asks about the state after the change: the group in question counts as shown along with those
  // that already are.
  for (int g = 0; g < 5; ++g) shown[g] = g == group || GroupShown(s, g);
  const int room = ListRoomInClient();
  // A room of 0 or less sets no limit. Without defence the other four groups need a window of 572
  // pixels; with it they need 752, which a client 640 wide refuses.
  return room <= 0 || WidthsWith(shown).window <= room;
}

// A column group shown or hidden: the rows stay as they are.
void ToggleWeaponListColumn(State& s, int id) {
  for (int g = 0; g < 5; ++g) {
    if (kGroups[g].toggle_id != id) continue;
    ImageButton& toggle = Toggle(s, g);
    // Tested when a group is about to appear; hiding one makes the window no wider and is always
    // allowed.
    if (!GroupShown(s, g) && !GroupFits(s, g)) {
      PlaySoundEffect(kSoundRefused);
      RepaintImageButton(toggle);
      return;
    }
    FlipToggle(toggle);
    // Must come after the flip, because the layout takes the shown groups from the toggles.
    LayoutWeaponListColumns(s);
    RepaintImageButton(toggle);
  }
}

void OnCommand(State& s, int id, int code) {
  if (id == kClose) {
    PlaySoundEffect(10);
    // Destroying the window runs the Destroy hook before this call returns and frees the state, so
    // s must not be touched afterwards.
    win::DestroyWindow(s.window);
  } else if (id == kDetails || id == kExplanation) {
    OnWeaponListButton(s, id);
  } else if (id >= kFirstHeader && id < kFirstHeader + kSortKeys) {
    SetWeaponListSortKey(s, id);
  } else if (id == kListControlId) {
    OnWeaponListNotify(s, code);
  } else {
    // Any other id is taken for a toggle, which holds because KnownCommand has sorted out foreign
    // ids before.
    ToggleWeaponListColumn(s, id);
  }
}

// Decides which commands this window handles. A new button needs its id here as well, or its
// presses never reach OnCommand.
bool KnownCommand(int id) {
  if (id == kClose || id == kDetails || id == kExplanation || id == kListControlId) return true;
  if (id >= kFirstHeader && id < kFirstHeader + kSortKeys) return true;
  return std::any_of(std::begin(kGroups), std::end(kGroups),
                     [id](const Group& g) { return g.toggle_id == id; });
}

}  // namespace

namespace {

// What ListWindowProc needs to know of this list, bound at compile time. The leading :: is
// required: inside the struct the plain names would mean the members being declared.
struct WeaponListHooks {
  using State = ::State;
  static constexpr ListScrollSet kScrollSet = SCROLL_SET_WEAPON_LIST;
  static constexpr int kMinWidth = ::kMinWidth, kMinHeight = ::kMinHeight, kMaxWidth = ::kMaxWidth;
  static State* Find(win::Hwnd hwnd) {
    // Compares the handle, so a second list window, whose creation was refused, never gets at the
    // state of the first.
    return g_state && g_state->window == hwnd ? g_state.get() : nullptr;
  }
  static win::LResult Create(win::Hwnd hwnd) { return OnWeaponListCreate(hwnd); }
  static void Destroy(State& s) {
    // Saving comes first, as it reads the window, the toggles and the settings that the reset then
    // frees.
    OnWeaponListDestroy(s);
    g_state.reset();
  }
  static void Size(State& s, int w, int h) { OnWeaponListSize(s, w, h); }
  static void DrawItem(State& s, const win::DrawItemStruct* item) { OnDrawItem(s, item); }
  static bool Command(State& s, int id, int code) {
    if (!KnownCommand(id)) return false;
    OnCommand(s, id, code);
    return true;
  }
  static int Rows(const State& s) { return s.listed; }
};

}  // namespace

win::LResult WeaponListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return ListWindowProc<WeaponListHooks>(hwnd, msg, wp, lp);
}

int OpenWeaponListWindow(win::Hinstance instance) {
  // An open list is brought forward and counts as success; a second one is not created.
  if (g_state && win::IsWindow(g_state->window)) {
    ActivateListWindow(g_state->window);
    return 1;
  }
  g_opening_settings = MakeSettings();
  // 572 is the window width with every group but defence, matching the columns a narrow screen
  // starts with at most.
  const int width = ListWideScreen() ? kMaxWidth : 572;
  return OpenListAt(kWeaponListClass, instance, &g_opening_settings, SetWeaponListWindow, width,
                    288, kMinWidth, kMinHeight, kMaxWidth) != nullptr
             ? 1
             : 0;
}

namespace {
// Drops the state directly, without OnWeaponListDestroy, so this path does not write the column
// and sort settings.
const StateReset kInfoWeaponListWindowReset(ResetStage::kAreas, [] {
  g_state.reset();
  g_opening_settings.reset();
});
}  // namespace
