// The pop-up menus of the HQ map display settings: one menu of choices per settings row, each
// choice sent back as WM_COMMAND with the identifier 5 x row + value.
#pragma once

#include "platform/win/win_types.h"

constexpr int kHqDisplayRows = 4;  // terrain, buildings, troops, troop filter

struct HqMenuItem {
  int id;
  const char* text;
};
// The items of the row's menu in menu order, and their count (0 for another row).
const HqMenuItem* HqDisplayMenuItems(int row, int* count);

// Shows the row's menu at client point (x, y) of the owner with the plain frame of
// "kanky_bt.mbm"; the choice is posted to the owner as WM_COMMAND with the item's identifier.
void ShowHqDisplayMenu(win::Hwnd owner, int x, int y, int row);
