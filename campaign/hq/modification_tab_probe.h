// What the tests read of campaign/hq/modification_tab that the game itself never asks for.
#pragma once

#include "campaign/hq/modification_tab.h"

// 0 while a new weapon is highlighted, else 1.
int GetModificationInputFlag();
