// The one record of the troop being ordered on the map, shared by the player and the computer.
#pragma once

#include <cstdint>

enum OrderState : int {
  ORDER_IDLE = 0,
  ORDER_SELECTED = 1,
  ORDER_TARGETED = 2,
  ORDER_MOVING = 3,
  ORDER_COMBAT = 4,
  ORDER_ENEMY_RANGE = 5,
};

// Places are x, y bytes; 255 none.
struct OrderPlace {
  uint8_t x = 255, y = 255;
};

struct OrderContext {
  uint32_t troop = 0xFFFF;  // the selected troop; 0xFFFF none
  uint8_t troopCountry = 6;
  OrderPlace startPlace;
  OrderPlace currentPlace;
  OrderPlace targetPlace;
  int32_t orderState = ORDER_IDLE;
  int32_t orderCode = 0;
  uint32_t targetTroop = 0xFFFF;
  uint8_t targetCountry = 6;
  OrderPlace attackPlace;
};

// The record itself (the order executor and the map read and write it).
OrderContext* GetOrderContext();
// Empties the record: no troop, no places, ORDER_IDLE.
void ResetOrderContext();
// The order state of the context.
int GetOrderState();

// The right click of the map: cancels a pending skill, a multi-attack or the order in progress.
int CancelOrder();
// Shows the movement range of the enemy troop on the hex while the left button is held; 1 when
// shown.
int ShowEnemyRange(uint16_t place);
// Ends that display.
void EndEnemyRange();
// Sets the order state (the order executor's own work; tests of the screens that read it).
void SetOrderState(int state);
