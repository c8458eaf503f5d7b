// The map's pop-up menus: the cargo menu of an own carrier whose cargo may get out (the carrier
// and the troops aboard), the map command menu of a right click (the turn and view commands) and,
// for developers, the frame's test menu on a tiny spot of the map view with Shift held. The
// cargo and command menus are picture menus (ui/popup_menu.h, frame "downmenu.mbm"); the choice
// comes back to the menu's owner as WM_COMMAND.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Entry 0 the carrier, entries 1 to 8 its cargo slots 0 to 7 (0xFFFF empty); menu item 3000 + i
// stands for entry i.
constexpr int kCargoMenuEntries = 9;

// Fills the cargo menu of the carrier; 1 when it was filled and may be shown.
int BuildCargoMenu(uint16_t carrier);
// Shows the cargo menu filled before at client point (x, y - 14) of the owner. 0.
int ShowDropMenu(win::Hwnd owner, int x, int y);
// The troop of cargo menu command id (3000 to 3008), 0xFFFF for no troop.
uint16_t TakeCargoMenuChoice(int id);
// Fills the map command menu for a right click on the hex (x low byte, y high byte).
void BuildMapCommandMenu(win::Hwnd window, uint16_t place);
// Shows the map command menu at the screen point, or on the developer spot the test menu; its
// command goes to the owner. 0.
int ShowMapCommandMenu(win::Hwnd owner, int screen_x, int screen_y);
// The map keeps no Win32 menu, so it has nothing to release when the frame closes.
void DestroyMapMenus();
