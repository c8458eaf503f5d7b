#include "ui/tile_pictures.h"

#include <cstdint>
#include <cstdio>

#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"
#include "ui/troop_collection.h"

namespace {

// Copies a numbered picture of a folder (a whole picture: black transparent) to (x, y) of the
// canvas; read for this one copy.
void CopyTile(char* (*make_path)(const char*, char*), const char* pattern, int number,
              DibPicture* canvas, int x, int y, int width, int height) {
  char name[24];
  std::snprintf(name, sizeof name, pattern, number);
  char path[kPathBytes];
  make_path(name, path);
  DibPicture picture(path);
  BlitKeyed(canvas, x, y, width, height, &picture, 0, 0, 0);
}

}  // namespace

int DrawUnitPicture(win::Hwnd /*window*/, DibPicture* canvas, int weapon, int x, int y) {
  UnitPictures once;
  return once.Draw(canvas, weapon, x, y);
}

UnitPictures::UnitPictures() = default;
UnitPictures::~UnitPictures() = default;
UnitPictures& UnitPictures::operator=(UnitPictures&&) noexcept = default;

int UnitPictures::Draw(DibPicture* canvas, int weapon, int x, int y) {
  // 16-bit, as the records keep it: a free modified row's base 0xFFFF gives number 0.
  const int number = weapon >= 500 ? static_cast<uint16_t>(BaseWeaponId(weapon) + 1) : weapon + 1;
  if (number < 0 || number > 999) return 0;
  std::unique_ptr<DibPicture>& picture = read_[number];
  if (!picture) {
    char name[24];
    std::snprintf(name, sizeof name, "Unit_%03d.bmp", number);
    char path[kPathBytes];
    MakeUnitPath(name, path);
    picture = std::make_unique<DibPicture>(path);
  }
  BlitKeyed(canvas, x, y, kUnitTileWidth, kUnitTileHeight, picture.get(), 0, 0, 0);
  return 1;
}

int DrawFacePicture(win::Hwnd /*window*/, DibPicture* canvas, int corps, int x, int y) {
  Corps c;
  Commander commander;
  if (!c.Attach(corps) || !commander.Attach(c.GetCommander())) return 0;
  const int face = commander.GetFace();
  if (face <= 0 || face > 99) return 0;
  CopyTile(MakeDataPath, "Face%02d.bmp", face, canvas, x, y, kFaceTileWidth, kFaceTileHeight);
  return 1;
}

int DrawPartIcon(win::Hwnd /*window*/, DibPicture* canvas, int icon, int x, int y) {
  // Icon 0 would sit one place left of the sheet; the copy clips it away.
  const int place = icon - 1;
  const int column = place >= 0 ? place % kPartIconsPerRow : -1;
  const int row = place >= 0 ? place / kPartIconsPerRow : 0;
  char path[kPathBytes];
  MakeDataPath("Parts.bmp", path);
  DibPicture sheet(path);
  BlitKeyed(canvas, x, y, kPartIconSize, kPartIconSize, &sheet, column * kPartIconSize,
            row * kPartIconSize, SPRITE_KEY_INDEX);
  return 1;
}
