#include "ai/troop_queries.h"

#include "model/troop.h"

namespace {

// Attaches the handle to a used row; false for an empty row or an index outside the table.
bool AttachUsed(Troop& t, uint16_t troop) {
  return t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE;
}

}  // namespace

int GetTroopCategory(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  return t.Weapon::GetCategory();
}

int IsTroopAboard(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop)) return 0;
  return (t.GetStatus() & TROOP_ABOARD) ? 1 : 0;
}

int IsTroopUndeployed(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop)) return 1;
  return (t.GetStatus() & TROOP_UNDEPLOYED) ? 1 : 0;
}

int IsTroopDone(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop)) return 1;
  return t.GetStatus() & TROOP_DONE;
}

int CanTroopCapture(uint16_t troop) {
  Troop t;
  if (!AttachUsed(t, troop) || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  return t.Weapon::CanCapture() ? 1 : 0;
}
