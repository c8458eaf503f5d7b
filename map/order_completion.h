// The two ends of an order. CompleteOrder makes it final: the building on the target hex is
// captured when the troop can, the move's trail and sight become permanent, the troop pays its
// fuel and gets its done flag (or keeps acting), carried troops follow their carrier, the map and
// the windows are brought up to date and the order record is emptied. CancelTroopOrder undoes
// what is not final: it deselects a troop that was only selected, or takes a troop that has
// moved, or is moving, back to its start place and leaves it selected there.
#pragma once

#include <cstdint>

void CompleteOrder();
// 1 when something was undone.
int CancelTroopOrder();
// Turns the move trail and the sight of the move into the troop's trail and its country's
// sight on every hex and clears every order mark; nothing for troop 0xFFFF.
void CommitMoveTrails(uint16_t troop);
