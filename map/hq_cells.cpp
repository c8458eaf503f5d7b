/*
 * Builds the small map pictures by stamping pieces from one sheet in layers: terrain first, then
 * the building owner's colour, then the troop's colour on top. DrawHqPieces walks the map, finds
 * each place with HqPiecePlace and hands the hex to the painter it was given, such as DrawHqCell
 * or DrawThumbnailCell. Blinking rests on two phases kept here, so a flip shows only once the
 * cells are drawn again. ScaleHqBackground stands apart: it shrinks the big map picture and uses
 * no pieces.
 */
#include "map/hq_cells.h"

#include "core/options.h"
#include "core/state_resets.h"
#include "map/hex_geometry.h"
#include "media/dib_picture.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/troop_queries.h"

namespace {

int g_troop_phase = 0;
int g_building_phase = 1;

constexpr uint8_t kCountry1Sight = 0x01;

void DrawPiece(DibPicture* target, int x, int y, DibPicture* sheet, int sx, int sy) {
  if (sx < 0 || sy < 0) return;
  BlitKeyed(target, x, y, kHqPiece, kHqPiece, sheet, sx, sy, 0);
}

// Ten pieces to a sheet row, counted from 0: piece 37 has its corner at (28, 12). The colour
// pieces take places 30 to 35 of this numbering, just before kLandPiece.
void DrawTerrainPiece(DibPicture* target, int x, int y, DibPicture* sheet, int piece) {
  DrawPiece(target, x, y, sheet, kHqPiece * (piece % 10), kHqPiece * (piece / 10));
}

// Countries 1 to 5, and 6 for no country; other values draw nothing.
void DrawColourPiece(DibPicture* target, int x, int y, DibPicture* sheet, int country) {
  if (country < 1 || country > 6) return;
  DrawPiece(target, x, y, sheet, kHqPiece * (country - 1), kColourPieceRow);
}

bool HiddenTroop(int sight) { return (sight & (SIGHT_SUBMERGED | SIGHT_STEALTH)) != 0; }

}  // namespace

int GetHqTroopBlinkPhase() { return g_troop_phase; }
int GetHqBuildingBlinkPhase() { return g_building_phase; }
void FlipHqBlinkPhases() {
  g_troop_phase ^= 1;
  g_building_phase ^= 1;
}
void ResetHqBlinkPhases() {
  g_troop_phase = 0;
  g_building_phase = 1;
}

// Maximums are halved in whole numbers and compared strictly: with a maximum of 5 the half is 2,
// so 2 left is enough and 1 is not. A slot with maximum 0 halves to 0 and so does not ask for
// supply when empty.
int TroopNeedsService(uint16_t troop) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return 0;
  int bits = 0;
  if (t.GetFuel() < t.GetMaxFuel() / 2) bits |= SERVICE_SUPPLY;
  const int set = t.GetArmamentSet();
  for (int slot = 0; slot < 4; ++slot) {
    if (t.GetAmmo(slot) < t.GetMaxAmmo(set, slot) / 2) bits |= SERVICE_SUPPLY;
  }
  if (t.GetStrength() < 5) bits |= SERVICE_REPLENISH;
  return bits;
}

void HqPiecePlace(int x, int y, int* u, int* v) {
  int px = 0, py = 0;
  HexToPixelAtSize(x, y, &px, &py, 32);
  *u = px / kHqScale;
  *v = py / kHqScale;
}

void DrawHqCell(int x, int y, uint16_t hex, DibPicture* map_image, DibPicture* sheet) {
  MapHex h;
  if (!h.AttachPos(hex)) return;
  Options options;
  const int terrain = h.GetTerrainClass();
  // A class of 21 or more gets no terrain piece, but its building and troop can still be drawn.
  if (terrain < 21) {
    switch (options.GetLandForm(0)) {
      case 0:
        DrawTerrainPiece(map_image, x, y, sheet, terrain);
        break;
      case 1:
        DrawTerrainPiece(map_image, x, y, sheet,
                         terrain >= 13 && terrain <= 15 ? kSeaPiece : kLandPiece);
        break;
      case 2:
        DrawTerrainPiece(map_image, x, y, sheet, kHiddenPiece);
        break;
      default:
        break;
    }
  }
  // Setting 1 shows buildings in phase 1 alone, setting 2 hides them.
  const int site = options.GetSite(0);
  if (site != 2 && !(site == 1 && g_building_phase == 0) && h.GetBuildingIndex() != 0xFF)
    DrawColourPiece(map_image, x, y, sheet, h.GetOwner());
  const int sight = h.GetSightBits();
  const uint16_t troop = h.GetTroop();
  // From here a return leaves out just the troop, as it is the last layer. A submerged or stealthy
  // troop stays off the map even when country 1 sees the hex.
  if (HiddenTroop(sight) || (sight & kCountry1Sight) == 0 || troop == 0xFFFF) return;
  const int shown = options.GetTroop(0);
  if (shown == 2 || (shown == 1 && g_troop_phase == 0)) return;
  switch (options.GetCondition(0)) {
    case 1:
      if ((TroopNeedsService(troop) & SERVICE_SUPPLY) == 0) return;
      break;
    case 2:
      if ((TroopNeedsService(troop) & SERVICE_REPLENISH) == 0) return;
      break;
    case 3:
      if (IsTroopDone(troop)) return;
      break;
    default:
      break;
  }
  DrawColourPiece(map_image, x, y, sheet, h.GetTroopCountry());
}

void DrawThumbnailCell(int x, int y, uint16_t hex, DibPicture* thumbnail, DibPicture* sheet) {
  MapHex h;
  if (!h.AttachPos(hex)) return;
  const int terrain = h.GetTerrainClass();
  if (terrain < 21) DrawTerrainPiece(thumbnail, x, y, sheet, terrain);
  if (h.GetBuildingIndex() != 0xFF) DrawColourPiece(thumbnail, x, y, sheet, h.GetOwner());
  // The thumbnail previews a saved game: a current country outside 1 to 5 sees nothing.
  const int country = Scenario().GetCurrentCountry();
  // The range check must come before the shift below, which would be undefined for country 0.
  // Country 3 tests 1 << 2, the value 4.
  if (country < 1 || country > 5 || h.GetTroop() == 0xFFFF) return;
  const int sight = h.GetSightBits();
  if (HiddenTroop(sight) || (sight & (1 << (country - 1))) == 0) return;
  DrawColourPiece(thumbnail, x, y, sheet, h.GetTroopCountry());
}

void DrawHqPieces(DibPicture* picture, DibPicture* sheet,
                  void (*painter)(int x, int y, uint16_t hex, DibPicture*, DibPicture*)) {
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int u = 0, v = 0;
      HqPiecePlace(x, y, &u, &v);
      // The hex number holds x in the low byte and y in the high one: (3, 2) is 0x0203.
      painter(u, v, static_cast<uint16_t>(x | y << 8), picture, sheet);
    }
  }
}

void ScaleHqBackground(DibPicture* map, DibPicture* background, int hex_size) {
  if (map == nullptr || background == nullptr || hex_size <= 0) return;
  const int w = map->GetWidth(), h = map->GetHeight();
  // At hex size 16 the map picture is half as big, and so is the area.
  const int origin = kHqStretchOrigin * hex_size / 32;
  const int side = kHqStretchSide * hex_size / 32;
  for (int v = 0; v < kHqMapSize; ++v) {
    // Multiplying before dividing keeps the fraction of the step: at size 32 row 60 reads 32 + 60
    // * 1856 / 120 = 960, where a step cut to 15 would give 932.
    const int sy = origin + v * side / kHqMapSize;
    uint8_t* row = background->GetPixelAddress(0, v);
    if (row == nullptr || sy >= h) continue;
    const uint8_t* source = map->GetPixelAddress(0, sy);
    if (source == nullptr) continue;
    for (int u = 0; u < kHqMapSize; ++u) {
      const int sx = origin + u * side / kHqMapSize;
      // sx never falls along the row, so the remaining pixels would miss the picture too.
      if (sx >= w) break;
      row[u] = source[sx];
    }
  }
}

namespace {
const StateReset kMapHqCellsReset(ResetStage::kAreas, ResetHqBlinkPhases);
}  // namespace
