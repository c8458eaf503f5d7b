// What the tests read of campaign/hq/strengthen_frame that the game itself never asks for.
#pragma once

#include "campaign/hq/strengthen_frame.h"

// The tab the open tab asked for when it ended (0 to 3, STRENGTHEN_END, or -1 for none).
int GetRequestedStrengthenTab();
