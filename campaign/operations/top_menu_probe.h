// What the tests read of campaign/operations/top_menu that the game itself never asks for.
#pragma once

#include "campaign/operations/top_menu.h"

int GetTopMenuIntroFlag();
