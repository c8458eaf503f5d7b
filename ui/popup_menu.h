// The game's pop-up menus, drawn from a frame picture instead of the system's menus. A caller
// empties the one item list, adds up to 24 items and shows the list modally at a point of its
// window; the menu follows the mouse, lights the item under it and, on a click, posts the
// chosen command to the caller's window as WM_COMMAND. A click beside the items, on a
// separator or on a greyed item, or the right button, sends IDM_CANCEL_ACTION instead. The
// command arrives after the menu has closed.
//
// The frame picture, 168 pixels wide, holds these strips (rows): 0..7 the top edge, 8..31 an
// item's background (framed look), 32..55 the bottom edge, 56..67 the item marks (8 x 12, the
// mark of state s at x = 8s), 68..79 a separator, 108..127 an item's background in the plain
// look.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// What the menu sends its owner when nothing was chosen.
constexpr int IDM_CANCEL_ACTION = 42222;
// The command id that makes an item a separator.
constexpr int IDM_SEPARATOR = 42229;

constexpr int kPopupMenuMaxItems = 24;
constexpr int kPopupItemTextBytes = 26;  // with the terminator: texts of at most 25 bytes
constexpr int kPopupMenuWidth = 168;
// DrawPopupMenuItems' answer when no item lies under the point.
constexpr int kPopupNoItem = 255;

// Looks.
constexpr int POPUP_LOOK_PLAIN = 0;
constexpr int POPUP_LOOK_FRAMED = 1;
// Item states, each with its mark in the framed look.
constexpr int POPUP_ITEM_NORMAL = 0;
constexpr int POPUP_ITEM_CHECKED = 1;
constexpr int POPUP_ITEM_GREYED = 2;

// Heights of the pieces of a menu, in pixels.
constexpr int kPopupFramedItemHeight = 24;
constexpr int kPopupFramedSeparatorHeight = 12;
constexpr int kPopupFramedEdges = 32;  // the top edge (8) and the bottom edge (24)
constexpr int kPopupPlainItemHeight = 20;

struct PopupMenuItem {
  uint8_t separator;
  uint8_t state;
  int32_t command;
  char text[kPopupItemTextBytes];
};

// Empties the item list and both counts.
void ClearPopupMenu();
// Appends an item; IDM_SEPARATOR makes a separator. A text of 26 bytes or more, or a 25th item,
// is refused with its message over the frame: the item is not added and the answer is 0.
int AddPopupItem(int command, const char* text, int state);
// The same with the separator flag given (always set for IDM_SEPARATOR).
int AddPopupItemEx(int command, const char* text, int state, int separator);
// Shows the items added since the last menu at (x, y) of the owner's client area, with the
// frame picture of the data folder (null or empty: none) in the given look, and answers 0 once
// the menu has closed. The next menu's items are added from the first again.
int TrackPopupMenuAt(win::Hwnd owner, int x, int y, const char* frame_picture, int look);
// Draws the items shown into the back picture from the frame picture, the item under `mouse`
// (menu coordinates) lit, and answers that item's index; kPopupNoItem when none, or when a
// picture is missing.
int DrawPopupMenuItems(win::Hwnd menu, win::Point mouse, DibPicture* back, DibPicture* frame);
// The height of the menu of the items shown, in the look it is shown in.
int PopupMenuHeight();
// The pop-up menu's dialog procedure (template 650).
intptr_t PopupMenuDialogProc(win::Hwnd menu, win::Msg msg, win::WParam wp, win::LParam lp);
