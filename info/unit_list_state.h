// The unit list's one state record and the parts of the window that its procedure
// (unit_list_window.cpp) and its drawing and filling (unit_list_rows.cpp) share.
#pragma once

#include <memory>

#include "info/image_button.h"
#include "info/list_window_kit.h"
#include "info/sorted_text_list.h"
#include "info/table_bitmap.h"
#include "info/table_ini.h"
#include "info/weapon_list_ids.h"
#include "platform/gdi/gdi_owned.h"

namespace unit_list {

// Control ids.
constexpr int kClose = 2;
constexpr int kDetails = 40082;
constexpr int kRename = 40083;
constexpr int kSelectOnMap = 40084;
constexpr int kFirstCountry = 40089;  // 40089 to 40093: countries 1, 2, 4, 3, 5
// 40094 to 40099: category, weapon, level, state, count, fuel; the category toggle is the weapon
// list's too.
constexpr int kFirstToggle = weapon_list_ids::kCategoryToggle;
constexpr int kFirstFilter = 40100;  // 40100 to 40102: corps slots 0, 1, 2
constexpr int kFirstHeader = 40103;  // 40103 to 40110: sort keys 0 to 7

// The buttons in the order they are made: close, the three troop buttons, five countries, six
// column toggles, three commander filters, eight sort headers.
constexpr int kButtonCount = 26;
constexpr int kTroopButtons = 1;
constexpr int kCountryButtons = 4;
constexpr int kToggleButtons = 9;
constexpr int kFilterButtons = 15;
constexpr int kHeaderButtons = 18;

constexpr int kCountryOfButton[5] = {1, 2, 4, 3, 5};
constexpr int kListItems = 64;
constexpr int kSortKeys = 8;
constexpr int kMinWidth = 576, kMaxWidth = 688, kMinHeight = 260;
constexpr int kListTop = 156;
constexpr int kHeaderTop = 124;

// A column of the table: its sort key, width and strip x in "Tabl_bt2.bmp", its key in section
// "Disp" (the two fixed columns have none) and where its text starts in its cell.
struct Column {
  int width;
  int strip_x;
  const char* disp_key;
  int text_x;
};
constexpr Column kColumns[kSortKeys] = {{32, 0, nullptr, 4},    {172, 32, nullptr, 44},
                                        {60, 204, "heisyu", 8}, {172, 264, "heikimei", 12},
                                        {32, 436, "level", 8},  {60, 468, "jyoutai", 12},
                                        {40, 528, "kisu", 12},  {52, 568, "nenryo", 12}};
// The optional columns are keys 2 to 7; the first cell (keys 0 and 1) is 204 pixels wide.
constexpr int kFirstOptional = 2;
constexpr int kFirstCellWidth = 204;

struct State {
  win::Hwnd window = nullptr;
  win::Hwnd list = nullptr;
  std::unique_ptr<TableIni> settings;
  int country = 1;
  int corps[3] = {255, 255, 255};
  bool all_countries = false;
  int sort_key = 0;
  int direction = 0;
  std::unique_ptr<SortedTextList> rows;
  std::unique_ptr<TableBitmap> back, top_panel, frame, button_strip, header_strip;
  gdi::Object font, brush;
  std::unique_ptr<ImageButton> buttons[kButtonCount];
  win::Hwnd scroll_bar = nullptr;
  ListTracking tracking;
  bool ready = false;  // every button made: the window's messages may use them
};

// The open list's state; null while none is open.
State* Current();

ImageButton& Button(State& s, int index);
ImageButton& Toggle(State& s, int column);  // column 2 to 7
ImageButton& Header(State& s, int column);  // column 0 to 7
bool ColumnShown(State& s, int column);

// The corps slots of the selected country (all empty for a country outside 1 to 5).
void ReadCorpsSlots(State& s);
// Enables and presses the filter of each occupied slot; releases and disables the others.
void LoadCommanderFilters(State& s);
// The country buttons enabled by alliance, the rows rebuilt, sorted and repainted, and the
// troop buttons enabled when the selected row holds a troop.
void FillUnitList(State& s);
// The troop of a row, or -1 for an empty row and for a troop gone since the rows were built.
int RowTroop(const State& s, int item);
void EnableTroopButtons(State& s);
// The headers of the shown columns placed, the list and the window as wide as they need.
void LayoutUnitListColumns(State& s);
// The frame into the back buffer, then the window repainted.
void DrawUnitListFrame(State& s);
// The top panel again with the commander names of the selected country; their areas repainted.
void RedrawCommanderNames(State& s);
void DrawUnitListItem(State& s, const win::DrawItemStruct* item);

}  // namespace unit_list
