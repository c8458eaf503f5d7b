// Troop derived values: attack, defence, movement, sight, fuel, range, repair and deployment
// cost are never stored; they come from the weapon with its modifications, the level, the mode,
// the commander's abilities at the corps level and the special skills in force.
//
// The values themselves are operations of the `Troop` handle (declared in model/troop.h,
// defined in model/troop_values.cpp): Troop::GetModifier, Troop::GetSkillBonus,
// Troop::GetAttackVs and its five twins, Troop::GetDefenceVsAircraft and its twins,
// Troop::GetAttackBreakdown, Troop::GetDefenceBreakdown, Troop::GetMovePoints,
// Troop::GetArmType, Troop::GetArmRange, Troop::GetSightRange, Troop::GetMaxFuel,
// Troop::GetDeployCost, Troop::GetRepairCount, Troop::GetCriticalBonus, Troop::HasAbility and
// the ability predicates. This header holds the small rules they share with other rules code.
#pragma once

#include <cstdint>

#include "model/troop.h"

// Modifier types of Troop::GetModifier.
constexpr int MODIFIER_ATTACK = 0;   // 0 to 4: attack against category t
constexpr int MODIFIER_DEFENCE = 5;  // 5 to 9: defence against category t - 5
constexpr int MODIFIER_MOVE = 10;
constexpr int MODIFIER_SIGHT = 11;
constexpr int MODIFIER_FUEL = 12;
constexpr int MODIFIER_REPAIR = 13;
constexpr int MODIFIER_DEPLOY_COST = 14;
constexpr int MODIFIER_RANGE = 15;
constexpr int MODIFIER_EXPERIENCE = 16;
constexpr int MODIFIER_CRITICAL = 17;
constexpr int MODIFIER_FUEL_USE = 20;

// Level bonus in percent: 10 l - 10 in 8 bits with a stored 0 counting as level 1; a value above
// 100 counts as 0. Levels 1 to 10 give 0 to 90.
int TroopLevelBonus(int level);
// Extra movement points by level: 0 below 5, 1 for 5 to 9, 2 from 10 (0 counts as 1).
int TroopLevelMoveStep(int level);
// The missile arm types (1, 2, 4, 11, 17, 20, 21, 23, 26, 29, 32), against which the kind 14
// modification strengthens defence.
bool IsMissileArmType(int arm_type);
// A derived 8-bit count (move points, range, sight, repair): negative sums give 0 and sums above
// 255 give 255, so a penalty never wraps into a huge value.
uint8_t ClampToByte(int value);
