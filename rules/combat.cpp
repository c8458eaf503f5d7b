#include "rules/combat.h"

#include "model/troop.h"
#include "rules/hex_distance.h"

int CanAttackUnit(uint16_t a, int ax, int ay, uint16_t b, int bx, int by, int distance) {
  Troop attacker;
  Troop target;
  if (!attacker.Attach(a) || attacker.GetWeaponId() == WEAPON_NONE) return 0;
  if (!target.Attach(b) || target.GetWeaponId() == WEAPON_NONE) return 0;
  if (bx == 255) {
    bx = target.GetPosition() & 0xFF;
    by = target.GetPosition() >> 8;
  }
  if (ax == 255) {
    ax = attacker.GetPosition() & 0xFF;
    ay = attacker.GetPosition() >> 8;
  }
  return CanTroopAttack(attacker, ax, ay, target, bx, by, distance);
}

int CanTroopAttack(Troop& attacker, int ax, int ay, Troop& target, int bx, int by, int distance) {
  if (attacker.GetWeaponId() == WEAPON_NONE || target.GetWeaponId() == WEAPON_NONE) return 0;
  if (attacker.GetCountry() == target.GetCountry()) return 0;
  if (!target.Weapon::Attach(target.GetWeaponId())) return 0;
  if (distance == 0) distance = HexDistance(ax, ay, bx, by);
  const int category = target.Weapon::GetCategory();
  const int set = attacker.GetArmamentSet();
  // The weapon part stays on the attacker's weapon through the loop: the troop's values below
  // attach that same weapon again.
  if (!attacker.Weapon::Attach(attacker.GetWeaponId())) return 0;
  for (int slot = 0; slot < 4; ++slot) {
    if (attacker.GetAmmo(slot) == 0) continue;
    // Without a weapon attack or with an adjacent-only arm out of reach, the troop's own values
    // (which only scale these) cannot change the answer; they are asked for only when they can.
    if (attacker.Weapon::GetAttackVs(set, slot, category) == 0) continue;
    const int weapon_range = attacker.Weapon::GetArmRange(set, slot);
    if (weapon_range <= 1 && weapon_range < distance) continue;
    if (attacker.GetArmRange(set, slot) < distance) continue;
    if (attacker.GetAttackVs(category, set, slot) != 0) return 1;
  }
  return 0;
}
