// Commander special skills: a corps commander learns skills with the levels of his corps; a skill
// that is not permanent is ordered during an operation for one troop of the corps or for all of
// them. Each skill of a corps is used once per operation, and a corps orders at most one skill
// per turn. The computer player uses skills at random.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

void SetSelectedSkill(int skill);
int GetSelectedSkill();
void SetSkillCorps(int corps);
int GetSkillCorps();
// The troop picked for a weapon exchange or a one-troop special skill; 0xFFFF none. The map's
// menus pick it for the exchange, the skills for their target.
void SetWeaponExchangeTroop(unsigned troop);
unsigned GetWeaponExchangeTroop();
// No skill chosen and no corps, as at start (tests between cases).
void ResetSkillSelection();

int CanReceiveSkill(int country, int corps, uint16_t troop, int skill);
int AnyTroopCanReceiveSkill(int country, int corps, int skill);
int HasSkillCandidate(int country, int corps, int skill);
uint16_t PickSkillCandidate(int country, int corps, int skill);
// 1 when the corps may order the skill now; a refusal is shown only when `show` is set.
int CheckSpecialSkillUse(win::Hwnd owner, int corps, int skill, int show);
// The corps' orderable skills into the list (at least 12 bytes, the first 12 set to 255 first).
int ListUsableSkills(win::Hwnd owner, int corps, uint8_t* list);
void MarkSkillTargets(int flag);
int ConfirmSpecialSkill();
int ConfirmSpecialAbility();
int TrySpecialAbility(uint16_t place, uint16_t troop);
void ExecuteSpecialSkill(int scope);
void GrantSkillToTroop(uint16_t troop);
void UnmarkSkillTroop(uint16_t troop);
int AiUseSpecialSkill(win::Hwnd owner, int country);
void ClearAllSkillSlots();
void ClearCountrySkillSlot(int country);
