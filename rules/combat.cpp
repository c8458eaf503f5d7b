#include "rules/combat.h"

#include "model/troop.h"
#include "rules/hex_distance.h"

int CanAttackUnit(uint16_t a, int ax, int ay, uint16_t b, int bx, int by, int distance) {
  Troop attacker;
  Troop target;
  if (!attacker.Attach(a) || attacker.GetWeaponId() == WEAPON_NONE) return 0;
  if (!target.Attach(b) || !target.Weapon::Attach(target.GetWeaponId())) return 0;
  if (target.GetWeaponId() == WEAPON_NONE) return 0;
  if (bx == 255) {
    bx = target.GetPosition() & 0xFF;
    by = target.GetPosition() >> 8;
  }
  if (ax == 255) {
    ax = attacker.GetPosition() & 0xFF;
    ay = attacker.GetPosition() >> 8;
  }
  if (attacker.GetCountry() == target.GetCountry()) return 0;
  if (distance == 0) distance = HexDistance(ax, ay, bx, by);
  const int category = target.Weapon::GetCategory();
  const int set = attacker.GetArmamentSet();
  for (int slot = 0; slot < 4; ++slot) {
    if (attacker.GetAmmo(slot) == 0) continue;
    if (attacker.GetArmRange(set, slot) < distance) continue;
    if (attacker.GetAttackVs(category, set, slot) != 0) return 1;
  }
  return 0;
}
