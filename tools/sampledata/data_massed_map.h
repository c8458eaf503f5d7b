// The sample set's massed map ("map900.map"): the terrain and buildings of a third-chapter map
// with both armies at full strength, more than 200 troops a side, for watching the computer
// play at scale (the soak plays it as it plays the stages). No stage of the campaign leads to it.
#pragma once

#include <string>

bool WriteMassedMap(const std::string& program_folder);

namespace massed_map {
constexpr const char* kFileName = "map900.map";
constexpr int kCode = 900;         // the map's pictures are Data7/map900.bml and .bms
constexpr int kStageIndex = 13;    // whose terrain and buildings it takes (stage code 301)
constexpr int kTroopsASide = 216;  // country 1's and country 2's, all on the map
constexpr int kTurnLimit = 6;
}  // namespace massed_map
