// The unit list and the weapon list: MDI windows drawn from the pictures of the data folder's
// "butai" folder, each keeping its place, its columns and its order in a settings file of its
// own in the program folder ("blist.ini", "heiki.ini"). At most one of each is open; they are
// destroyed, not hidden, when closed.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Open the list in the MDI client at the place its settings give and register it
// (SetUnitListWindow, SetWeaponListWindow); each clears its slot when it is destroyed. A list
// that is open already comes to the front instead. 1, or 0 when the window could not be made.
int OpenUnitListWindow(win::Hinstance instance);
int OpenWeaponListWindow(win::Hinstance instance);
// When the unit list is open, repaints its rows (names, states and values are read again) and
// answers 1; 0 when it is closed.
int RefreshUnitList();

win::LResult UnitListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
win::LResult WeaponListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// The developer list launcher on template 155: "部隊一覧", "兵器一覧" and "ｷｬﾝｾﾙ".
intptr_t ListLauncherDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The lists' class names.
inline constexpr const char* kUnitListClass = "TZ2_BUTAIICHIRAN_WND";
inline constexpr const char* kWeaponListClass = "TZ2_HIEKIICHIRAN_WND";
