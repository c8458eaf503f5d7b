/*
 * Answers what a hex and its surroundings hold, and who is allied with or can see whom. Places off
 * the grid come back as a record of "none" values instead of an error, so callers can walk all
 * neighbours without testing the map's edge. The searches around a hex run on a neighbour table
 * built at first use, while troops and sight are read from the map at each call.
 */
#include "rules/hex_info.h"

#include "core/debug_flags.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"

namespace {

// The values match the "none" codes of a real hex (owner and country 6, troop 0xFFFF), so a test
// for a building or troop fails here without a grid check.
void OffGridInfo(HexInfo* out) {
  out->x = 255;
  out->y = 255;
  out->terrain_class = 255;
  out->building_kind = 255;
  out->owner = 6;
  out->building_index = 255;
  out->troop = 0xFFFF;
  out->troop_weapon = 0xFFFF;
  out->troop_status = 0;
  out->troop_country = 6;
  out->sight_bits = 0;
}

}  // namespace

void GetHexInfo(int x, int y, HexInfo* out) {
  // Each coordinate is checked on its own: an x of 48 or more must not reach into the next row.
  MapHex hex;
  if (!IsGridCell(x, y) || !hex.Attach(y * kGridSize + x)) {
    OffGridInfo(out);
    return;
  }
  out->x = static_cast<uint8_t>(x);
  out->y = static_cast<uint8_t>(y);
  out->terrain_class = static_cast<uint8_t>(hex.GetTerrainClass());
  out->building_kind = static_cast<uint8_t>(hex.GetBuildingKind());
  out->owner = static_cast<uint8_t>(hex.GetOwner());
  out->building_index = static_cast<uint8_t>(hex.GetBuildingIndex());
  out->troop = hex.GetTroop();
  out->troop_weapon = hex.GetTroopWeapon();
  out->troop_status = hex.GetTroopStatus();
  out->troop_country = static_cast<uint8_t>(hex.GetTroopCountry());
  out->sight_bits = static_cast<uint8_t>(hex.GetSightBits());
}

void GetHexNeighbours(int x, int y, HexInfo out[6]) {
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(x, y, d, &nx, &ny);
    GetHexInfo(nx, ny, &out[d]);  // (-1, -1) gives the off-grid record
  }
}

const int16_t* HexNeighbourTable() {
  static const auto table = [] {
    // No reset (constant): the neighbours of every hex, worked out once from the grid.
    static int16_t t[kGridSize * kGridSize * 6];
    for (int i = 0; i < kGridSize * kGridSize; ++i) {
      for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(i % kGridSize, i / kGridSize, d, &nx, &ny);
        // HexNeighbour sets both coordinates to -1 off the grid, so testing nx is enough.
        t[i * 6 + d] = static_cast<int16_t>(nx < 0 ? -1 : ny * kGridSize + nx);
      }
    }
    return t;
  }();
  return table;
}

// Lists the six neighbours in fixed slots 0 to 5, off-grid ones included, then packs the second
// ring behind them without gaps. A hex reached through two neighbours is kept once, at its first
// finding.
int GetHexPlacesWithin2(int x, int y, HexPlace out[18]) {
  constexpr HexPlace kOffGrid{255, 255, 0xFFFF};
  MapHex hex;
  if (!IsGridCell(x, y) || !hex.Attach(0)) {
    // Without the map every neighbour reads as off the grid, as GetHexInfo gives it.
    for (int d = 0; d < 6; ++d) out[d] = kOffGrid;
    return 6;
  }
  const int16_t* table = HexNeighbourTable();
  // Two steps never lead more than 2 columns or 3 rows away: one bit for each place of that box
  // tells the hexes already listed (the centre counts as listed).
  auto bit = [x, y](int cell) {
    // The box is 5 columns by 7 rows, 35 bits in all, hence the 64-bit type. The centre is bit 3 *
    // 5 + 2 = 17; a cell one row up and two columns right is bit 2 * 5 + 4 = 14.
    return uint64_t{1} << ((cell / kGridSize - y + 3) * 5 + (cell % kGridSize - x + 2));
  };
  auto place = [&hex](int cell) {
    hex.Attach(cell);
    return HexPlace{static_cast<uint8_t>(cell % kGridSize), static_cast<uint8_t>(cell / kGridSize),
                    hex.GetTroop()};
  };
  const int centre = y * kGridSize + x;
  uint64_t listed = bit(centre);
  for (int d = 0; d < 6; ++d) {
    const int n = table[centre * 6 + d];
    if (n < 0) {
      out[d] = kOffGrid;
      continue;
    }
    out[d] = place(n);
    // All neighbours are marked before the second ring starts, so none of them is listed again as
    // a neighbour of another.
    listed |= bit(n);
  }
  int count = 6;
  for (int i = 0; i < 6 && count < 18; ++i) {
    const int n = table[centre * 6 + i];
    if (n < 0) continue;
    for (int d = 0; d < 6 && count < 18; ++d) {
      const int m = table[n * 6 + d];
      if (m < 0 || (listed & bit(m))) continue;
      listed |= bit(m);
      out[count++] = place(m);
    }
  }
  return count;
}

void GetHexesWithin2(int x, int y, HexInfo out[18]) {
  HexPlace places[18];
  const int count = GetHexPlacesWithin2(x, y, places);
  // Off-grid entries carry 255, 255, which GetHexInfo turns into the off-grid record.
  for (int i = 0; i < count; ++i) GetHexInfo(places[i].x, places[i].y, &out[i]);
}

bool AreAllied(int a, int b) {
  // Country 6, the "none" owner, is refused here, so empty hexes are allied with nobody, not even
  // each other.
  if (a < 1 || a > 5 || b < 1 || b > 5) return false;
  Country country;
  country.Attach(a);
  return country.IsAllied(b) != 0;
}

int IsFogOfWarOn() {
  if (DebugFlags::GetNoSearch()) return 0;
  Scenario scenario;
  return scenario.GetFogOfWar();
}

int IsTroopVisibleTo(uint16_t troop, int country) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return 0;
  const uint16_t pos = t.GetPosition();
  // A position packs x in the low byte and y in the high byte: 0x0A05 is x 5, y 10.
  const int x = pos & 0xFF;
  const int y = pos >> 8;
  if (x == 255 || y == 255) return 0;
  if (t.GetStatus() & TROOP_UNDEPLOYED) return 0;
  if (country < 1 || country > 5) return 0;
  MapHex hex;
  if (!hex.AttachPos(pos)) return 0;
  const int bits = hex.GetSightBits();
  // Tested before the country's own bit, so a hidden troop is reported unseen to every country,
  // its owner included.
  if (bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)) return 0;
  // Countries 1 to 5 use bits 0 to 4: country 3 tests 1 << 2 = 4.
  return (bits & (1 << (country - 1))) ? 1 : 0;
}
