#include "model/troop.h"
#include "model/weapon.h"
#include "realfight/battle_side.h"

// Stand-in until the battle viewer lands: the fields the battle sounds read (the model, the
// fired slot's arm type, the category as altitude); placement, machines and route are the
// viewer's own.
int FillBattleSideFromTroop(uint16_t troop, BattleSide* side) {
  Troop t;
  if (side == nullptr || troop == TROOP_NONE || !t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return 0;
  const uint16_t weapon = t.GetWeaponId();
  Weapon w;
  const bool known = w.Attach(weapon) != 0;
  side->model = weapon >= 500 && known ? w.GetModifiedBase() : weapon;
  const int slot = side->weapon_slot;
  side->weapon_slot = slot == 0xFF || slot < 0 || slot > 3 ? -1 : t.GetArmType(t.GetArmamentSet(), slot);
  side->altitude = known ? w.GetCategory() : 0;
  return 1;
}
