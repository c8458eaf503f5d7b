// The system menu of the headquarters: saving and loading the campaign record and the settings.
// The title, the campaign screens and the frame's commands open it, in its menu or straight in
// one of its three items.
#pragma once

#include <cstdint>

#include "info/info_launchers.h"
#include "platform/win/win_types.h"

// Modes of the system menu.
constexpr int SYSTEM_MENU_MENU = 0;
constexpr int SYSTEM_MENU_SAVE = 1;
constexpr int SYSTEM_MENU_LOAD = 2;
constexpr int SYSTEM_MENU_SETTINGS = 3;

// The launcher of the system menu and its mode are the information windows' (ShowSystemMenu,
// GetSystemMenuMode, SetSystemMenuMode in info/info_launchers.h): the result is the dialog's, 4
// when the player closed the menu, 1 after a direct save or settings run, after a load the
// load's result (1 when it succeeded). After a successful load the mode reads 2; after a failed
// one 0.
// The system menu's window while it is open, null otherwise.
win::Hwnd GetSystemMenuWindow();

// The current save name. A text of at most 259 bytes is kept; an empty or null text, or one of
// 260 bytes or more (cut short it would name another file), forgets the save name.
void SetSavePath(const char* path);
// The remembered save name, "" when none.
const char* GetSavePath();

// The dialog procedure of the system menu (template 535).
intptr_t SystemMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Plays line n of the headquarters operator: 0 greeting, 1 save prompt, 2 save finished, 3 load
// prompt, 4 settings greeting. Voice 800 + n for advisor corps 0, 780 + n for 17, 790 + n for
// 19; the other advisors have no voice.
void PlayOperatorVoice(int n);

// Mode 0, no save name, as at start (tests between cases).
void ResetSystemMenu();
