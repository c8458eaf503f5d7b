// What the tests read of campaign/hq/modification_effects that the game itself never asks for.
#pragma once

#include "campaign/hq/modification_effects.h"

// The lines of the current list, in order.
const std::vector<ModificationEffectLine>& GetModificationEffectLines();
