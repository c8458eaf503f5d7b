// Replenishment: at the start of each of its turns from turn 2 on a country resupplies its
// troops (fuel, ammunition, and lost machines bought back with funds that may run 10,000 into
// debt); the refills at the start of a map; and the updates the campaign screens make after an
// operation (appointed corps going home, newly developed weapons announced).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Supply need bits.
constexpr int SUPPLY_FUEL_OR_AMMO = 0x01;
constexpr int SUPPLY_MACHINES = 0x02;
// The debt that buying machines may run up.
constexpr int32_t kReplenishCredit = 10000;

// The supply needs of a troop; 0 for 0xFFFF, an empty row or an undeployed troop.
int TroopSupplyNeeds(uint16_t troop);
void ReplenishTroop(win::Hwnd owner, int country, uint16_t troop);
void ReplenishCountryTroops(win::Hwnd owner, int country);
// Fuel and the four ammunition slots to their maxima; nothing for an empty row.
void RefillTroop(uint16_t troop);
void RefillAllTroops();
// Machines bought for n0 at most with the funds: the largest n with price x n within funds +
// 10,000 (strictly below for self-repair); -1 when even none fits.
int AffordableMachines(int n0, int32_t price, int32_t funds, bool strict);

int AnyCorpsAppointed();
void ReturnAppointedCorps(win::Hwnd owner);
int AnyNewWeapon();
void AnnounceNewWeapons(win::Hwnd owner, int show);
