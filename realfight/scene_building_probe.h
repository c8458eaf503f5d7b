// What the tests read of realfight/scene_building that the game itself never asks for.
#pragma once

#include "realfight/scene_building.h"

KeyFrame* GetObjectKeys(int object);

// The first explosion of the half: its frame and its place.
int GetFirstExplosionFrame();
const int32_t* GetExplosionCentre();
