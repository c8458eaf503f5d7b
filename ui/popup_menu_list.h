// The one pop-up menu of the program, shared by the item list and the menu's dialog: the items
// and how the menu on show was asked for.
#pragma once

#include "ui/popup_menu.h"

struct PopupMenuList {
  win::Hwnd owner = nullptr;
  int x = 0, y = 0;  // where the menu was asked for, on the desktop
  int shown = 0;     // items of the menu on show (or last shown)
  int added = 0;     // items added since the last menu was shown
  char frame_picture[260] = {};
  int look = POPUP_LOOK_FRAMED;
  PopupMenuItem items[kPopupMenuMaxItems] = {};
};

PopupMenuList& ThePopupMenu();
