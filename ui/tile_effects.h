// The pressed and hover looks of the face and unit tiles of the info windows. The tiles lie in
// the caller's working picture (the canvas), which its window shows 1:1 at the client origin;
// rectangles are left, top, right, bottom in canvas and client coordinates alike.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Weapon or troop: the mode of PressUnitTile that opens the weapon detail dialog.
constexpr int UNIT_TILE_WEAPON = 1;

// Shows the face tile (84 x 96) pressed ("Op1_bt4.bmp" at (0, 20) over it) while the commander
// detail dialog of the corps runs, then puts the tile back.
void PressFaceTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int corps);
// The same for a unit tile (80 x 60, "Op2_bt4.bmp" at (228, 0)): mode UNIT_TILE_WEAPON opens the
// weapon detail dialog of weapon `id`, any other mode the troop detail dialog of troop `id`.
void PressUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int id, int mode);
// Puts the hover frame of "Shosai_m.bmp" over the face tile while the mouse (client
// coordinates packed as in the mouse messages) is inside it, right and bottom excluded, and
// takes it away when the mouse leaves. `tile_id` is the caller's name for the tile.
void HoverFaceTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, win::LParam mouse,
                   int tile_id);
// The same for a unit tile: 1 while the mouse is inside, else 0.
int HoverUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, win::LParam mouse,
                  int tile_id);

// No tile highlighted and nothing saved, as at start (tests between cases).
void ResetTileEffects();
