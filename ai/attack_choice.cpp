#include "ai/attack_choice.h"

#include "core/stand_in_log.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"

// Stand-in until the computer player lands: the best weapon against the attack's first target.
uint8_t GetComputerAttackChoice(uint16_t* place) {
  RecordStandInCall("GetComputerAttackChoice");
  if (CurrentCombat == nullptr) return 0xFF;
  if (place != nullptr) *place = CurrentCombat->DefenderHex(0);
  return ChooseBestWeapon(CurrentCombat->GetAttacker(), CurrentCombat->AttackerHex(),
                          CurrentCombat->GetDefender(0), CurrentCombat->DefenderHex(0));
}
