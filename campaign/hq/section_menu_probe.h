// What the tests read of campaign/hq/section_menu that the game itself never asks for.
#pragma once

#include "campaign/hq/section_menu.h"

// The current line (record number) of the menu (0 for a window that is no open menu).
int GetSectionMenuLine(win::Hwnd menu);
