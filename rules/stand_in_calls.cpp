/*
 * Keeps a running list of calls, each a name with four numbers, until ClearStandInCalls empties
 * it; a combat record is first reduced to both strengths and the attacker's ammunition.
 */
#include "rules/stand_in_calls.h"

#include "model/troop.h"
#include "rules/combat_record.h"

namespace {
std::vector<StandInCall> g_calls;
}

void RecordStandInCall(const char* name, int a, int b, int c, int d) {
  g_calls.push_back(StandInCall{name, {a, b, c, d}});
}
const std::vector<StandInCall>& GetStandInCalls() { return g_calls; }
void ClearStandInCalls() { g_calls.clear(); }

void RecordCombatStandInCall(const char* name, int mode, const CombatRecord* record) {
  // Stays -1 where nothing can be read: a null record logs the mode followed by three times -1.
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
