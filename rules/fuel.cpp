/*
 * Charges fuel for moves and turn ends, and removes troops from the map and the troop table.
 * ConsumeFuel calls DestroyTroop when a flying troop is left with an empty tank away from supply;
 * DestroyTroop calls itself for the cargo.
 */
#include "rules/fuel.h"

#include <algorithm>

#include "model/map_hex.h"
#include "model/troop.h"
#include "model/troop_values.h"
#include "rules/presentation.h"
#include "rules/troop_queries.h"

void ConsumeFuel(uint16_t place, uint16_t troop, int amount, int extra_move) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return;
  amount &= 0xFF;
  bool carried = false;
  // At the end of a turn undeployed and carried troops burn nothing; on a move a carried troop is
  // charged but cannot crash.
  if (amount == 0) {
    if (IsTroopUndeployed(troop) || IsTroopAboard(troop)) return;
  } else {
    carried = IsTroopAboard(troop) != 0;
  }
  if (t.HasUnlimitedFuel()) return;
  int charge = amount;
  t.Weapon::Attach(t.GetWeaponId());
  const bool flight_rule = t.Weapon::UsesFlightFuelRule() != 0;
  if (flight_rule && extra_move == 0) {
    const int half = t.GetMovePoints(1) / 2;
    // Distance already moved under the extra-move allowance counts against the minimum burn;
    // more than the minimum leaves no minimum (rather than a wrapped, huge charge).
    const int minimum = std::max(0, half - t.GetExtraMoveUsed());
    // With 12 move points and 2 already used under the allowance the minimum is 6 - 2 = 4, so a
    // move of 3 is charged 4; a fuel modifier of 150 then makes it 6.
    charge = std::max(amount, minimum);
  }
  if (charge > 0) charge = charge * t.GetModifier(MODIFIER_FUEL_USE) / 100;
  const int fuel = t.GetFuel();
  t.SetFuel(static_cast<uint16_t>(charge >= fuel ? 0 : fuel - charge));
  // A charge of 0 also gets here, so a troop whose tank was already empty is tested for the crash
  // again.
  if (t.GetFuel() != 0) return;
  t.Weapon::Attach(t.GetWeaponId());
  const int unit_class = t.Weapon::GetUnitClass();
  if (!flight_rule && unit_class != 3 && unit_class != 4) return;
  if (carried || CanBeSuppliedAt(troop, place)) return;
  // Shown before the removal, while the troop's record still holds its weapon and position.
  Presentation().ShowFuelCrash(troop);
  DestroyTroop(troop, place);
}

int DestroyTroop(uint16_t troop, uint16_t place) {
  // A low byte of 0xFF is an x off the grid: there is no hex to clear, but the troop's record is
  // still wiped below.
  if ((place & 0xFF) != 0xFF) {
    MapHex hex;
    if (hex.AttachPos(place)) {
      hex.SetTroop(TROOP_NONE);
      hex.SetTroopWeapon(WEAPON_NONE);
      hex.ClearTroopStatus();
      hex.SetTroopStrength(0);
      hex.SetTroopCountry(6);
    }
  }
  Troop t;
  if (!t.Attach(troop)) return 0;
  t.SetWeaponId(WEAPON_NONE);
  t.SetFuel(0);
  t.SetCountry(6);
  t.SetStrength(0);
  t.SetPosition(POSITION_NONE);
  t.ClearStatus();
  t.SetExperience(0);
  t.SetLevel(0);
  t.SetArmamentSet(0);
  for (int slot = 0; slot < TroopRecord::kAmmoSlots; ++slot) t.SetAmmo(slot, 0);
  for (int place_index = 0; place_index < TroopRecord::kCarriedPlaces; ++place_index) {
    const uint16_t cargo = t.GetCarried(place_index);
    if (cargo == TROOP_NONE) continue;
    // The slot is emptied first, so cargo rows that name each other cannot recurse forever.
    t.SetCarried(place_index, TROOP_NONE);
    // Cargo goes without a place, since the carrier's hex has been cleared already.
    DestroyTroop(cargo, POSITION_NONE);
  }
  t.SetCarriedCount(0);
  return 0;
}
