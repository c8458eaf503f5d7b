/*
 * Works out who sees what by walking the hexes around buildings and troops and storing the result
 * as bits in the hexes themselves. RebuildSight resets the seen bits, adds the sight of the other
 * sides and ends in UpdateSightMap, which clears the hidden marks and calls MarkHiddenTroops. That
 * function marks the hexes of troops that can hide and only then runs AddCountrySight for the
 * current side, whose MarkSightArea calls take marks off again. Marks set after that sight pass
 * would stay on troops the side has already found.
 */
#include "rules/sight.h"

#include <algorithm>

#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"

namespace {

// Bit c - 1 belongs to country c, the same layout as the alliance masks, so a mask can be added to
// a hex as it is.
constexpr int kSeenBits = 0x1F;
constexpr int kHiddenBits = SIGHT_STEALTH | SIGHT_SUBMERGED;

// A troop that observes and can hide: a used row, on the map and not carried.
bool IsDeployed(const Troop& t) {
  return t.GetWeaponId() != WEAPON_NONE && !(t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD)) &&
         (t.GetPosition() & 0xFF) != 0xFF;
}

// Visits every playable hex within the range of (px, py) with its distance.
template <typename Visit>
void ForEachHexInRange(int px, int py, int range, Visit visit) {
  const int size = GetMapSize();
  // With a range of 4 and an observer at x 3 the reach is 6, so x runs from 0 to 9 on a map of 10
  // or more columns.
  const int reach = range + 2;  // the box around the observer that the distance test trims
  const int y0 = std::max(0, py - reach);
  const int y1 = std::min(size - 1, py + reach);
  const int x0 = std::max(0, px - reach);
  const int x1 = std::min(size - 1, px + reach);
  MapHex hex;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Most of the box lies out of range: the cheap bound rules those hexes out before the
      // distance itself is taken.
      if (HexDistanceAtLeast(px, py, x, y) > range) continue;
      const int d = std::min<int>(HexDistance(px, py, x, y), 255);
      if (d > range) continue;
      // Rows are kMapGridSize apart whatever the size of the map, so y must not be multiplied by
      // size.
      if (!hex.Attach(y * kMapGridSize + x)) continue;
      visit(hex, d);
    }
  }
}

void ForEachCell(void (*apply)(MapHex&)) {
  MapHex hex;
  for (int i = 0; i < kMapHexCount; ++i) {
    if (hex.Attach(i)) apply(hex);
  }
}

int CurrentCountry() {
  Scenario scenario;
  return scenario.GetCurrentCountry();
}

}  // namespace

void MarkSightArea(int country, int x, int y, int range, int bits, int detects_stealth,
                   int detects_submerged) {
  ForEachHexInRange(x, y, range, [&](MapHex& hex, int d) {
    hex.AddSightBits(bits);
    const uint16_t troop = hex.GetTroop();
    if (troop == TROOP_NONE) return;
    if (AreAllied(CountryOfTroop(troop), country)) {
      hex.RemoveSightBits(kHiddenBits);
      return;
    }
    // Distance 1 or less covers the observer's own hex and its neighbours. At distance 3 a
    // submerged troop keeps its mark unless detects_submerged is set.
    if (d <= 1 || detects_stealth) hex.RemoveSightBits(SIGHT_STEALTH);
    if (d <= 1 || detects_submerged) hex.RemoveSightBits(SIGHT_SUBMERGED);
  });
}

void MarkSightAreaPlain(int x, int y, int range, int bits) {
  ForEachHexInRange(x, y, range, [&](MapHex& hex, int) { hex.AddSightBits(bits); });
}

void AddCountrySight(int country) {
  if (country < 1 || country > 5) return;
  Country c;
  c.Attach(country);
  // The whole alliance mask is added, so allies share what this country sees.
  const int bits = c.GetAllianceMask();
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    if (!b.Attach(i) || b.GetKind() == BUILDING_NONE || b.GetOwner() != country) continue;
    const uint16_t pos = b.GetPosition();
    // Buildings pass 0 for both detections, so they reveal a hidden troop that is not allied only
    // from the next hex.
    MarkSightArea(country, pos & 0xFF, pos >> 8, b.GetSightRange(), bits, 0, 0);
  }
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (!IsDeployed(t) || t.GetCountry() != country) continue;
    const uint16_t pos = t.GetPosition();
    const int range = t.GetSightRange();
    // The detection flags belong to the weapon, so its row has to be attached before they are
    // read.
    t.Weapon::Attach(t.GetWeaponId());
    MarkSightArea(country, pos & 0xFF, pos >> 8, range, bits, t.Weapon::DetectsStealth(),
                  t.Weapon::DetectsSubmerged());
  }
}

void MarkHiddenTroops() {
  Troop t;
  MapHex hex;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (!IsDeployed(t) || !hex.AttachPos(t.GetPosition())) continue;
    if (t.HasStealth()) hex.AddSightBits(SIGHT_STEALTH);
    if (t.CanSubmerge()) hex.AddSightBits(SIGHT_SUBMERGED);
  }
  const int current = CurrentCountry();
  if (current < 1 || current > 5) return;
  Country c;
  c.Attach(current);
  const int side = c.GetAllianceMask();
  for (int country = 1; country <= 5; ++country) {
    if (side & (1 << (country - 1))) AddCountrySight(country);
  }
}

// The seen bits stay as they are: a hex seen earlier remains seen after the troop moves on, until
// RebuildSight wipes it.
void UpdateSightMap() {
  ForEachCell([](MapHex& hex) { hex.RemoveSightBits(kHiddenBits); });
  MarkHiddenTroops();
}

void RebuildSight() {
  if (IsFogOfWarOn() == 1) {
    ForEachCell([](MapHex& hex) { hex.RemoveSightBits(kSeenBits | kHiddenBits); });
  } else {
    ForEachCell([](MapHex& hex) { hex.AddSightBits(kSeenBits); });
  }
  const int current = CurrentCountry();
  if (current == 0) return;
  // The current country's side is seen again once the hidden marks are wiped (UpdateSightMap):
  // its sight is built there, once, and the others' here.
  Country c;
  int side = 0;
  if (current >= 1 && current <= 5) {
    c.Attach(current);
    side = c.GetAllianceMask();
  }
  for (int country = 1; country <= 5; ++country) {
    // With current country 1 and a mask of binary 00011, countries 1 and 2 are left to
    // UpdateSightMap and only 3 to 5 are looked at here.
    if (side & (1 << (country - 1))) continue;
    c.Attach(country);
    const int control = c.GetControl();
    if (control >= 2 && control <= 4) AddCountrySight(country);
  }
  UpdateSightMap();
}
