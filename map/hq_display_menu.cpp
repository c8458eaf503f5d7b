/*
 * Fills and opens the popup menu of one display setting from fixed tables. An id is 5 * row +
 * value, unique across the four menus, so the receiver can tell setting and choice from the id
 * alone. The order of entries is free of the values: in the filter menu 18, value 3, stands
 * second.
 */
#include "map/hq_display_menu.h"

#include <iterator>

#include "ui/popup_menu.h"

namespace {

constexpr HqMenuItem kTerrain[] = {{0, "通常表示"}, {2, "非表示"}, {1, "陸海表示"}};
constexpr HqMenuItem kBuildings[] = {{5, "通常表示"}, {6, "点滅表示"}, {7, "非表示"}};
constexpr HqMenuItem kTroops[] = {{10, "通常表示"}, {11, "点滅表示"}, {12, "非表示"}};
constexpr HqMenuItem kFilter[] = {
    {15, "全部隊"}, {18, "未行動部隊"}, {16, "補給熱望部隊"}, {17, "補充熱望部隊"}};

}  // namespace

const HqMenuItem* HqDisplayMenuItems(int row, int* count) {
  switch (row) {
    case 0:
      *count = static_cast<int>(std::size(kTerrain));
      return kTerrain;
    case 1:
      *count = static_cast<int>(std::size(kBuildings));
      return kBuildings;
    case 2:
      *count = static_cast<int>(std::size(kTroops));
      return kTroops;
    case 3:
      *count = static_cast<int>(std::size(kFilter));
      return kFilter;
    default:
      *count = 0;
      return nullptr;
  }
}

void ShowHqDisplayMenu(win::Hwnd owner, int x, int y, int row) {
  // The popup's item list is shared, so entries of an earlier menu must go first. A row outside 0
  // to 3 adds no items.
  ClearPopupMenu();
  int count = 0;
  const HqMenuItem* items = HqDisplayMenuItems(row, &count);
  for (int i = 0; i < count; ++i) AddPopupItem(items[i].id, items[i].text, POPUP_ITEM_NORMAL);
  TrackPopupMenuAt(owner, x, y, "kanky_bt.mbm", POPUP_LOOK_PLAIN);
}
