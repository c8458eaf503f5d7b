// The map's pop-up menus: the cargo menu and the map command menu, and the Win32 menus the map
// keeps, released when the frame closes.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The troop of cargo menu command id (3000 to 3008), 0xFFFF for no troop.
uint16_t TakeCargoMenuChoice(int id);
// Fills the map command menu for a right click on the hex (x low byte, y high byte).
void BuildMapCommandMenu(win::Hwnd window, uint16_t place);
// Shows the map command menu at the screen point; its command goes to the owner. 0.
int ShowMapCommandMenu(win::Hwnd owner, int screen_x, int screen_y);

void DestroyMapMenus();
