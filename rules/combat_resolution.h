// Combat resolution: which arm a troop fires, the attack and defence values that meet, who fires
// first, how many machines each side loses with a random step and critical hits, and which
// troops around the target an area weapon hits. Forecasts call ResolveCombat on records of their
// own; ExecuteAttack (rules/attack.h) applies the results.
#pragma once

#include <cstdint>

class CombatRecord;

// Attack kinds, the order codes of the attacks.
constexpr int ORDER_ATTACK = 4;
constexpr int ORDER_FIRE = 5;  // ambush fire: the moving troop fires nothing
constexpr int ORDER_MULTI_ATTACK = 6;

constexpr int kFullStrength = 0xFFFF;  // machine count of ComputeAttackValue: the troop's strength

// The kind of the attack being executed (ORDER_ATTACK until an attack sets it).
void SetCombatAttackKind(int kind);
int GetCombatAttackKind();
// Critical hits are rolled only while allowed (from the weapon choice to the end of an attack).
void AllowCriticalHits(int allowed);
int AreCriticalHitsAllowed();
// Attack kind ORDER_ATTACK, no critical hits allowed, as at start (tests between cases).
void ResetCombatResolution();

// The random step of a count: one draw after reseeding from the clock; below 20 takes one off
// (not below 0), above 80 adds one.
int RandomStep(int n);

// The troop the map is ordering (0xFFFF none) and whether it has left the place its order
// started from. A troop that cannot attack after moving fires differently once it has moved.
struct OrderedTroop {
  uint16_t troop = 0xFFFF;
  bool moved = false;
};

// The best arm slot (0 to 3) of A's current set against T, or 0xFF; records the usable-slot
// mask (untouched when either troop is 0xFFFF). While the ordered troop has moved, a troop that
// cannot attack after moving fires its long-range arms at range 1, and the ordered troop itself
// fires no arm of range above 1.
uint8_t ChooseBestWeapon(uint16_t a, uint16_t a_hex, uint16_t t, uint16_t t_hex,
                         OrderedTroop ordered);
// A's slot against T's category, times the machine count (kFullStrength: A's strength).
uint16_t ComputeAttackValue(uint16_t a, uint16_t t, int slot, int count);
// T's defence against the firing troop F's category, on the terrain of the hex, against the arm
// type of F's slot; not multiplied by machines.
uint16_t ComputeDefenceValue(uint16_t f, uint16_t t, uint16_t hex, int slot);
// Rolls the troop's critical-hit chance; 1 on a critical hit (announced unless the computer plays).
int RollCriticalHit(uint16_t troop);
// Resolves the exchange with defender slot d.
void ComputeCasualties(CombatRecord* record, int d);
// Resolves the attack with the attacker's arm slot against defender slots 0 and 1, each
// defender returning fire with the arm ChooseBestWeapon gives it against the attacker (no area
// arm of range above 1), the map's ordered troop as the map has it (rules/upper_calls.h).
void ResolveCombat(CombatRecord* record, int slot);

// The country when a human plays it, else 0.
int HumanCountryOrZero(int country);
// FirstHumanCountry is with the victory rules (rules/victory.h).
