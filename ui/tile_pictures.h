// The tiles the info windows and boxes draw into their working pictures (the canvas): the
// machines of weapons, commanders' faces and the modification part icons. Each picture is read
// for the one call (a window may keep its machines in UnitPictures); a picture that cannot be
// read draws nothing and still answers 1.
#pragma once

#include <map>
#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kFaceTileWidth = 84;
constexpr int kFaceTileHeight = 96;
constexpr int kUnitTileWidth = 80;
constexpr int kUnitTileHeight = 60;
constexpr int kPartIconSize = 32;
constexpr int kPartIconsPerRow = 12;

// Copies the weapon's machine ("Unit_%03d.bmp" of the unit folder, 80 x 60, black transparent)
// to (x, y) of the canvas. The picture number is the weapon type's id + 1, for a modified
// weapon its base type's (so a free modified row gives 0): 1, or 0 without drawing for a
// number above 999 or below 0.
int DrawUnitPicture(win::Hwnd window, DibPicture* canvas, int weapon, int x, int y);

// The machines a window has read, kept while it lives: Draw copies as DrawUnitPicture does, but
// reads each picture once (a window that redraws many rows of machines on every update).
class UnitPictures {
 public:
  UnitPictures();
  ~UnitPictures();
  UnitPictures& operator=(UnitPictures&&) noexcept;
  int Draw(DibPicture* canvas, int weapon, int x, int y);
  // How many pictures were read (tests).
  int CountRead() const { return static_cast<int>(read_.size()); }

 private:
  std::map<int, std::unique_ptr<DibPicture>> read_;
};
// Copies the face of the corps' commander ("Face%02d.bmp" of the data folder, 84 x 96, black
// transparent) to (x, y) of the canvas: 1, or 0 without drawing when the face number is 0 or
// above 99.
int DrawFacePicture(win::Hwnd window, DibPicture* canvas, int corps, int x, int y);
// Copies part icon n (from 1) of "Parts.bmp", 32 x 32, twelve to a row, with key 250, to (x, y)
// of the canvas; icon 0 lies outside the sheet and draws nothing. Answers 1.
int DrawPartIcon(win::Hwnd window, DibPicture* canvas, int icon, int x, int y);
