// The stage table of the campaign: the 28 stage codes in their order and the map file of each.
#pragma once

#include <cstdint>

constexpr int kStageCount = 28;
// The index 0 to 27 of the stage code, 0xFFFF when the table has no such code.
int StageIndexOfCode(uint16_t code);
// "map%03d.map" with the code of the stage (one static buffer; null for an index outside 0..27).
const char* StageMapName(int index);
