// What the tests read of info/troop_window that the game itself never asks for.
#pragma once

#include "info/troop_window.h"

namespace troop_window {
// The hover state: -1 none, 0 the commander's face, 1 the armament button, 2 the multi-attack
// button, 4 the unit picture, 10 the multi-attack button just clicked.
int GetHoverState();
}  // namespace troop_window
