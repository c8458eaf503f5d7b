// The money of re-equipment: what the headquarters pays back for a troop's present weapon (the
// trade-in value, also paid when a troop is deleted from the roster), how far the money reaches
// when several troops change weapons at once, and the change of weapon itself.
#pragma once

#include <cstdint>

constexpr int kReequipCells = 20;

// Half of the price times ten of the troop's weapon, the remainder dropped; 0 for an empty row
// or a row outside the table.
int TradeInValue(int troop);

// How many of `count` troops, each trading in a weapon worth `trade_in` for one costing `price`
// (both times ten), the money pays for one after another so that at least 1 is left after each:
// the headquarters never spends its last unit. A cheaper weapon (price not above the trade-in)
// reaches all of them.
int ReequipReach(int64_t money, int trade_in, int price, int count);

// The money after `troops` such changes (money + troops x (trade_in - price)).
int64_t MoneyAfterReequip(int64_t money, int trade_in, int price, int troops);

// The cells of `cell_troops` (troop rows, -1 none), in grid order, whose troop carries `weapon`,
// into `match`; the other entries -1. Answers the number of matching cells.
int BuildReequipMatchList(const int (&cell_troops)[kReequipCells], int weapon,
                          int (&match)[kReequipCells]);

// The troop takes the weapon: the weapon's default armament set with full ammunition and full
// fuel. Its name, level, experience, strength and corps stay. 0 for a bad row or weapon.
int ChangeTroopWeapon(int troop, int weapon);
