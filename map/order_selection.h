// What the rules and the frame ask of the order executor and the map interaction about the
// troop being ordered.
#pragma once

#include <cstdint>

#include "rules/combat_resolution.h"

// The selected troop, 0xFFFF when none.
uint16_t GetSelectedTroop();
// 1 when the selected troop's current place differs from its start place.
int HasSelectedTroopMoved();
// Both, as the rules' choice of an arm takes them.
OrderedTroop GetOrderedTroop();

// Forgets the next-troop search, the tooltip troop, the player's remembered view position and
// the automatic-deployment and clear-report flags (an operation's windows open).
void ResetMapSelection();
// Selects the next troop that can act (the frame's "next troop" command); nothing when none.
void SelectNextIdleTroop();
