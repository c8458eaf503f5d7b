/*
 * Refills troops with fuel, ammunition and machines, and settles the corps and newly developed
 * weapons carried between scenarios. A troop's shortages are worked out as bit flags, and the
 * sources of supply are then tried in a fixed order: building, carrier, neighbouring supplier, the
 * troop's own recovery. Fuel and ammunition cost no funds here, while machines are paid for from
 * the country's funds, which may be overdrawn up to a fixed credit.
 */
#include "rules/replenishment.h"

#include "core/options.h"
#include "model/building.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_info.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"
#include "rules/victory_texts.h"

namespace {

bool NeedsFuelOrAmmo(uint16_t troop) {
  return (TroopSupplyNeeds(troop) & SUPPLY_FUEL_OR_AMMO) != 0;
}
bool NeedsMachines(uint16_t troop) { return (TroopSupplyNeeds(troop) & SUPPLY_MACHINES) != 0; }

// Buys machines for the troop with the country's funds; the number bought.
int BuyMachines(Troop& t, int country, bool strict) {
  Country c;
  if (!c.Attach(country)) return 0;
  Weapon w;
  if (!w.Attach(t.GetWeaponId())) return 0;
  const int n = AffordableMachines(t.GetRepairCount(), w.GetPrice(), c.GetFunds(), strict);
  if (n < 0) return 0;
  const int old_strength = t.GetStrength();
  // Strength is capped at 10 and only the machines really added are charged: at strength 8 with 4
  // affordable, 2 are added and 2 paid for.
  const int new_strength = old_strength + n > 10 ? 10 : old_strength + n;
  t.SetStrength(new_strength);
  c.SetFunds(static_cast<int32_t>(c.GetFunds() - static_cast<int64_t>(w.GetPrice()) *
                                                     (new_strength - old_strength)));
  return new_strength - old_strength;
}

void FillFuel(Troop& t) { t.SetFuel(t.GetMaxFuel()); }
void FillFuelAndAmmo(Troop& t) {
  FillFuel(t);
  const int set = t.GetArmamentSet();
  for (int s = 0; s < TroopRecord::kAmmoSlots; ++s) t.SetAmmo(s, t.GetMaxAmmo(set, s));
}

bool IsDefinedType(Weapon& w) { return w.GetUnitClass() != 255 && w.GetSight() != 0; }

}  // namespace

// Tries n0 first and counts down to the largest number whose cost fits funds plus credit. With n0
// 4, price 30 and a limit of 90 the answer is 3, or 2 when strict, since the cost must then stay
// below the limit. The answer is -1 when even a cost of 0 does not fit, which callers must tell
// apart from 0.
int AffordableMachines(int n0, int32_t price, int32_t funds, bool strict) {
  // Widened to 64 bits so that neither the sum nor the product below can overflow.
  const int64_t limit = static_cast<int64_t>(funds) + kReplenishCredit;
  for (int n = n0; n >= 0; --n) {
    const int64_t cost = static_cast<int64_t>(price) * n;
    if (strict ? cost < limit : cost <= limit) return n;
  }
  return -1;
}

int TroopSupplyNeeds(uint16_t troop) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE ||
      (t.GetStatus() & TROOP_UNDEPLOYED))
    return 0;
  int needs = 0;
  if (t.GetFuel() < t.GetMaxFuel()) needs |= SUPPLY_FUEL_OR_AMMO;
  const int set = t.GetArmamentSet();
  for (int s = 0; s < TroopRecord::kAmmoSlots; ++s) {
    if (t.GetAmmo(s) < t.GetMaxAmmo(set, s)) needs |= SUPPLY_FUEL_OR_AMMO;
  }
  if (t.GetStrength() <= 9) needs |= SUPPLY_MACHINES;
  return needs;
}

void ReplenishTroop(win::Hwnd owner, int country, uint16_t troop) {
  if (TroopSupplyNeeds(troop) == 0) return;
  Troop t;
  t.Attach(troop);
  Weapon w;
  w.Attach(t.GetWeaponId());
  int bought = -1;  // the result of the last purchase of this call
  const uint16_t pos = t.GetPosition();
  HexInfo here;
  GetHexInfo(pos & 0xFF, pos >> 8, &here);
  // The index 255 means no building and must be ruled out before attaching one.
  if (here.terrain_class >= 21 && here.terrain_class <= 25 && here.building_index != 255) {
    Building b;
    b.Attach(here.building_index);
    if (b.ServesCategory(w.GetCategory()) && AreAllied(b.GetOwner(), country)) {
      FillFuelAndAmmo(t);
      if (t.GetStrength() < 10) bought = BuyMachines(t, country, false);
    }
  }
  // Being aboard refills fuel and ammunition but brings no machines.
  if (t.GetStatus() & TROOP_ABOARD) FillFuelAndAmmo(t);
  // The needs are asked again because an earlier source may have met them. A troop short of
  // machines alone does not draw on a neighbour's stock.
  if (w.AcceptsFieldSupply() && NeedsFuelOrAmmo(troop)) {
    HexInfo around[6];
    GetHexNeighbours(pos & 0xFF, pos >> 8, around);
    for (const HexInfo& h : around) {
      Troop supplier;
      if (h.troop == 0xFFFF || !supplier.Attach(h.troop) || supplier.GetWeaponId() == TROOP_NONE ||
          supplier.GetCountry() != country || supplier.GetSupplyStock() <= 0)
        continue;
      supplier.UseSupplyStock();
      FillFuelAndAmmo(t);
      if (supplier.CanSupplyAdjacent() && t.GetStrength() < 10)
        bought = BuyMachines(t, country, false);
      // The first neighbour that qualifies is the only one used, so one call takes stock from one
      // supplier at most.
      break;
    }
  }
  // The troop's own recovery buys under the strict limit, unlike the purchases above, so the
  // credit is never used up to its last unit here.
  if (NeedsMachines(troop) && t.RecoversStrength() && t.GetStrength() < 10)
    bought = BuyMachines(t, country, true);
  if (NeedsFuelOrAmmo(troop) && t.RecoversFuel()) FillFuel(t);
  // Recovering ammunition fills the fuel as well, even for a troop that does not recover fuel by
  // itself.
  if (NeedsFuelOrAmmo(troop) && t.RecoversAmmo()) FillFuelAndAmmo(t);
  if (bought > 0 && Options().GetOpenDlg() && Scenario().GetCurrentCountry() == 1) {
    Presentation().ShowReplenished(owner, troop, bought);
    RefreshInfoWindows();
  }
}

// Troops are served in row order from the same funds, so when money runs short the lower rows get
// their machines first.
void ReplenishCountryTroops(win::Hwnd owner, int country) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country)
      ReplenishTroop(owner, country, static_cast<uint16_t>(i));
  }
}

void RefillTroop(uint16_t troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;
  FillFuelAndAmmo(t);
}

void RefillAllTroops() {
  for (int i = 0; i < kTroopCount; ++i) RefillTroop(static_cast<uint16_t>(i));
}

int AnyCorpsAppointed() {
  Corps c;
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) {
    c.Attach(i);
    if (c.GetState() == CORPS_APPOINTED) return 1;
  }
  return 0;
}

void ReturnAppointedCorps(win::Hwnd owner) {
  Corps c;
  Troop t;
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) {
    c.Attach(i);
    if (c.GetState() != CORPS_APPOINTED) continue;
    c.SetState(CORPS_USER);
    for (int k = 0; k < kTroopCount; ++k) {
      t.Attach(k);
      // The corps's troops are cleared from the table, not handed over to the player with the
      // corps.
      if (t.GetWeaponId() != TROOP_NONE && t.GetCorps() == i) t.Clear(k);
    }
    Presentation().ShowCommanderReturned(owner, i);
  }
}

// Not a pure query: newly developed weapons that fail the blueprint level check are set to not
// available on the way. The search ends at the first one that passes, which keeps its state for
// AnnounceNewWeapons.
int AnyNewWeapon() {
  CampaignCarryOver store;
  Weapon w;
  for (int id = 0; id < kWeaponTypeCount; ++id) {
    w.Attach(id);
    if (!IsDefinedType(w) || store.GetWeaponState(id) != WEAPON_NEWLY_DEVELOPED) continue;
    if (GetUpperCalls().IsAboveBlueprintLevel(static_cast<uint16_t>(id))) return 1;
    store.SetWeaponState(id, WEAPON_NOT_AVAILABLE);
  }
  return 0;
}

// With show 0 the states are settled just the same, only without the details being shown. Each
// weapon leaves the newly developed state here, so a second call does not announce it again.
void AnnounceNewWeapons(win::Hwnd owner, int show) {
  CampaignCarryOver store;
  Weapon w;
  for (int id = 0; id < kWeaponTypeCount; ++id) {
    w.Attach(id);
    if (!IsDefinedType(w) || store.GetWeaponState(id) != WEAPON_NEWLY_DEVELOPED) continue;
    if (!GetUpperCalls().IsAboveBlueprintLevel(static_cast<uint16_t>(id))) {
      store.SetWeaponState(id, WEAPON_NOT_AVAILABLE);
      continue;
    }
    store.SetWeaponState(id, WEAPON_AVAILABLE);
    if (show) Presentation().ShowNewWeapon(owner, id);
  }
}
