/*
 * Prices a change of weapon against the country's money and carries it out, the money being passed
 * in and handed back rather than stored here.
 */
#include "rules/reequip_costs.h"

#include "model/troop.h"
#include "model/weapon.h"

int TradeInValue(int troop) {
  // Multiplying before halving keeps odd prices exact: a price of 7 gives 35.
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return 0;
  Weapon w;
  if (!w.Attach(t.GetWeaponId())) return 0;
  return w.GetPrice() * 10 / 2;
}

// Stops at the first change that leaves less than 1. With money 100, trade-in 50 and price 90 the
// balance runs 60, 20, -20, so the answer is 2.
int ReequipReach(int64_t money, int trade_in, int price, int count) {
  int reached = 0;
  for (; reached < count; ++reached) {
    money += trade_in - price;
    if (money < 1) break;
  }
  return reached;
}

int64_t MoneyAfterReequip(int64_t money, int trade_in, int price, int troops) {
  return money + static_cast<int64_t>(troops) * (trade_in - price);
}

int BuildReequipMatchList(const int (&cell_troops)[kReequipCells], int weapon,
                          int (&match)[kReequipCells]) {
  int count = 0;
  for (int& m : match) m = -1;
  Troop t;
  for (int cell = 0; cell < kReequipCells; ++cell) {
    if (cell_troops[cell] < 0 || !t.Attach(cell_troops[cell])) continue;
    if (t.GetWeaponId() != TROOP_NONE && t.GetWeaponId() == weapon) match[count++] = cell;
  }
  return count;
}

int ChangeTroopWeapon(int troop, int weapon) {
  Troop t;
  Weapon w;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE || !w.Attach(weapon)) return 0;
  // The new id goes in first, so that the armament set and the maximum fuel are taken with the new
  // weapon in place.
  t.SetWeaponId(static_cast<uint16_t>(weapon));
  t.SelectArmamentSet(w.GetDefaultArmamentSet());
  t.SetFuel(t.GetMaxFuel());
  return 1;
}
