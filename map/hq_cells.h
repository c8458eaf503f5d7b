// The pieces of the HQ overview map and of the map thumbnails: every hex of the 40 x 40 map is a
// 4 x 4 piece of "hqtip.mbm" for its terrain, the owner of its building and the country of its
// troop, at 1/14 of the hex-size-32 map picture.
#pragma once

#include <cstdint>

class DibPicture;

constexpr int kHqMapSize = 120;  // the overview and a thumbnail are 120 x 120 pixels
constexpr int kHqScale = 14;     // of the size-32 map picture
constexpr int kHqPiece = 4;      // a piece is 4 x 4

// Terrain pieces of the land-and-sea and hidden terrain settings.
constexpr int kLandPiece = 36, kSeaPiece = 37, kHiddenPiece = 39;
// The row of the colour pieces (country c at x 4 (c - 1)).
constexpr int kColourPieceRow = 12;

// Bits of TroopNeedsService.
constexpr int SERVICE_SUPPLY = 1;     // fuel or an armament slot below half
constexpr int SERVICE_REPLENISH = 2;  // strength below 5

// The blink phases of the HQ map: the troop phase starts at 0, the building phase at 1; they
// flip together, so they are always opposite.
void FlipHqBlinkPhases();
// Phases as at start (tests between cases).
void ResetHqBlinkPhases();

// The bits the troop needs (0 for 0xFFFF or a troop without weapon).
int TroopNeedsService(uint16_t troop);
// Where the piece of hex (x, y) goes in the 120 x 120 picture: (px div 14, py div 14) of its box
// in the size-32 map picture.
void HqPiecePlace(int x, int y, int* u, int* v);
// One hex of the HQ map at (x, y) of the map image by the display options (view 0) and the
// blink phases; a troop only when country 1 sees its hex.
void DrawHqCell(int x, int y, uint16_t hex, DibPicture* map_image, DibPicture* sheet);
// One hex of a thumbnail: terrain, building owner, and a troop the current country sees; no
// options, no blinking. A current country outside 1 to 5 shows no troop.
void DrawThumbnailCell(int x, int y, uint16_t hex, DibPicture* thumbnail, DibPicture* sheet);
// Every hex of the map row by row with the painter.
void DrawHqPieces(DibPicture* picture, DibPicture* sheet,
                  void (*painter)(int x, int y, uint16_t hex, DibPicture*, DibPicture*));
// The area of the size-32 map picture that the background shows: from (32, 32), 1856 x 1856.
constexpr int kHqStretchOrigin = 32, kHqStretchSide = 1856;
// Fills the 120 x 120 background from the map picture of the hex size: the area above stretched
// by nearest pixel (colour on colour), pixel (u, v) showing the picture at (32 + 1856u / 120,
// 32 + 1856v / 120) of size 32, scaled to the size loaded (half as far at 16). Pixels the
// picture does not reach are left as they are.
void ScaleHqBackground(DibPicture* map, DibPicture* background, int hex_size);
