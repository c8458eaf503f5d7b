// What the tests read of realfight/display_layer that the game itself never asks for.
#pragma once

#include "realfight/display_layer.h"

int GetViewerSurfaceDepth();
