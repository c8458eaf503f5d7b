// The modification technology dialog (template 536): builds a new modified weapon of the stored
// army from the weapon pressed in the modification tab, with up to three technologies of the
// grid, a name, and OK; for a modified weapon it also renames it or deletes it with the stored
// troops that use it. The dialog ends with 1 when a new modified weapon was kept, else 0.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

intptr_t ModTechDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Runs the dialog over the tab for the modification weapon: its result.
int RunModTechDialog(win::Hwnd tab);

// The dialog's places, for the tab's scripts and the tests.
// Rectangles as the screen gives them: right and bottom outside (a slot is hit 31 x 31, its icon
// is 32 x 32).
constexpr win::Rect kModTechSlotRects[3] = {
    {328, 60, 359, 91}, {368, 72, 399, 103}, {408, 84, 439, 115}};
constexpr win::Rect kModTechNameButton{292, 20, 347, 43};
constexpr win::Rect kModTechDeleteButton{568, 20, 615, 43};
constexpr win::Rect kModTechUnitTile{460, 56, 540, 116};
constexpr win::Point kModTechOk{484, 424};
constexpr win::Point kModTechCancel{560, 424};
constexpr win::Rect kModTechFlashArea{324, 56, 516, 120};
