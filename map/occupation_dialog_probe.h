// What the tests read of map/occupation_dialog that the game itself never asks for.
#pragma once

#include "map/occupation_dialog.h"

// The program's animation tick counter (it starts at 9 and only increases).
int GetOccupationTick();
