// What the tests read of info/troop_details that the game itself never asks for.
#pragma once

#include "info/troop_details.h"

int GetTroopDetailMode();
