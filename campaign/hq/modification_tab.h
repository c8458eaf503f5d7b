// The modification tab of the strengthening section (template 534, "Op2_3.bmp"), also the screen
// of the headquarters' modification stage: the technology grid of the chosen unit class on the
// left, the weapon list on the right. A pressed weapon opens the modification technology dialog
// for it; a new modified weapon made there is shown highlighted at the end of the list.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The page of the list's last entry shown and its cell highlighted for a moment (mouse input is
// ignored meanwhile); the end of the highlight puts the cell back.
void HighlightNewModifiedWeapon(win::Hwnd window);
void EndNewWeaponHighlight(win::Hwnd window);
