// The grid of modification part icons in the info windows, with the hint that names the icon
// under the mouse, and the background of a hint row.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

// The hint an icon asks for.
constexpr int kIconHintWidth = 256;
constexpr int kIconHintHeight = 38;

// The icon (from 0) under the mouse (client coordinates packed as in the mouse messages) in a
// grid of three columns with a pitch of 20 pixels from the top-left corner of `grid` (left,
// top, right, bottom), numbered row by row, `count` icons in all. Outside the grid: the hint is
// taken away and -1 comes back. Over no icon: the icon hovered before. Over a new icon: the hint
// is asked for again (256 x 38, at the mouse) and the new icon comes back.
//
// Each icon's test rectangle runs from the grid's top-left corner to 19 pixels into its own
// cell, right and bottom excluded, and the icons are tried in order: so a point 19 pixels into
// a cell counts for the cell to its right or below, and the grid's last pixel column (offset
// 59) belongs to no icon.
int IconGridHitTest(win::Hwnd window, win::LParam mouse, win::Rect grid, int count);

// Copies the 256 x 38 hint row n of "Table9.bmp" (at (2, 37n + 6)) to (0, 0) of the device
// context; nothing when the picture cannot be read. Owners call it when the hint asks them to
// paint.
void DrawListRowBackground(gdi::Hdc dc, int row);

// No icon hovered, as at start (tests between cases).
void ResetIconGrid();
