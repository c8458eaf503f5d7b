// What the tests read of campaign/commanders/commander_detail that the game itself never asks for.
#pragma once

#include "campaign/commanders/commander_detail.h"

// True while a commander detail is open.
bool IsCommanderDetailOpen();
