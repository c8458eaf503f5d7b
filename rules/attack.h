// An attack carried out: the weapon choice by the player or the computer, the presentation, and
// then everything it changes: ammunition, losses, destroyed troops, experience, the corps, map
// and turn records, area hits, the scenario's attack trigger or the commanders' remarks.
#pragma once

#include <cstdint>

// The targets are one entry for ORDER_ATTACK and ORDER_FIRE, the six multi-attack entries for
// ORDER_MULTI_ATTACK (hexes x low byte, y high byte). 0 when the player cancelled the weapon
// choice (nothing changed), else 1.
int ExecuteAttack(uint16_t attacker_hex, uint16_t attacker, const uint16_t* target_hexes,
                  const uint16_t* target_troops, int kind);
// Shows the one-time re-action notice after a wipe-out the player saw.
void AnnounceReaction(int corps);

// Situations of the commanders' remarks after a battle.
constexpr int TALK_BATTLE_WON = 250;
constexpr int TALK_BATTLE_LOST = 251;
