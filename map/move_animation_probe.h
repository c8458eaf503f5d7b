// What the tests read of map/move_animation that the game itself never asks for.
#pragma once

#include "map/move_animation.h"

// The move in progress (read only).
const MoveState& GetMoveState();
