// The battle weapon-selection dialog: the player picks the attacker's weapon slot and how the
// battle is shown.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class CombatRecord;

// Presentation buttons of the dialog result's low 16 bits.
constexpr int BATTLE_SHOW_VIEWER = 0;
constexpr int BATTLE_SHOW_MAP = 1;
constexpr int BATTLE_SHOW_QUICK = 2;
constexpr int BATTLE_SHOW_CANCEL = 3;

// The weapon slot in the high 16 bits, the presentation button in the low 16 bits.
uint32_t ShowBattleWeaponDialog(win::Hwnd owner, CombatRecord* record);

// Stand-in only: the answer the dialog gives next (kept until cleared); without one it answers
// the attacker's best weapon with the presentation of the Enemy option.
void SetBattleWeaponDialogAnswer(uint32_t answer);
void ClearBattleWeaponDialogAnswer();
