// The income a country collects at the start of its turn.
#pragma once

#include <cstdint>

// The game image's income per city times the country's count of headquarters and cities.
int32_t ComputeTurnIncome(int country);
