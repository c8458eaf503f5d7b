#include "map/map_menus.h"

#include "core/stand_in_log.h"

// Stand-ins until the map pop-up menus land: recorded; no menu is shown and no troop chosen.
uint16_t TakeCargoMenuChoice(int id) {
  RecordStandInCall("TakeCargoMenuChoice", id);
  return 0xFFFF;
}

void BuildMapCommandMenu(win::Hwnd window, uint16_t place) {
  RecordStandInCall("BuildMapCommandMenu", place & 0xFF, place >> 8);
}

int ShowMapCommandMenu(win::Hwnd owner, int screen_x, int screen_y) {
  RecordStandInCall("ShowMapCommandMenu", screen_x, screen_y);
  return 0;
}

// Stand-in until the map's menus land: the map keeps no Win32 menu; the call is recorded.
void DestroyMapMenus() { RecordStandInCall("DestroyMapMenus"); }
