// What the tests read of ui/wipe_transitions that the game itself never asks for.
#pragma once

#include "ui/wipe_transitions.h"

// The strides the next StartWipeGrid keeps.
int GetWipeStrideX();
int GetWipeStrideY();
