// What the tests read of info/formation_window that the game itself never asks for.
#pragma once

#include "info/formation_window.h"

namespace formation_window {
int GetShownTroop();
int GetCallerMode();
}  // namespace formation_window
