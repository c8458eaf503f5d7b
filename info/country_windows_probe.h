// What the tests read of info/country_windows that the game itself never asks for.
#pragma once

#include "info/country_windows.h"

namespace country_windows {
int IsStrategyInfoPlaced();
}  // namespace country_windows
