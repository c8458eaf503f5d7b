// What the tests read of realfight/polygon_fill that the game itself never asks for.
#pragma once

#include "realfight/polygon_fill.h"

// Bytes a texel takes in the target format: 1, 2, 4 or 4.
int TargetTexelBytes();
