#include "map/battle_weapon_dialog.h"

#include <optional>

#include "core/options.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/combat_stand_in_log.h"

namespace {
std::optional<uint32_t> g_answer;
}

void SetBattleWeaponDialogAnswer(uint32_t answer) { g_answer = answer; }
void ClearBattleWeaponDialogAnswer() { g_answer.reset(); }

// Stand-in until the dialog lands: records the call and answers without showing anything.
uint32_t ShowBattleWeaponDialog(win::Hwnd /*owner*/, CombatRecord* record) {
  RecordCombatStandInCall("ShowBattleWeaponDialog", 0, record);
  if (g_answer) return *g_answer;
  const uint32_t slot = ChooseBestWeapon(record->GetAttacker(), record->AttackerHex(),
                                         record->GetDefender(0), record->DefenderHex(0));
  return slot << 16 | static_cast<uint32_t>(Options().GetEnemy() & 0xFFFF);
}
