// The on-map combat animation: after combat resolution has filled the combat record of an
// attack, the battle plays on the map itself (the weapons' effects on the hexes of the attacker
// and the defenders, damage and explosion frames, the removal of wiped-out troops, the battle
// sounds of both sides), the map view redrawn after every frame, one frame per 20 ms tick.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class CombatRecord;
struct BattleSide;

// Mode 0: wipe-out phase only; 1: hit phase and wipe-out phase; 2: hit phase only. The hit phase
// plays only while the BattleEf option is on. The order state becomes ORDER_COMBAT and stays so.
void PlayMapCombatAnimation(win::Hwnd view, CombatRecord* record, int mode);
// The effect animation id (0 to 24) of the troop firing that arm slot of its current set.
int SelectCombatEffect(uint16_t troop, int slot);
// Fills the two battle sides (the attacker and the first defender) and loads their battle sounds.
void PrepareRealFight(win::Hwnd window, CombatRecord* record);
