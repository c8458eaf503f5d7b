// What the tests read of map/order_context that the game itself never asks for.
#pragma once

#include "map/order_context.h"

// Sets the order state (the order executor's own work; tests of the screens that read it).
void SetOrderState(int state);
