// Stand-in until the info-window helpers land: the unit picture and the part icons drawn into a
// canvas, and the unit tile's press while a detail dialog runs.
#include <cstdio>
#include <memory>

#include "core/data_paths.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/win/win.h"
#include "ui/info_helpers_stand_in.h"

int DrawUnitPicture(win::Hwnd, DibPicture* canvas, int weapon, int x, int y) {
  // The file number is one more than the base weapon's id: base id 4 reads "Unit_005.bmp", and a
  // base id of -1 gives 0, which is still accepted.
  const int number = BaseWeaponId(weapon) + 1;
  if (number < 0 || number > 999) return 0;
  char name[32];
  std::snprintf(name, sizeof name, "Unit_%03d.bmp", number);
  char path[kPathBytes];
  DibPicture picture(MakeUnitPath(name, path));
  BlitKeyed(canvas, x, y, kUnitTileWidth, kUnitTileHeight, &picture, 0, 0, 0);
  return 1;
}

int DrawPartIcon(win::Hwnd, DibPicture* canvas, int icon, int x, int y) {
  // Icon numbers start at 1; zero or less answers 1 without reading the sheet.
  if (icon <= 0) return 1;
  char path[kPathBytes];
  DibPicture parts(MakeDataPath("Parts.bmp", path));
  // Icon 14 has index 13, which is column 1 of row 1, so with 32-pixel icons its block starts at
  // (32, 32).
  BlitKeyed(canvas, x, y, kPartIconSize, kPartIconSize, &parts, (icon - 1) % 12 * kPartIconSize,
            (icon - 1) / 12 * kPartIconSize, SPRITE_KEY_INDEX);
  return 1;
}

// Saves the tile's pixels, shows the pressed look, runs the dialog and puts the pixels back. The
// block size comes from the rectangle passed in.
void PressUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int id, int mode) {
  const int w = tile.Width(), h = tile.Height();
  DibPicture saved(window, w, h, GetGameColorTable());
  BlitKeyed(&saved, 0, 0, w, h, canvas, tile.left, tile.top, SPRITE_KEY_INDEX);
  char path[kPathBytes];
  DibPicture overlay(MakeDataPath("Op2_bt4.bmp", path));
  BlitKeyed(canvas, tile.left, tile.top, w, h, &overlay, 228, 0, 0);
  win::InvalidateRect(window, &tile, false);
  win::UpdateWindow(window);
  if (mode == UNIT_TILE_WEAPON)
    ShowWeaponDetails(window, id);
  else
    ShowTroopDetails(window, id);
  BlitKeyed(canvas, tile.left, tile.top, w, h, &saved, 0, 0, SPRITE_KEY_INDEX);
  // The window may have been destroyed while the dialog ran, so it is refreshed only if it still
  // exists. The canvas is written before this test and must therefore outlive the dialog.
  if (win::IsWindow(window)) {
    win::InvalidateRect(window, &tile, false);
    win::UpdateWindow(window);
  }
}
