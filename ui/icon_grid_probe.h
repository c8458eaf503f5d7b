// What the tests read of ui/icon_grid that the game itself never asks for.
#pragma once

#include "ui/icon_grid.h"

// The icon hovered last, -1 when none.
int GetHoveredIcon();
