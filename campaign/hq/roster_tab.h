// The roster tab of the strengthening section: one corps of the stored army with its troops, and
// every weapon that can be bought. A troop opens in the troop detail dialog with its delete
// button; a deleted troop's weapon is taken back at its trade-in value. A weapon opens the
// weapon detail dialog, which offers the deletion of a modified weapon.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the tab (template 181) modally over the owner. Answers the dialog's result.
int ShowRoster(win::Hwnd owner);
intptr_t RosterDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
