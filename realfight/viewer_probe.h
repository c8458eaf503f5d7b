// What the tests read of realfight/viewer that the game itself never asks for.
#pragma once

#include "realfight/viewer.h"

BattleSide* GetFirstActingSide();
