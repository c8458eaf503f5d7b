// The re-equipment tab ("乗換") of the strengthening section: troops of the stored army change to
// another weapon of their unit class, keeping their row, name, level and experience; the new
// weapon costs its price less the trade-in value of the old one (rules/reequip_costs.h). The
// player selects a troop in the corps grid, then a weapon in the list, and presses the weapon
// detail dialog's re-equip button. A mode switch re-equips the selected troop only, or every
// troop of the corps that carries the same weapon, as far as the money reaches.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "rules/reequip_costs.h"

// The two modes of the tab.
constexpr int REEQUIP_ONE_TROOP = 0;
constexpr int REEQUIP_ALL_TROOPS = 1;

namespace reequip {
// The mode buttons (100 x 20): one troop at (28, 224), all troops at (28, 244); their hit
// rectangles as the screen gives them (right and bottom outside).
constexpr win::Rect kOneTroopButton{28, 224, 127, 243};
constexpr win::Rect kAllTroopsButton{28, 244, 127, 263};
// A troop cell takes presses from its origin to (+39, +40), one row lower than the frame's
// cells (+39, +39).
constexpr int kPressCellWidth = 39, kPressCellHeight = 40;
}  // namespace reequip

// Runs the tab (template 181) modally over the owner: from the section's tab bar and from the
// campaign flow window's re-equipment stage. Answers the dialog's result.
int ShowReequip(win::Hwnd owner);
intptr_t ReequipDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The weapon detail dialog's re-equip button: the selected troop, or in all-troops mode the
// matching troops one after another while the money covers them (it never reaches 0), take the
// dialog's weapon; the money, prices and corps panel are drawn again. Answers 1.
int ExecuteReequip();
