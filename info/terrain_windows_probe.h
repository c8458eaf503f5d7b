// What the tests read of info/terrain_windows that the game itself never asks for.
#pragma once

#include "info/terrain_windows.h"

namespace terrain_windows {
// The blink phase the next step draws (0, 1 or 2).
int GetLandFormBlinkPhase();
}  // namespace terrain_windows
