// The corps picker: a small pop-up list of the first nine corps of the player's army, opened at a
// screen point over another headquarters screen. The row under the mouse is lit; a left click
// chooses it, a right click or a click outside the rows gives up. Also the search for a user
// corps that the headquarters screens share.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// The picker's size: nine rows of 184 x 24.
constexpr int kCorpsPickerWidth = 184;
constexpr int kCorpsPickerRowHeight = 24;
constexpr int kCorpsPickerRows = 9;
constexpr int kCorpsPickerHeight = kCorpsPickerRowHeight * kCorpsPickerRows;
constexpr int kNoCorps = 255;

// Runs the picker (template 647) with its top-left corner at the screen point (x, y), the row of
// `corps` lit: the chosen corps, or 255.
int ShowCorpsPicker(win::Hwnd owner, int x, int y, int corps);
// The same with one corps (`excluded`, 255 none) that shows its name but cannot be chosen.
int ShowCorpsPickerExcept(win::Hwnd owner, int x, int y, int corps, int excluded);
intptr_t CorpsPickerDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// The nine plates of "Name_bt1.mbm" into the picture from (x, y), 24 pixels apart: the lit look
// for `highlighted`, the plain one for other user corps, the empty one for corps that are not
// the player's; user corps carry their commander's name.
void DrawCorpsPickerRows(win::Hwnd window, DibPicture* picture, int x, int y, int highlighted);
// The corps of the row under the client point, when it lies on the rows, belongs to the player,
// has a commander and is not `excluded`; else 255.
int CorpsPickerHitTest(win::Point mouse, int excluded);

// The first corps after `start` (mode 0: start + 1 to 59, then 0 to start - 1) or from it (mode
// 2: start to 59, then 0 to start - 1) that has a commander, belongs to the player and is not
// `skipped` (255 none); `start` itself when none does. The window is not used.
int FindUserCorps(win::Hwnd window, int start, int skipped, int mode);
