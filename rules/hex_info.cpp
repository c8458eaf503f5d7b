#include "rules/hex_info.h"

#include "core/debug_flags.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"

namespace {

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

void GetHexesWithin2(int x, int y, HexInfo out[18]) {
  GetHexNeighbours(x, y, out);
  int n = 6;
  for (int i = 0; i < 6 && n < 18; ++i) {
    if (out[i].x == 255 || out[i].y == 255) continue;
    HexInfo around[6];
    GetHexNeighbours(out[i].x, out[i].y, around);
    for (int d = 0; d < 6 && n < 18; ++d) {
      const HexInfo& h = around[d];
      if (h.x == 255 || h.y == 255) continue;
      if (h.x == x && h.y == y) continue;
      bool known = false;
      for (int k = 0; k < n && !known; ++k) known = out[k].x == h.x && out[k].y == h.y;
      if (!known) out[n++] = h;
    }
  }
}

bool AreAllied(int a, int b) {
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
  const int x = pos & 0xFF;
  const int y = pos >> 8;
  if (x == 255 || y == 255) return 0;
  if (t.GetStatus() & TROOP_UNDEPLOYED) return 0;
  if (country < 1 || country > 5) return 0;
  MapHex hex;
  if (!hex.AttachPos(pos)) return 0;
  const int bits = hex.GetSightBits();
  if (bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)) return 0;
  return (bits & (1 << (country - 1))) ? 1 : 0;
}
