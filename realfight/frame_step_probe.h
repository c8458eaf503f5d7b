// What the tests read of realfight/frame_step that the game itself never asks for.
#pragma once

#include "realfight/frame_step.h"

// What the last frames did, for tests: the sound slots played and the objects drawn.
int GetDrawnModelCount();
