// What the tests read of map/order_code that the game itself never asks for.
#pragma once

#include "map/order_code.h"

int GetOrderCode();
