#include "rules/combat_stand_in_log.h"

#include "model/troop.h"
#include "rules/combat_record.h"

void RecordCombatStandInCall(const char* name, int mode, const CombatRecord* record) {
  // A figure stays -1 when its troop cannot be attached.
  int attacker = -1, defender = -1, ammo = -1;
  if (record != nullptr) {
    Troop t;
    if (t.Attach(record->GetAttacker())) {
      attacker = t.GetStrength();
      if (record->GetAttackerSlot() != COMBAT_SLOT_NONE) ammo = t.GetAmmo(record->GetAttackerSlot());
    }
    if (t.Attach(record->GetDefender(0))) defender = t.GetStrength();
  }
  RecordStandInCall(name, mode, attacker, defender, ammo);
}
