// What the tests read of info/production_panel that the game itself never asks for.
#pragma once

#include "info/production_panel.h"

int GetProductionCount();
