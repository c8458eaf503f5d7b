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

// The right click of the map: cancels a pending skill, a multi-attack or the order in progress.
int CancelOrder();
