/*
 * Answers questions about a troop by its number, with a fixed fallback when the number is outside
 * the table or the row is unused. Queries that need only row bytes read them through RowOf, while
 * those that depend on the weapon attach a Troop and its Weapon. CanBeSuppliedAt and
 * CanChangeArmament build on these small queries together with hex records and buildings. A shared
 * override flag can force the armament answer to yes.
 */
#include "rules/troop_queries.h"

#include "core/field.h"
#include "core/state_resets.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_info.h"

namespace {

int g_armament_change_override = 0;

constexpr int kUnitClassSupplyVehicle = 10;  // "補給車"

bool AttachUsed(Troop& t, uint16_t troop) {
  return t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE;
}

// The row of a troop, read straight from the table for the queries below that need no weapon
// values (these run in the computer's every loop over the troops); null for a number outside
// the table, as a troop handle attaches it.
const uint8_t* RowOf(uint16_t troop) {
  const uint8_t* block = GetTroopBlock();
  return troop < kTroopCount && block != nullptr
             ? block + TroopRecord::kSize * static_cast<size_t>(troop)
             : nullptr;
}

uint16_t WeaponOf(const uint8_t* row) { return model::GetU16(row, TroopRecord::kWeaponId); }

// The building on a hex record, when the record names one.
bool AttachBuilding(Building& b, const HexInfo& h) {
  // Hexes without a building carry an index such as 255, so the bound is tested before the table
  // is touched.
  return h.building_index < kBuildingCount && b.Attach(h.building_index);
}

}  // namespace

uint16_t GetTroopWeaponId(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  return row != nullptr ? WeaponOf(row) : WEAPON_NONE;
}

int GetTroopUnitClass(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return UNIT_CLASS_NONE;
  return t.Weapon::GetUnitClass();
}

// The low byte is x and the high byte y: a position of 0x0503 gives x 3 and y 5.
int GetTroopX(uint16_t troop) { return GetTroopHex(troop) & 0xFF; }
int GetTroopY(uint16_t troop) { return GetTroopHex(troop) >> 8; }

// The weapon is not checked, so an unused row gives whatever position it still holds.
uint16_t GetTroopHex(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  return row != nullptr ? model::GetU16(row, TroopRecord::kPosition) : POSITION_NONE;
}

int CountryOfTroop(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  // 6 lies just past the countries 1 to 5, so a missing troop matches none of them in a
  // comparison.
  if (row == nullptr || WeaponOf(row) == WEAPON_NONE) return 6;
  return row[TroopRecord::kCountry];
}

int GetTroopMovePoints(uint16_t troop) {
  Troop t;
  if (!t.Attach(troop)) return 0;
  return t.GetMovePoints(0);
}

int GetWeaponStepCost(uint16_t weapon, int x, int y) {
  const int size = GetMapSize();
  // Without this test an x past the edge could run on into the next row of the grid and return the
  // cost of a wrong hex. Off the map the result is 0.
  if (x < 0 || y < 0 || x >= size || y >= size) return 0;
  Weapon w;
  if (!w.Attach(weapon)) return 0;
  MapHex hex;
  if (!hex.Attach(y * kMapGridSize + x)) return 0;
  return w.GetMoveCost(hex.GetTerrainClass());
}

int GetTroopStepCost(uint16_t troop, int x, int y) {
  return GetWeaponStepCost(GetTroopWeaponId(troop), x, y);
}

// Looks first for an allied building on the hex and then for an allied supply vehicle next to it.
// Another place than the troop's own may be passed, to ask what would hold if it stood there.
int CanBeSuppliedAt(uint16_t troop, uint16_t place) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  if (place == POSITION_NONE) place = t.GetPosition();
  const int x = place & 0xFF;
  const int y = place >> 8;
  if (x == 255 || y == 255 || !IsGridCell(x, y)) return 0;
  if (!t.Weapon::NeedsFuel()) return 0;
  const int country = t.GetCountry();
  HexInfo here;
  GetHexInfo(x, y, &here);
  Building building;
  // A building that does not serve the troop or is not allied does not end the query; field supply
  // is still tried below.
  if (here.terrain_class >= 21 && AttachBuilding(building, here) &&
      building.ServesCategory(GetTroopCategory(troop)) && AreAllied(here.owner, country)) {
    return 1;
  }
  if (!t.Weapon::AcceptsFieldSupply()) return 0;
  // Only the six adjacent hexes count, so a supply vehicle two hexes away does not help. Its own
  // stocks are not looked at.
  HexInfo around[6];
  GetHexNeighbours(x, y, around);
  for (const HexInfo& h : around) {
    if (h.troop == TROOP_NONE) continue;
    if (GetTroopUnitClass(h.troop) == kUnitClassSupplyVehicle &&
        AreAllied(CountryOfTroop(h.troop), country)) {
      return 1;
    }
  }
  return 0;
}

void SetArmamentChangeOverride(int flag) { g_armament_change_override = flag; }

int CanChangeArmament(uint16_t troop) {
  // Tested before the troop number, so with the override set even an unused row gets 1.
  if (g_armament_change_override) return 1;
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  // Cargo gets its yes before the country and building tests, so those apply only to troops that
  // are not aboard.
  if (t.GetStatus() & TROOP_ABOARD) return 1;
  if (t.GetCountry() != 1) return 0;
  const uint16_t pos = t.GetPosition();
  HexInfo here;
  GetHexInfo(pos & 0xFF, pos >> 8, &here);
  if (here.x == 255 || here.troop == TROOP_NONE || here.building_index == 255) return 0;
  Building building;
  if (!AttachBuilding(building, here)) return 0;
  if (!building.ServesCategory(GetTroopCategory(troop)) ||
      !AreAllied(t.GetCountry(), building.GetOwner())) {
    return 0;
  }
  int sets = 0;
  // With arms in a single set there is nothing to change to and the result is 0; two filled sets
  // give 1.
  for (int set = 0; set < WeaponRecord::kSetCount; ++set) sets += t.Weapon::HasArms(set) ? 1 : 0;
  return sets > 1 ? 1 : 0;
}

// The queries of the computer player that the rules, the order executor and the map windows
// share.
int GetTroopCategory(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  return t.Weapon::GetCategory();
}

int IsTroopAboard(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  if (row == nullptr || WeaponOf(row) == WEAPON_NONE) return 0;
  return (row[TroopRecord::kStatus] & TROOP_ABOARD) ? 1 : 0;
}

int IsTroopUndeployed(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  // An unused row counts as undeployed here and as done in IsTroopDone, but as not aboard in
  // IsTroopAboard, so a loop that skips undeployed or done troops also skips empty rows.
  if (row == nullptr || WeaponOf(row) == WEAPON_NONE) return 1;
  return (row[TroopRecord::kStatus] & TROOP_UNDEPLOYED) ? 1 : 0;
}

int IsTroopDone(uint16_t troop) {
  const uint8_t* row = RowOf(troop);
  if (row == nullptr || WeaponOf(row) == WEAPON_NONE) return 1;
  // Returns the masked status bit itself, so callers should test for non-zero and not compare with
  // 1.
  return row[TroopRecord::kStatus] & TROOP_DONE;
}

int CanTroopCapture(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  return t.Weapon::CanCapture() ? 1 : 0;
}

int CountUndeployedTroops(int country, int corps) {
  Troop t;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    if (t.GetCountry() == country && t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED))
      ++count;
  }
  return count;
}

namespace {
// Switches the override off on a reset, so that it does not carry over.
const StateReset kRulesTroopQueriesReset(ResetStage::kAreas, [] { SetArmamentChangeOverride(0); });
}  // namespace
