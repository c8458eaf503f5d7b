// What the tests read of ai/planners that the game itself never asks for.
#pragma once

#include "ai/planners.h"

const uint8_t* GetReturnDistanceMap();
