// What the tests read of realfight/engine3d that the game itself never asks for.
#pragma once

#include "realfight/engine3d.h"

int BucketPolygonCount();
