// The unit list window: a country's troops of its three corps as rows, with the country chosen
// by its buttons, the corps by the commander filters, six optional columns and eight sort keys.
// Its place, columns and order live in "blist.ini" in the program folder.
#include <algorithm>
#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/info_upper_calls.h"
#include "info/launcher_services.h"
#include "info/list_helpers.h"
#include "info/list_scroll_bar.h"
#include "info/list_window_plumbing.h"
#include "info/list_windows.h"
#include "info/troop_details.h"
#include "info/unit_list_state.h"
#include "media/sound_effects.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"
#include "ui/name_entry_dialog.h"

namespace unit_list {
namespace {

// Made by OnUnitListCreate and freed by UnitListHooks::Destroy or by the reset at the end of the
// file. The functions below take it by reference, so a State& held across a call that can close
// the window has to be checked against this pointer again.
std::unique_ptr<State> g_state;
// The settings OpenUnitListWindow read the place from, handed to the window it creates.
std::unique_ptr<TableIni> g_opening_settings;

constexpr int kListHeightBelow = 164;  // the list is the window height less this

std::unique_ptr<TableIni> MakeSettings() { return MakeListSettings("blist.ini"); }

// A button of the control table: its id, place, size, strip and the origin of its images.
struct ButtonSpec {
  int id, x, y, width, height;
  bool headers;  // "Tabl_bt2.bmp", else "Tabl_bt1.bmp"
  int strip_x, strip_y;
};

// The specs are filled in the order that kTroopButtons, kCountryButtons and the other first
// indices assume: 1 + 3 + 5 + 6 + 3 + 8 = 26. A button added or moved here needs those constants
// changed with it, or Toggle and Header reach the wrong button. Both strips must be loaded before
// the call, since each button is handed a raw pointer to one.
void MakeButtons(State& s, int w, int h) {
  ButtonSpec specs[kButtonCount];
  int n = 0;
  specs[n++] = {kClose, w - 32, h - 92, 32, 92, false, 136, 144};
  for (int i = 0; i < 3; ++i)
    specs[n++] = {kDetails + i, 28 + 96 * i, 88, 88, 28, false, 88 * i, 60};
  for (int i = 0; i < 5; ++i)
    specs[n++] = {kFirstCountry + i, 86 + 28 * i, 64, 24, 16, false, 24 * i, 144};
  for (int i = 0; i < 6; ++i)
    specs[n++] = {kFirstToggle + i, 89 + 40 * i, 40, 36, 20, false, 36 * i, 0};
  for (int i = 0; i < 3; ++i)
    specs[n++] = {kFirstFilter + i, 340, 63 + 18 * i, 16, 16, false, 120, 144};
  // Header 0 sits at 16 and is 32 wide, so header 1 starts at 48. The optional headers are all
  // stacked at 48 too until LayoutUnitListColumns places the shown ones.
  for (int c = 0; c < kSortKeys; ++c)
    specs[n++] = {kFirstHeader + c,
                  c == 0 ? 16 : 48,
                  kHeaderTop,
                  kColumns[c].width,
                  32,
                  true,
                  kColumns[c].strip_x,
                  192};
  const win::Hinstance instance = GetAppInstance();
  for (int i = 0; i < kButtonCount; ++i) {
    const ButtonSpec& b = specs[i];
    s.buttons[i] = std::make_unique<ImageButton>();
    s.buttons[i]->Create(instance, s.window, b.id, b.x, b.y, b.width, b.height,
                         b.headers ? s.header_strip.get() : s.button_strip.get(), b.strip_x,
                         b.strip_y);
    // Index 8 is the last country button, so all five exist by now. Country 4, for example, is
    // entry 2 of kCountryOfButton and presses button 4 + 2 = 6.
    if (i == kCountryButtons + 4) {
      // After the country buttons, the selected country's is pressed (none for another number).
      for (int k = 0; k < 5; ++k)
        if (kCountryOfButton[k] == s.country) Button(s, kCountryButtons + k).SetPressed(1);
    }
  }
}

// The steps depend on each other: settings before the sort order, country before its corps slots,
// strips before buttons, buttons before the toggles and filters that are pressed on them, and
// those before the layout and the first fill. Returning -1 makes the window's creation fail; Find
// then returns null for the refused window, so its messages leave the open list's state alone.
win::LResult OnUnitListCreate(win::Hwnd hwnd) {
  if (g_state) return -1;  // one unit list at a time: its state exists once
  g_state = std::make_unique<State>();
  State& s = *g_state;
  s.window = hwnd;
  // The move leaves g_opening_settings null. Settings are made afresh when the window was created
  // without OpenUnitListWindow having prepared them.
  s.settings = g_opening_settings ? std::move(g_opening_settings) : MakeSettings();
  // Ctrl held: the country whose turn it is (0 before the first turn), every country button on.
  // Only the held bit: our key state keeps no "pressed since the last query" bit, so both would
  // never be set.
  if ((win::GetAsyncKeyState(win::VK_CONTROL) & 0x8000) != 0) {
    s.all_countries = true;
    // A country of 0 matches no entry of kCountryOfButton, so no country button starts pressed,
    // and the corps slots are read as empty.
    s.country = Scenario().GetCurrentCountry();
  }
  s.direction = ReadSortDirection(s.settings.get());
  s.sort_key = ReadSortKey(s.settings.get(), kSortKeys, 0);
  s.rows = std::make_unique<SortedTextList>();
  s.font.Reset(CreateListFont(hwnd, 14, 2, 0, 0));
  s.brush.Reset(gdi::CreateSolidBrush(ListBrushColor()));
  int w = 0, h = 0;
  GetClientSize(hwnd, &w, &h);
  // A client area without width or height still asks for a bitmap of at least 1 by 1.
  s.back = TableBitmap::CreateBlank(hwnd, std::max(1, w), std::max(1, h));
  s.top_panel = LoadListPicture("butai\\Table1_1.bmp");
  s.frame = LoadListPicture("butai\\Table1_2.bmp");
  s.button_strip = LoadListPicture("butai\\Tabl_bt1.bmp");
  s.header_strip = LoadListPicture("butai\\Tabl_bt2.bmp");
  ReadCorpsSlots(s);

  // Owner-drawn without LBS_HASSTRINGS, so the list box keeps no text: what LB_ADDSTRING passes is
  // stored as the item's data, and the rows' contents come from s.rows when they are drawn.
  s.list = win::CreateWindowEx(
      0, "LISTBOX", "", win::WS_CHILD | win::WS_VISIBLE | win::LBS_OWNERDRAWFIXED | win::LBS_NOTIFY,
      16, kListTop, 620, 240, hwnd, kListControlId, GetAppInstance(), nullptr);
  if (s.list != nullptr) {
    win::SendMessage(s.list, win::LB_RESETCONTENT, 0, 0);
    // The list holds 64 items whatever the country has. A refill changes s.rows and not the item
    // count, so a row past the last troop is an empty one, for which RowTroop gives -1.
    for (int i = 0; i < kListItems; ++i) win::SendMessage(s.list, win::LB_ADDSTRING, 0, i);
  }
  MakeButtons(s, w, h);
  s.ready = true;
  for (int column = kFirstOptional; column < kSortKeys; ++column) {
    const bool shown = ReadColumnShown(s.settings.get(), kColumns[column].disp_key, 1);
    // The weapon column does not fit a screen 640 pixels wide: there it starts hidden.
    if (shown && (column != 3 || ListWideScreen())) Toggle(s, column).SetPressed(1);
  }
  // Comes after the toggles are pressed, because the widths follow from which columns are shown.
  LayoutUnitListColumns(s);
  LoadCommanderFilters(s);
  FillUnitList(s);
  SetScrollItemCount(SCROLL_SET_UNIT_LIST, kListItems);
  // The layout may have changed the window's width, so the size is read again before the scroll
  // bar is placed 52 pixels from the right edge.
  GetClientSize(hwnd, &w, &h);
  s.scroll_bar = CreateListScrollBar(SCROLL_SET_UNIT_LIST, GetAppInstance(), hwnd);
  if (s.scroll_bar != nullptr) MoveWindowTo(s.scroll_bar, w - 52, kListTop);
  DrawUnitListFrame(s);
  PlaySoundEffect(49);
  return 0;
}

// Saves place, columns and order, then takes down the child parts. The column flags are read from
// the toggle buttons, so they must be written before the buttons are released. The state itself
// stays until UnitListHooks::Destroy drops it after this returns.
void OnUnitListDestroy(State& s) {
  TableIni* ini = s.settings.get();
  WriteListPlacement(ini, s.window);
  for (int column = kFirstOptional; column < kSortKeys; ++column)
    ini->WriteInt("Disp", column == 5 ? "Jyoutai" : kColumns[column].disp_key,
                  Toggle(s, column).IsPressed() ? 1 : 0);
  ini->WriteInt("SORT", "kind", s.direction);
  ini->WriteInt("SORT", "by", s.sort_key);
  if (s.scroll_bar != nullptr && win::IsWindow(s.scroll_bar)) win::DestroyWindow(s.scroll_bar);
  for (auto& button : s.buttons) button.reset();
  SetUnitListWindow(nullptr);
}

// Nothing is redrawn when SnapListHeight returns true. Otherwise the back buffer is replaced
// first, because DrawUnitListFrame draws into it and it must have the new client size.
void OnUnitListSize(State& s, int w, int h) {
  if (SnapListHeight(s.window, h, 68)) return;
  s.back = TableBitmap::CreateBlank(s.window, std::max(1, w), std::max(1, h));
  DrawUnitListFrame(s);
  FitListToHeight(s.window, Button(s, 0), s.list, SCROLL_SET_UNIT_LIST, kListTop, kListHeightBelow);
}

void OnDrawItem(State& s, const win::DrawItemStruct* item) {
  if (item == nullptr) return;
  // Draw requests of all the children arrive here. The close button is asked first and through
  // DrawAcross, the others in turn through DrawDown until one accepts; a request that no button
  // takes is drawn as a row if it carries the list's id.
  if (!Button(s, 0).DrawAcross(item)) {
    bool drawn = false;
    for (int i = 1; i < kButtonCount && !drawn; ++i) drawn = Button(s, i).DrawDown(item) != 0;
    if (!drawn && item->CtlID == static_cast<uint32_t>(kListControlId)) DrawUnitListItem(s, item);
  }
  // Done after each draw request, so that the thumb follows when the list scrolls and its rows are
  // redrawn.
  UpdateScrollThumb(SCROLL_SET_UNIT_LIST);
}

// Acts on the selected row's troop. An empty row, or a troop gone since the rows were built, ends
// it before the sound.
void OnUnitListButton(State& s, int id) {
  const int selected = static_cast<int>(win::SendMessage(s.list, win::LB_GETCURSEL, 0, 0));
  const int troop = RowTroop(s, selected);
  if (troop < 0) return;
  PlaySoundEffect(5);
  if (id == kDetails) {
    ShowTroopDetails(s.window, troop);
  } else if (id == kRename) {
    Troop t;
    t.Attach(troop);
    ShowNameEntry(s.window, 3, t.GetName());
    // The list may have been closed while the name was being entered, and s would then refer to a
    // freed state. g_state is therefore tested before s.list is used; a null name leaves the troop
    // as it was.
    if (const char* name = GetEnteredName(); name != nullptr && g_state) {
      t.SetName(name);
      // The list is repainted but not filled again, so the renamed troop keeps its row until the
      // next fill.
      win::InvalidateRect(s.list, nullptr, false);
    }
  } else {
    GetInfoUpperCalls().SelectTroop(static_cast<uint16_t>(troop));
  }
}

void OnUnitListNotify(State& s, int code) {
  if (code == win::LBN_SELCHANGE) {
    EnableTroopButtons(s);
  } else if (code == win::LBN_DBLCLK) {
    const int selected = static_cast<int>(win::SendMessage(s.list, win::LB_GETCURSEL, 0, 0));
    GetInfoUpperCalls().SelectTroop(static_cast<uint16_t>(RowTroop(s, selected)));
  }
}

void ReleaseCountryButtons(State& s) {
  PlaySoundEffect(42);
  for (int k = 0; k < 5; ++k) {
    ImageButton& b = Button(s, kCountryButtons + k);
    if (b.SetPressed(0)) RepaintImageButton(b);
  }
}

// Turns the button's id into a country, for example 40091 into index 2 and so country 4. The corps
// slots are read first, because the commander names and the filters are built from them, and the
// rows are filled last, when the filters are set.
void SelectUnitListCountry(State& s, int id) {
  s.country = kCountryOfButton[id - kFirstCountry];
  ReadCorpsSlots(s);
  RedrawCommanderNames(s);
  LoadCommanderFilters(s);
  // All five are released before the chosen one is pressed, which leaves exactly one country
  // button down.
  ReleaseCountryButtons(s);
  ImageButton& chosen = Button(s, kCountryButtons + id - kFirstCountry);
  chosen.SetPressed(1);
  RepaintImageButton(chosen);
  LoadCommanderFilters(s);
  FillUnitList(s);
}

// A column shown or hidden: the rows stay as they are.
void ToggleUnitListColumn(State& s, int id) {
  // Ids run in column order from column 2: 40096 gives 2 + 40096 - 40094 = 4, the level column.
  // The toggle is flipped before the layout, which has to see the new choice.
  ImageButton& toggle = Toggle(s, kFirstOptional + id - kFirstToggle);
  FlipToggle(toggle);
  LayoutUnitListColumns(s);
  RepaintImageButton(toggle);
}

// Unlike a column toggle, a filter changes which troops are listed, so the rows are built again.
void ToggleCommanderFilter(State& s, int id) {
  ImageButton& filter = Button(s, kFilterButtons + id - kFirstFilter);
  FlipToggle(filter);
  RepaintImageButton(filter);
  FillUnitList(s);
}

// The key of the header; the current key again turns the order.
void SetUnitListSortKey(State& s, int id) {
  PlaySoundEffect(13);
  const int key = id - kFirstHeader;
  // The old key is compared before it is overwritten. With key 2 at direction 0, a second click on
  // header 2 gives direction 1 and a third gives 0 again; a click on header 3 starts at 0.
  s.direction = key == s.sort_key ? 1 - s.direction : 0;
  s.sort_key = key;
  FillUnitList(s);
}

void OnCommand(State& s, int id, int code) {
  if (id == kClose) {
    PlaySoundEffect(10);
    // Destroying the window runs UnitListHooks::Destroy, which frees the state. s must not be used
    // after this call.
    win::DestroyWindow(s.window);
  } else if (id >= kDetails && id <= kSelectOnMap) {
    OnUnitListButton(s, id);
  } else if (id >= kFirstCountry && id < kFirstCountry + 5) {
    SelectUnitListCountry(s, id);
  } else if (id >= kFirstToggle && id < kFirstToggle + 6) {
    ToggleUnitListColumn(s, id);
  } else if (id >= kFirstFilter && id < kFirstFilter + 3) {
    ToggleCommanderFilter(s, id);
  } else if (id >= kFirstHeader && id < kFirstHeader + kSortKeys) {
    SetUnitListSortKey(s, id);
  } else if (id == kListControlId) {
    OnUnitListNotify(s, code);
  }
}

}  // namespace

State* Current() { return g_state.get(); }

}  // namespace unit_list

namespace unit_list {
namespace {

// What the shared ListWindowProc needs to run this window: its limits, the way from a handle to
// its state, and the handlers.
struct UnitListHooks {
  using State = unit_list::State;
  static constexpr ListScrollSet kScrollSet = SCROLL_SET_UNIT_LIST;
  static constexpr int kMinWidth = unit_list::kMinWidth, kMinHeight = unit_list::kMinHeight,
                       kMaxWidth = unit_list::kMaxWidth;
  static State* Find(win::Hwnd hwnd) {
    // The handle is compared as well, so that a window other than the list's own, such as one
    // refused by OnUnitListCreate, gets no state.
    return g_state && g_state->window == hwnd ? g_state.get() : nullptr;
  }
  static win::LResult Create(win::Hwnd hwnd) { return OnUnitListCreate(hwnd); }
  static void Destroy(State& s) {
    OnUnitListDestroy(s);
    g_state.reset();
  }
  static void Size(State& s, int w, int h) { OnUnitListSize(s, w, h); }
  static void DrawItem(State& s, const win::DrawItemStruct* item) { OnDrawItem(s, item); }
  static bool Command(State& s, int id, int code) {
    // The ids from 40089 to 40110 have no gaps: five countries, six toggles, three filters and
    // eight headers. The result is kept in a local because OnCommand may free the state when the
    // id is kClose.
    const bool known = id == kClose || (id >= kDetails && id <= kSelectOnMap) ||
                       (id >= kFirstCountry && id < kFirstHeader + kSortKeys) ||
                       id == kListControlId;
    if (known) OnCommand(s, id, code);
    return known;
  }
  static int Rows(const State&) { return kListItems; }
};

}  // namespace
}  // namespace unit_list

win::LResult UnitListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return ListWindowProc<unit_list::UnitListHooks>(hwnd, msg, wp, lp);
}

int OpenUnitListWindow(win::Hinstance instance) {
  using unit_list::kMaxWidth, unit_list::kMinWidth, unit_list::kMinHeight;
  // One list at a time: an open one is brought forward and counts as success.
  if (unit_list::State* open = unit_list::Current();
      open != nullptr && win::IsWindow(open->window)) {
    ActivateListWindow(open->window);
    return 1;
  }
  // Made before the window, because its place is read from them; OnUnitListCreate then takes them
  // over instead of making its own.
  unit_list::g_opening_settings = unit_list::MakeSettings();
  const int width = ListWideScreen() ? kMaxWidth : kMinWidth;
  return OpenListAt(kUnitListClass, instance, &unit_list::g_opening_settings, SetUnitListWindow,
                    width, 380, kMinWidth, kMinHeight, kMaxWidth) != nullptr
             ? 1
             : 0;
}

// Repaints the rows at once without building or sorting them again. Returns 0 when no list is
// open.
int RefreshUnitList() {
  unit_list::State* s = unit_list::Current();
  if (s == nullptr || s->list == nullptr) return 0;
  win::InvalidateRect(s->list, nullptr, false);
  win::UpdateWindow(s->list);
  return 1;
}

namespace unit_list {
namespace {
// Drops the state without OnUnitListDestroy, so place, columns and order are not written to the
// settings on this path.
const StateReset kInfoUnitListWindowReset(ResetStage::kAreas, [] {
  g_state.reset();
  g_opening_settings.reset();
});
}  // namespace
}  // namespace unit_list
