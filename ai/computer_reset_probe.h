// What the tests read of ai/computer_reset that the game itself never asks for.
#pragma once

#include "ai/computer_reset.h"

void SetThinkingStep(int step);
