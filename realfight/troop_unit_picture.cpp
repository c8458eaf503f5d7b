/*
 * Turns a troop number into a picture by a chain of lookups: troop, weapon, base weapon type, file
 * number, bitmap. A lookup that fails ends the drawing before the device context is touched, while
 * a bitmap that does not load only leaves out its own part.
 */
#include "realfight/troop_unit_picture.h"

#include <cstdio>

#include "core/data_paths.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/game_palette.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"

namespace {

constexpr int kPictureWidth = 80;
constexpr int kPictureHeight = 60;
constexpr int kBandHeight = 20;

// The weapon type a weapon id stands for: itself below 500, a modified weapon's base type.
int BaseTypeOf(int weapon_id) {
  if (weapon_id < 500) return weapon_id;
  Weapon w;
  // 0xFFFF becomes picture number 65536 in the caller, which its limit of 999 turns into no
  // drawing.
  if (!w.Attach(weapon_id)) return 0xFFFF;
  return w.GetModifiedBase();
}

}  // namespace

void DrawTroopUnitPicture(gdi::Hdc dc, int x, int y, uint16_t troop) {
  if (troop == 0xFFFF || dc == nullptr) return;
  Troop t;
  if (!t.Attach(troop)) return;
  const int weapon = t.GetWeaponId();
  if (weapon == 0xFFFF) return;
  const int number = BaseTypeOf(weapon) + 1;
  if (number > 999) return;
  char name[32];
  std::snprintf(name, sizeof name, "Unit_%03d.mbm", number);
  char unit_path[kPathBytes];
  char band_path[kPathBytes];
  MakeUnitPath(name, unit_path);
  MakeDataPath("Basicbt1.mbm", band_path);
  gdi::Object picture(LoadBitmapPath(nullptr, unit_path));
  gdi::Object band(LoadBitmapPath(nullptr, band_path));
  SelectGamePalette(dc);
  if (picture) DrawMaskedBitmap(dc, x, y, picture.get(), 0, 0, kPictureWidth, kPictureHeight);
  const int country = t.GetCountry();
  // The bands lie one below the other in the bitmap: country 3 takes the rows from 40 to 59. The
  // band goes on after the picture because it covers its top rows.
  if (band && country >= 1 && country <= 5)
    DrawMaskedBitmap(dc, x, y, band.get(), 0, (country - 1) * kBandHeight, kPictureWidth,
                     kBandHeight);
}
