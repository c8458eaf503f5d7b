/*
 * Answers single questions about a troop or a country by id, with no state of its own kept between
 * calls. A troop query typically attaches a local handle to the table row and then to that row's
 * weapon part, and reads one value or works out a percentage from it. A row that is empty or out
 * of range raises no error but gives a neutral answer: mostly 0, yet 255 for the transport counts,
 * 1 for usability and 100 for the supply level.
 */
#include "ai/troop_needs.h"

#include <algorithm>

#include "map/order_context.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/transport.h"

namespace {

// The row in use with its weapon part attached; false for an empty row or a bad id.
bool AttachTroop(Troop& t, uint16_t troop) {
  // The order matters: the weapon id is read from the row, so the row must be attached before the
  // weapon part can be.
  return t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE && t.Weapon::Attach(t.GetWeaponId());
}

int FuelPercent(Troop& t) {
  const int max = t.GetMaxFuel();
  // Multiplying first keeps the whole-number division useful: 29 of 60 gives 48. A maximum of 0
  // reads as full, so such a weapon shows no fuel need below 100 percent.
  return max == 0 ? 100 : t.GetFuel() * 100 / max;
}

// The average level of the arms of the set in use that hold ammunition; 100 when none does.
int AmmoPercent(Troop& t) {
  const int set = t.GetArmamentSet();
  int sum = 0;
  int slots = 0;
  for (int s = 0; s < TroopRecord::kAmmoSlots; ++s) {
    const int max = t.GetMaxAmmo(set, s);
    if (max == 0) continue;
    // Each arm is rounded down before the average is: 1 of 3 and 2 of 3 give 33 and 66, and the
    // result is 49.
    sum += t.GetAmmo(s) * 100 / max;
    ++slots;
  }
  return slots == 0 ? 100 : sum / slots;
}

// The stock as a percentage of the first supply arm's maximum. A supply unit without such an
// arm, or whose arm holds nothing, counts as full: there is nothing to divide by.
int StockPercent(Troop& t) {
  const int set = t.GetArmamentSet();
  for (int s = 0; s < TroopRecord::kAmmoSlots; ++s) {
    if (t.Weapon::GetArmType(set, s) != ARM_TYPE_SUPPLY) continue;
    const int max = t.GetMaxAmmo(set, s);
    return max == 0 ? 100 : t.GetSupplyStock() * 100 / max;
  }
  return 100;
}

}  // namespace

int GetTroopBoardingFlags(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.Weapon::GetBoardingFlags() : 0;
}

int GetTroopBaseMove(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.Weapon::GetBaseMove() : 0;
}

int GetTroopFuel(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.GetFuel() : 0;
}

int GetTroopMaxFuel(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.Weapon::GetMaxFuel() : 0;
}

int GetTroopAmmo(uint16_t troop, int slot) {
  Troop t;
  return AttachTroop(t, troop) ? t.GetAmmo(slot) : 0;
}

int GetTroopStrength(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.GetStrength() : 0;
}

int GetTroopTerrainDefence(uint16_t troop, int terrain_class) {
  Troop t;
  return AttachTroop(t, troop) ? t.Weapon::GetTerrainDefence(terrain_class) : 0;
}

int GetTroopSightBits(uint16_t troop) {
  Troop t;
  if (!AttachTroop(t, troop) || (t.GetStatus() & TROOP_UNDEPLOYED)) return 0;
  MapHex hex;
  if (!hex.AttachPos(t.GetPosition())) return 0;
  return hex.GetSightBits();
}

int GetAllianceMaskOf(int country) {
  Country c;
  if (country < 1 || country > kCountryCount || !c.Attach(country)) return 0;
  return c.GetAllianceMask();
}

int IsSupplyTroop(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) && t.Weapon::IsSupplyUnit() ? 1 : 0;
}

int IsReconTroop(uint16_t troop) { return GetTroopUnitClass(troop) == 8 ? 1 : 0; }

int GetTroopSupplyStock(uint16_t troop) {
  Troop t;
  return AttachTroop(t, troop) ? t.GetSupplyStock() : 0;
}

int GetTroopPlaceIfUsable(uint16_t troop, int* x, int* y) {
  Troop t;
  // The outputs are written only on success; after a 0 the caller's variables keep what they held.
  if (!AttachTroop(t, troop)) return 0;
  const int status = t.GetStatus();
  if (status & (TROOP_UNDEPLOYED | TROOP_DONE)) return 0;
  const uint16_t pos = t.GetPosition();
  // The position packs the column in the low byte and the row in the high byte: 0x0A05 is column
  // 5, row 10.
  const int px = pos & 0xFF;
  const int py = pos >> 8;
  if (!IsGridCell(px, py)) return 0;
  if (status & TROOP_ABOARD) {
    // The carrier must let its cargo out where it stands, onto a free neighbour the troop can
    // enter.
    if (!CanUnloadAt(pos, troop, 0)) return 0;
    bool way_out = false;
    for (int d = 0; d < 6 && !way_out; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(px, py, d, &nx, &ny);
      if (nx < 0 || nx >= GetMapSize() || ny >= GetMapSize()) continue;
      MapHex hex;
      hex.Attach(ny * kMapGridSize + nx);
      // A step cost of 0 stands for a hex the troop cannot enter. The first neighbour that passes
      // ends the search.
      way_out = hex.GetTroop() == TROOP_NONE && GetTroopStepCost(troop, nx, ny) != 0;
    }
    if (!way_out) return 0;
  }
  *x = px;
  *y = py;
  return 1;
}

int TroopUsability(uint16_t troop, int country) {
  Troop t;
  if (!AttachTroop(t, troop)) return 1;
  const int status = t.GetStatus();
  // Tested before the carried flag, so a carried troop that is done answers 1 and not 2.
  if ((status & TROOP_UNDEPLOYED) || t.GetCountry() != country || (status & TROOP_DONE)) return 1;
  // 2 does not say that the carrier can let the troop out; GetTroopPlaceIfUsable settles that.
  return (status & TROOP_ABOARD) ? 2 : 0;
}

int ArmRangeOf(uint16_t troop, int slot) {
  Troop t;
  return AttachTroop(t, troop) ? t.GetArmRange(t.GetArmamentSet(), slot) : 0;
}

int ArmCanHit(uint16_t troop, int slot, uint16_t target) {
  Troop t;
  if (!AttachTroop(t, troop)) return 0;
  return t.GetAttackVs(GetTroopCategory(target), t.GetArmamentSet(), slot) != 0 ? 1 : 0;
}

int TransportCapacity(uint16_t troop) {
  Troop t;
  // 255 keeps a troop that is no transport apart from an empty transport, whose count is 0.
  if (!AttachTroop(t, troop) || !t.Weapon::IsTransport()) return 255;
  return t.Weapon::GetCapacity();
}

int GetCarriedCount(uint16_t troop) {
  Troop t;
  if (!AttachTroop(t, troop) || !t.Weapon::IsTransport()) return 255;
  return t.GetCarriedCount();
}

int HexesBeyondSight(uint16_t troop, uint16_t other) {
  Troop a;
  Troop b;
  if (!AttachTroop(a, troop) || !AttachTroop(b, other)) return 0;
  const uint16_t pa = a.GetPosition();
  const uint16_t pb = b.GetPosition();
  // At distance 9 with a sight of 6 the answer is 3. A missing row gives 0 as well, so 0 alone
  // does not prove that the other troop is seen.
  const int d = HexDistance(pa & 0xFF, pa >> 8, pb & 0xFF, pb >> 8) - a.GetSightRange();
  return d > 0 ? d : 0;
}

int TroopNeeds(uint16_t troop, int percent) {
  Troop t;
  if (!AttachTroop(t, troop)) return 0;
  int bits = 0;
  if (percent >= FuelPercent(t)) bits |= NEED_FUEL;
  if (percent >= AmmoPercent(t)) bits |= NEED_AMMO;
  // Strength counts in tenths: at 30 percent a strength of 3 sets the bit and a strength of 4 does
  // not.
  if (percent >= t.GetStrength() * 10) bits |= NEED_STRENGTH;
  // A supply unit whose stock has run out does not report this need; only a low stock that is not
  // yet 0 does.
  if (t.Weapon::IsSupplyUnit() && t.GetSupplyStock() > 0 && percent >= StockPercent(t))
    bits |= NEED_STOCK;
  return bits;
}

int GetSupplyLevel(uint16_t troop, int flags) {
  Troop t;
  if (!AttachTroop(t, troop)) return 100;
  int level = 100;
  if (flags & 0x01) level = std::min(level, FuelPercent(t));
  if (flags & 0x02) level = std::min(level, AmmoPercent(t));
  // Either strength bit selects the same figure, so passing both changes nothing.
  if (flags & 0x0C) level = std::min(level, t.GetStrength() * 100 / 10);
  if ((flags & 0x10) && t.Weapon::IsSupplyUnit() && t.GetSupplyStock() > 0)
    level = std::min(level, StockPercent(t));
  return level;
}

int GetTroopPrice(uint16_t troop) {
  Troop t;
  if (!AttachTroop(t, troop) || t.Weapon::GetUnitClass() == UNIT_CLASS_NONE) return 0;
  return t.Weapon::GetPrice();
}

int CountDeployedTroops(int country) {
  if (country == COUNTRY_NONE) return 0;
  Troop t;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    // Only the row is read here, so the weapon part is left unattached. Carried and done troops
    // count too, as long as they are not flagged undeployed.
    if (t.GetWeaponId() != WEAPON_NONE && t.GetCountry() == country &&
        !(t.GetStatus() & TROOP_UNDEPLOYED))
      ++count;
  }
  return count;
}

void ResetOrderContextForComputer() { ResetOrderContext(); }

int IsTroopPresent(uint16_t troop) {
  Troop t;
  if (!AttachTroop(t, troop) || (t.GetStatus() & TROOP_UNDEPLOYED)) return 0;
  const uint16_t pos = t.GetPosition();
  // Neither the done nor the carried flag is looked at: a carried troop is present when its row
  // holds a cell of the grid.
  return IsGridCell(pos & 0xFF, pos >> 8) ? 1 : 0;
}
