// What the rules ask of the order executor: its order code (the victory rules set the end of
// the map) and the selection stage that a click reaches through the commander special skills.
#pragma once

#include <cstdint>

// The map has ended (set by the victory rules; the order executor stops on it).
constexpr int ORDER_MAP_ENDED = 14;

// The order code of the order context.
void SetOrderCode(int code);

// The selection stage of the order executor for a click on the place with the troop there: in
// ORDER_IDLE a troop of the current country that may act is selected and its range shown. 1
// when a troop was selected.
int SelectTroopForOrder(uint16_t place, uint16_t troop);
