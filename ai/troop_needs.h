// The computer player's small questions about one troop, asked by troop id: its supplies, its
// needs, where it can act from this turn and what its arms can reach. The five questions the
// rules and the map share live with the rules' troop queries.
#pragma once

#include <cstdint>

#include "core/field.h"
#include "model/troop.h"
#include "rules/troop_queries.h"

// Bits of TroopNeeds.
constexpr int NEED_FUEL = 0x01;
constexpr int NEED_AMMO = 0x02;
constexpr int NEED_STRENGTH = 0x08;
constexpr int NEED_STOCK = 0x10;

int GetTroopBoardingFlags(uint16_t troop);
int GetTroopBaseMove(uint16_t troop);
int GetTroopFuel(uint16_t troop);
int GetTroopMaxFuel(uint16_t troop);
int GetTroopAmmo(uint16_t troop, int slot);
int GetTroopStrength(uint16_t troop);
int GetTroopTerrainDefence(uint16_t troop, int terrain_class);
int GetTroopSightBits(uint16_t troop);
int GetAllianceMaskOf(int country);
int IsSupplyTroop(uint16_t troop);
int IsReconTroop(uint16_t troop);
int GetTroopSupplyStock(uint16_t troop);
// 1 with the troop's place when it can act from there this turn (deployed, not done and, when
// carried, with a carrier that lets it out onto a free neighbour it can enter); else 0.
int GetTroopPlaceIfUsable(uint16_t troop, int* x, int* y);
// 0 usable; 1 empty, undeployed, another country's or done; 2 carried by another troop.
int TroopUsability(uint16_t troop, int country);
// False when TroopUsability for the country is sure to be 1, read from the row alone (an empty
// row, one of another country, undeployed or done): the scans of the whole troop table pass such
// rows by without a handle.
inline bool MayBeUsable(uint16_t troop, int country) {
  const uint8_t* table = GetTroopBlock();
  if (table == nullptr || troop >= kTroopCount) return false;
  const uint8_t* row = table + TroopRecord::kSize * static_cast<size_t>(troop);
  return model::GetU16(row, TroopRecord::kWeaponId) != WEAPON_NONE &&
         row[TroopRecord::kCountry] == country &&
         !(row[TroopRecord::kStatus] & (TROOP_UNDEPLOYED | TROOP_DONE));
}
int ArmRangeOf(uint16_t troop, int slot);
int ArmCanHit(uint16_t troop, int slot, uint16_t target);
// Troops a transport can carry and carries now; 255 for a troop that is no transport.
int TransportCapacity(uint16_t troop);
int GetCarriedCount(uint16_t troop);
// Hexes between the two troops beyond the first one's sight; 0 when within.
int HexesBeyondSight(uint16_t troop, uint16_t other);
// The NEED_ bits whose level is at or below the percentage.
int TroopNeeds(uint16_t troop, int percent);
int GetTroopPrice(uint16_t troop);
int CountDeployedTroops(int country);
// The order record emptied, as the order executor's own reset does.
void ResetOrderContextForComputer();
// A troop row in use that stands on the map (the present check of the targeting planners).
int IsTroopPresent(uint16_t troop);

// The lowest of 100 and the chosen percentages: 1 fuel, 2 ammunition, 4 and 8 strength, 0x10
// the supply stock.
int GetSupplyLevel(uint16_t troop, int flags);
