/*
 * Draws the movement trails of a hex from the trail sheets into the back picture. PaintHexTrails
 * handles the four kept trails and PaintMoveTrail the move in progress; both hand each trail byte
 * to PaintTrail, which picks the start, end or passage painter by its flags. The side bits then
 * select the piece, and the sheet tells which cell table applies to starts and ends.
 */
#include "map/map_trails.h"

#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "map/order_context.h"
#include "media/dib_picture.h"
#include "model/map_hex.h"
#include "rules/troop_queries.h"

namespace {

constexpr int kSideBits = 0x3F;

void Copy(MapGraphics* g, int px, int py, int w, int h, int sheet, int sx, int sy) {
  if (sheet < 0 || sheet > 3) return;
  BlitKeyed(g->back, px, py, w, h, g->trails[sheet], sx, sy, 0);
}

// The last side bit of the byte present in the table's order decides the piece. A byte with no
// side bit (the start hex of a move carries 0x40 alone until the troop leaves it) has no piece.
const TrailPieceCell* LastSide(const TrailPieceCell (&cells)[6], int trail) {
  // The search goes on after a match, so the later entry wins: sides 0x01 and 0x04 together give
  // the 0x04 piece.
  const TrailPieceCell* found = nullptr;
  for (const TrailPieceCell& c : cells)
    if (trail & c.bit) found = &c;
  return found;
}

void PaintTrail(MapGraphics* g, int px, int py, int w, int h, int trail, int sheet) {
  // The start flag is tested first, so a byte with both flags draws only its start piece.
  if (trail & TRAIL_START) {
    PaintTrailStart(g, px, py, w, h, trail, sheet);
  } else if (trail & TRAIL_END) {
    PaintTrailEnd(g, px, py, w, h, trail, sheet);
  } else if (trail != 0) {
    PaintTrailPassage(g, px, py, w, h, trail, sheet);
  }
}

}  // namespace

void PaintTrailStart(MapGraphics* g, int px, int py, int w, int h, int trail, int sheet) {
  if (g == nullptr || GetHexSize() != 32) return;
  // The sea sheet has its own cells and the other three share table 0. Byte 0x41 is side 0x01,
  // read at (64, 256) on the sea sheet and (64, 128) elsewhere.
  const TrailPieceCell* c =
      LastSide(kTrailStartCells[sheet == TRAIL_SEA ? 1 : 0], trail & kSideBits);
  if (c != nullptr) Copy(g, px, py, w, h, sheet, c->x, c->y);
}

void PaintTrailEnd(MapGraphics* g, int px, int py, int w, int h, int trail, int sheet) {
  if (g == nullptr || GetHexSize() != 32) return;
  const TrailPieceCell* c = LastSide(kTrailEndCells[sheet == TRAIL_SEA ? 1 : 0], trail & kSideBits);
  if (c != nullptr) Copy(g, px, py, w, h, sheet, c->x, c->y);
}

void PaintTrailPassage(MapGraphics* g, int px, int py, int w, int h, int trail, int sheet) {
  if (g == nullptr || GetHexSize() != 32) return;
  // Both bits of a pair must be set, and every matching pair is drawn: 0x15 draws three pieces
  // over each other, while a single side draws none.
  for (const TrailPassageCell& c : kTrailPassageCells)
    if ((trail & c.bits) == c.bits) Copy(g, px, py, w, h, sheet, c.x, c.y);
}

void PaintMoveTrail(MapGraphics* g, int px, int py, int w, int h, uint16_t place) {
  if (g == nullptr || GetHexSize() != 32) return;
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  const int trail = hex.GetMoveTrail();
  if (trail == 0) return;
  // Stays in force for any category other than 0 to 3.
  int sheet = TRAIL_UNDERSEA;
  switch (GetTroopCategory(static_cast<uint16_t>(GetOrderContext()->troop))) {
    case 0:
    case 1:
      sheet = TRAIL_AIR;
      break;
    case 2:
      sheet = TRAIL_LAND;
      break;
    case 3:
      sheet = TRAIL_SEA;
      break;
    default:
      break;
  }
  PaintTrail(g, px, py, w, h, trail, sheet);
}

void PaintHexTrails(MapGraphics* g, int px, int py, int w, int h, uint16_t place) {
  if (g == nullptr || GetHexSize() != 32) return;
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  // The order fixes what lies on top where trails cross: undersea lowest, then sea, land and air.
  PaintTrail(g, px, py, w, h, hex.GetUnderseaTrail(), TRAIL_UNDERSEA);
  const int sea = hex.GetSeaTrail();
  PaintTrail(g, px, py, w, h, sea, TRAIL_SEA);
  // A ship standing on a hex its wake passes through shows the wake starting under it.
  if (sea != 0 && !(sea & (TRAIL_START | TRAIL_END)) && hex.GetTroop() != 0xFFFF)
    PaintTrailStart(g, px, py, w, h, sea, TRAIL_SEA);
  PaintTrail(g, px, py, w, h, hex.GetLandTrail(), TRAIL_LAND);
  PaintTrail(g, px, py, w, h, hex.GetAirTrail(), TRAIL_AIR);
}
