// What the tests read of rules/movement that the game itself never asks for.
#pragma once

#include "rules/movement.h"

// The first stage of a range alone: the current request's grid holds the step cost of the
// request's troop on every cell (255 where it cannot enter, the start too), nothing marked or
// reached, the start at cost 0.
void SetStepCosts();
