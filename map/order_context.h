// The one record of the troop being ordered on the map, shared by the player and the computer.
#pragma once

enum OrderState : int {
  ORDER_IDLE = 0,
  ORDER_SELECTED = 1,
  ORDER_TARGETED = 2,
  ORDER_MOVING = 3,
  ORDER_COMBAT = 4,
  ORDER_ENEMY_RANGE = 5,
};

// The order state of the context.
int GetOrderState();
// Sets the order state (the order executor's own work; tests of the screens that read it).
void SetOrderState(int state);
