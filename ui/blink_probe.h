// What the tests read of ui/blink that the game itself never asks for.
#pragma once

#include "ui/blink.h"

// The phase the next tick shows (0 at start; starting or stopping a blink keeps it).
int GetBlinkPhase();
