// What the tests read of campaign/hq/tech_grid that the game itself never asks for.
#pragma once

#include "campaign/hq/tech_grid.h"

int GetTechGridHovered();
