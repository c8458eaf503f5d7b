// The list windows' own vertical scroll bar, drawn from "butai\sbparts.bmp": an up arrow, a
// down arrow and a thumb that can be dragged. The arrows repeat while held (the first after
// 500 ms, then every 100 ms), a click on the track pages by the visible rows, and dragging the
// thumb sets the list's top row. The bar talks to its list window through UM_LIST_LINE_UP and
// UM_LIST_LINE_DOWN and sets the top index of the list control 40111 itself.
//
// There are two sets of classes with the same code and a state each: one for the unit list,
// one for the weapon list. One bar of a set exists at a time.
#pragma once

#include "platform/win/win_types.h"

// Sent to the list window (both parameters 0) to scroll one row.
constexpr win::Msg UM_LIST_LINE_UP = win::WM_USER + 201;    // 1225
constexpr win::Msg UM_LIST_LINE_DOWN = win::WM_USER + 202;  // 1226

// The list control every list window holds.
constexpr int kListControlId = 40111;

enum ListScrollSet : int {
  SCROLL_SET_UNIT_LIST = 0,    // VeskScrollWndClass with veskSBBoxClass
  SCROLL_SET_WEAPON_LIST = 1,  // VeskScroll2WndClass with veskSB2BoxClass
};

// The arrows' control ids and their timers (set on the arrow's own window).
constexpr int kScrollUpArrowId = 42209;
constexpr int kScrollDownArrowId = 42210;
constexpr uintptr_t TIMER_SCROLL_UP = 1;
constexpr uintptr_t TIMER_SCROLL_DOWN = 2;

// The set's window procedures of the bar and of the thumb, and their class names.
win::WndProc ScrollBarProcOf(ListScrollSet set);
win::WndProc ScrollThumbProcOf(ListScrollSet set);
const char* ScrollBarClassName(ListScrollSet set);
const char* ScrollThumbClassName(ListScrollSet set);

// Creates the bar (visible child of the list window at (0, 0), 20 x 64) and shows it; the bar,
// or null. The list window then moves it next to its list control.
win::Hwnd CreateListScrollBar(ListScrollSet set, win::Hinstance instance, win::Hwnd list_window);
// The number of rows the range is computed from (64 for the unit list, the listed weapon types
// for the weapon list).
void SetScrollItemCount(ListScrollSet set, int count);
// Gives the bar that height and width 20 where it is, without repainting; 0 without a bar.
int SetScrollBarHeight(ListScrollSet set, int height);
// Moves the thumb to the list's top index: 20 + top x travel / range, the last full page at the
// bottom of the track; at the top when the range or the travel is 0 or less. Nothing while the
// thumb is dragged.
void UpdateScrollThumb(ListScrollSet set);
win::Hwnd GetScrollBar(ListScrollSet set);

// Every set forgotten, as at start (tests between cases).
void ResetListScrollBars();
