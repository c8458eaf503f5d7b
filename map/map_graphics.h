// The pictures the map view draws from: the operation's map picture, which carries the whole
// terrain, and the sheets of symbols, buildings, troop sprites, badges, overlays, order marks,
// selection frames, movement trails, combat effects and damage animations.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

constexpr int kEffectSheetCount = 18;

// One set, owned by the map view. Every picture is owned by the set, or null.
struct MapGraphics {
  // Scroll origin in view cells; its row stays even under every scrolling operation.
  struct {
    uint8_t x, y;
  } origin;
  DibPicture* back;        // the off-screen picture the view is composed in
  DibPicture* mapPicture;  // "<base>.bml" (1680 x 1680) or "<base>.bms" (840 x 840)
  DibPicture* symbols;
  DibPicture* buildings;
  DibPicture* troops[4];  // size 32: (set, 1), (set, 2), acted (4, 1), (4, 2); size 16: two
  DibPicture* trails[4];  // air, land, sea, undersea; none at size 16
  DibPicture* badges;
  DibPicture* overlays;
  DibPicture* effects[kEffectSheetCount];
  DibPicture* damage[4];  // damage1, damage2, death_l, death_s
  DibPicture* marks;
  DibPicture* frames;  // none at size 16
};

// The origin as a view cell (x low byte, y high byte).
inline uint16_t OriginCell(const MapGraphics* g) {
  return static_cast<uint16_t>(g->origin.x | (g->origin.y << 8));
}

// (Re)creates the back picture at the desktop window's client size, loads the badges,
// overlays, effects and damage pictures, then LoadMapGraphics. 0 when the back picture cannot
// be made. Files that could not be read are named to the user once, in one box, and the
// loading goes on with empty pictures.
int LoadEffectGraphics(win::Hwnd window, MapGraphics* graphics);
// Loads the pictures that depend on the map and on the hex size.
int LoadMapGraphics(win::Hwnd window, MapGraphics* graphics);
// Frees the map picture, symbols, buildings, marks and frames.
void FreeMapGraphics(MapGraphics* graphics);
// Frees every picture of the set (the view's destruction).
void DeleteAllMapGraphics(MapGraphics* graphics);
// The map folder followed by the scenario's map base name and ".bml" (size 32) or ".bms".
int MapPictureName(char* path);
// A blank back picture of width x height with the game colour table. The one there is kept
// when it has that size (cleared, its colours renewed): the palette animation asks for one
// every 20 ms. 0 when none can be made.
int RenewBackPicture(win::Hwnd window, MapGraphics* graphics, int width, int height);
// From the first Begin to its matching End (the operation's windows closed and made again, as a
// saved game is loaded), the pictures read from files that a set frees are kept, and a set that
// loads a picture of the same name takes the kept one back when its file is unchanged
// (DibPicture::RestoreIfFileUnchanged) instead of reading it again; the kept pictures not taken
// back are freed at the last End. The view only copies out of these pictures, so a kept one holds
// what its file gives; the back picture, which the view draws into, is never kept.
void BeginKeepingMapPictures();
void EndKeepingMapPictures();
// Writes the 8 colours into entries 64 to 71 of every picture of the set.
void ApplyCycledPalette(win::Hwnd window, MapGraphics* graphics, const gdi::PaletteEntry* colors);
