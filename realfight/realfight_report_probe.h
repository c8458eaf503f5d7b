// What the tests read of realfight/realfight_report that the game itself never asks for.
#pragma once

#include "realfight/realfight_report.h"

int GetErrorMode();
