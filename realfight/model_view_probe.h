// What the tests read of realfight/model_view that the game itself never asks for.
#pragma once

#include "realfight/model_view.h"

int GetShownModelNumber();

// Whether StartModelSpin was called since the view opened.
bool IsModelSpinning();
