// What the tests read of campaign/hq/reequip_tab that the game itself never asks for.
#pragma once

#include "campaign/hq/reequip_tab.h"

// The tab's state, for its tests: the selected troop (-1 none), its grid cell, the mode and the
// match list entry i (a grid cell, -1 none).
int GetReequipSelectedTroop();
int GetReequipSelectedCell();
int GetReequipMode();
int GetReequipMatch(int i);

// The corps panel of the open tab drawn again for the corps (the layout of the other tabs'
// panels, with the re-equipment's own marks), as the tab does when its corps changes.
void DrawReequipCorps(win::Hwnd window, int corps);
