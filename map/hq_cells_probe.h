// What the tests read of map/hq_cells that the game itself never asks for.
#pragma once

#include "map/hq_cells.h"

int GetHqTroopBlinkPhase();
int GetHqBuildingBlinkPhase();
