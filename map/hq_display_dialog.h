// The HQ map display settings: a small picture dialog beside the HQ overview window with the
// four display settings of the HQ map (terrain, buildings, troops, troop filter), an arrow
// button per setting opening its menu of choices, and OK and cancel.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Runs the modal dialog; OK writes the four choices into the display options (view 0), cancel
// leaves them as they were. Always answers 1.
int ShowHqDisplayDialog(win::Hwnd owner);
intptr_t HqDisplayDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// The texts of the four working choices drawn into the picture.
void DrawHqDisplayChoice(win::Hwnd window, DibPicture* picture);

// The text of a setting's choice ("" for a value the row does not have).
const char* HqDisplayChoiceText(int row, int value);
