// The title: the opening demo, the title picture and the title menu, where the player starts a
// new campaign, loads a saved one, opens the settings or quits.
#pragma once

#include "platform/win/win_types.h"

// Runs the title (template 152) over the owner (BkWindow) and answers the command chosen:
// IDM_TITLE_START, IDM_TITLE_LOAD, UM_BK_SYSTEM_MENU (the settings) or IDM_TITLE_EXIT. Mode 0
// plays the whole opening, 1 skips the opening demo, 2 also skips the title wipe and opens the
// menu as soon as the title picture is complete.
int ShowTitle(win::Hwnd owner, int mode);
// Deletes the palette built for the title, when there is one.
void DeleteTitlePalette();
