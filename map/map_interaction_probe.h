// What the tests read of map/map_interaction that the game itself never asks for.
#pragma once

#include "map/map_interaction.h"

// The troop the tooltip shows (0xFFFF none).
uint16_t GetTipTroop();
