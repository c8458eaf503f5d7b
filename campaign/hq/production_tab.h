// The production tab of the strengthening section: buying new troops for a corps of the stored
// army with the campaign money. A weapon pressed in the list opens the weapon detail dialog with
// its production-count panel, whose confirmation calls ProduceTroops.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The tab's dialog procedure (template 534), run by OpenStrengthenTab (0).
intptr_t ProductionDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Makes `count` troops of the weapon the weapon detail dialog shows for the tab's corps and
// charges ten times its price for each troop made: 1, or 0 (sound effect 9, nothing changed) when
// the money does not cover `count` troops or no troop could be made.
int ProduceTroops(int count);
// A new troop's name: "第", the next troop serial (999 and below count on, above start at 1
// again), the unit class label of its weapon and "隊".
void NameNewTroop(int troop);
