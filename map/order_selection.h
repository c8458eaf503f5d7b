// What the rules ask of the order context about the troop being ordered.
#pragma once

#include <cstdint>

// The selected troop, 0xFFFF when none.
uint16_t GetSelectedTroop();
// 1 when the selected troop's current place differs from its start place.
int HasSelectedTroopMoved();

// Stand-in only: puts a troop into the selection with its start and current places.
void SetSelectedTroopPlaces(uint16_t troop, uint16_t start, uint16_t current);

// Forgets where the search for the next idle troop stands (an operation's windows open).
void ResetMapSelection();
// Selects the next troop that can act (the frame's "next troop" command).
void SelectNextIdleTroop();
