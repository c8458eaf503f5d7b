// What the tests read of realfight/battle_scene that the game itself never asks for.
#pragma once

#include "realfight/battle_scene.h"

// The sides of the battle being shown (for tests and the on-map animation).
BattleSide* GetSceneSideA();
BattleSide* GetSceneSideB();
int GetSceneOpenMode();
