// The rules of the modification technology dialog, apart from its drawing: whether a technology
// may go onto the weapon being built, the abilities it shows, its default name, and the removal
// of a modified weapon with the stored troops that use it.
#pragma once

#include <cstdint>

// The stored army owns at most this many modified weapons.
constexpr int MAX_OWNED_MODIFIED_WEAPONS = 20;
constexpr int kModTechSlots = 3;
constexpr int kModTechAbilityIcons = 6;

// What pressing a technology of the grid does to the new weapon, the checks in their order.
enum TechApplyCheck : int {
  TECH_CHECK_IN_SLOT = 1,        // already in a slot: nothing
  TECH_CHECK_NO_FREE_SLOT,       // the three slots are full: nothing
  TECH_CHECK_REPEATS_ABILITY,    // its effect is there already: the player is asked
  TECH_CHECK_SAME_GROUP,         // a technology of its group is applied
  TECH_CHECK_SAME_MULTI_ATTACK,  // the weapon hits the neighbours already
  TECH_CHECK_NO_INDIRECT_ARM,    // the neighbours' attack needs an arm beyond one hex
  TECH_CHECK_HAS_LONG_RANGE,     // long range on a weapon that reaches beyond one hex
  TECH_CHECK_NO_ARMS,            // an arms technology on a weapon without arms
  TECH_CHECK_APPLY,              // it goes into the first empty slot
};

// The first check that applies to technology `tech` on modified weapon `weapon`; with
// `repeat_confirmed` the player has accepted a repeated ability and that check is passed.
int CheckTechApplication(int weapon, int tech, bool repeat_confirmed);
// The face message of a refusal, or null for the checks that say nothing.
const char* TechCheckMessage(int check);
// The first empty slot of the weapon (slots are packed from 0), or -1 when all three are full.
int FirstFreeTechSlot(int weapon);
// 1 when one of the technology's first three effects gives an ability in the weapon's list.
int TechRepeatsAbility(int weapon, int tech);
// The abilities 0 to 18 the weapon has, the first six, -1 after the last; their count.
int CollectAbilityIcons(int weapon, int out[kModTechAbilityIcons]);
// The new weapon's default name: the base weapon's display name without its trailing blanks,
// cut at a character so that "改" and the terminator fit the 24-byte name, followed by "改".
void MakeModifiedDefaultName(int weapon, char out[25]);
// Empties every stored-army troop row (country 7) that uses the weapon; the count emptied.
int ClearTroopsOfWeapon(int weapon);
// The number of stored-army troop rows that use the weapon.
int CountTroopsOfWeapon(int weapon);
