// The order code of the order context, as the rules set it.
#pragma once

#include <cstdint>

// The map has ended (set by the victory rules; the order executor stops on it).
constexpr int ORDER_MAP_ENDED = 14;

void SetOrderCode(int code);
int GetOrderCode();

// The troop picked for a weapon exchange or a one-troop special skill; 0xFFFF none.
void SetWeaponExchangeTroop(unsigned troop);
unsigned GetWeaponExchangeTroop();
// Order code 0 and no exchange troop, as at start (tests between cases).
void ResetOrderCode();

// The selection stage of the order executor for a click on the place with the troop there; 1
// when a troop was selected.
int SelectTroopForOrder(uint16_t place, uint16_t troop);
