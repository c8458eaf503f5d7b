/*
 * Turns terrain classes and building indexes into display names, trying the building first and
 * falling back to the terrain table.
 */
#include "info/terrain_names.h"

#include <cstring>

#include "model/building.h"
#include "ui/whole_characters.h"

namespace {

const char* const kTerrainNameTable[kTerrainClassCount] = {
    "進入禁止", "平地", "荒れ地", "砂漠",   "雪原", "氷原",      "市街地", "道路", "丘",
    "林",       "森",   "山岳",   "河川",   "浅瀬", "海",        "氷海",   "雪林", "雪森",
    "雪山",     "雪丘", "橋",     "司令部", "都市", "ﾚｰﾀﾞｰ基地", "空港",   "港"};

}  // namespace

const char* TerrainClassName(int terrain_class) {
  return terrain_class >= 0 && terrain_class < kTerrainClassCount ? kTerrainNameTable[terrain_class]
                                                                  : kTerrainNameTable[0];
}

std::string TerrainOrBuildingName(int terrain_class, int building) {
  // Only the low byte counts, so -1 becomes 255 and means no building.
  const int index = building & 0xFF;
  Building b;
  if (index != 255 && b.Attach(index) && b.GetRecord() != nullptr) {
    // The record's name: up to 24 bytes, not always terminated.
    char raw[BuildingRecord::kNameLen + 1] = {};
    // The zeroed extra byte ends a name that fills all 24 bytes; CopyWholeCharacters then makes
    // the copy that is returned.
    std::memcpy(raw, b.GetRecord() + BuildingRecord::kName, BuildingRecord::kNameLen);
    char name[BuildingRecord::kNameLen + 1];
    CopyWholeCharacters(name, sizeof name, raw);
    return name;
  }
  return TerrainClassName(terrain_class & 0xFF);
}
