// What the tests read of ai/computer_player that the game itself never asks for.
#pragma once

#include "ai/computer_player.h"

ComputerProgress GetComputerProgress();
