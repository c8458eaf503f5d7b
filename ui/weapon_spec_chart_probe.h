// What the tests read of ui/weapon_spec_chart that the game itself never asks for.
#pragma once

#include "ui/weapon_spec_chart.h"

// The set and slot tables as the last computation left them.
const int* GetBestArmSets();
const int* GetBestArmSlots();
