// The system menu of the headquarters: saving and loading the campaign record and the settings.
// The title, the campaign screens and the frame's commands open it, in its menu or straight in
// one of its three items.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Modes of the system menu.
constexpr int SYSTEM_MENU_MENU = 0;
constexpr int SYSTEM_MENU_SAVE = 1;
constexpr int SYSTEM_MENU_LOAD = 2;
constexpr int SYSTEM_MENU_SETTINGS = 3;

// The system menu's dialog (template 535), opened by ShowSystemMenu (info/info_launchers.h) in
// the mode it keeps: non-zero when a save or a load was carried out (and after the settings), 0
// when the player left without one. After a successful load the mode reads 2; after a failed
// one 0.
intptr_t SystemMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The system menu's window while it is open, null otherwise.
win::Hwnd GetSystemMenuWindow();

// The current save name (260 bytes are copied; an empty or null text forgets it).
void SetSavePath(const char* path);
// The remembered save name, "" when none.
const char* GetSavePath();

// Mode 0, no save name, as at start (tests between cases).
void ResetSystemMenu();
