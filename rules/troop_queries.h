// Questions about one troop, asked by troop id: where it stands and what it may do there (its
// weapon, position, movement and step cost, supply and armament change), and the computer
// player's queries that the rules, the order executor and the map windows share.
#pragma once

#include <cstdint>

// The weapon id, 0xFFFF for an empty row.
uint16_t GetTroopWeaponId(uint16_t troop);
// The unit class of the troop's weapon (255 for an empty row).
int GetTroopUnitClass(uint16_t troop);
// The x or y byte of the position, or the packed position (x low byte, y high byte).
int GetTroopX(uint16_t troop);
int GetTroopY(uint16_t troop);
uint16_t GetTroopHex(uint16_t troop);
// The troop's country, 6 (none) for an empty row.
int CountryOfTroop(uint16_t troop);
// Movement points capped by the fuel.
int GetTroopMovePoints(uint16_t troop);
// Move cost of the troop's weapon, or of the weapon, for the terrain class of hex (x, y) on the
// playable map; 0 elsewhere (and 0 means the hex cannot be entered).
int GetTroopStepCost(uint16_t troop, int x, int y);
int GetWeaponStepCost(uint16_t weapon, int x, int y);
// Whether the troop can take fuel at the place (x low byte, y high byte), or where it stands
// when the place is 0xFFFF: an allied building serving its category, or an allied supply
// vehicle next to it when its weapon accepts field supply.
int CanBeSuppliedAt(uint16_t troop, uint16_t place);
// The deployment screen lets every troop change its armament set while the flag is set.
void SetArmamentChangeOverride(int flag);
// Whether the troop may switch its armament set now.
int CanChangeArmament(uint16_t troop);

// The category 0 to 4 of the troop's weapon (0 aircraft ... 4 submarine).
int GetTroopCategory(uint16_t troop);
// 1 when the troop is carried by another troop; 0 for an empty row.
int IsTroopAboard(uint16_t troop);
// 1 when the troop is not on the map, and for an empty row.
int IsTroopUndeployed(uint16_t troop);
// Non-zero when the troop has acted this turn, and for an empty row.
int IsTroopDone(uint16_t troop);
// 1 when the troop's weapon can capture buildings; 0 for an empty row.
int CanTroopCapture(uint16_t troop);
// The troops of the country and corps waiting for deployment (undeployed, with a weapon).
int CountUndeployedTroops(int country, int corps);
