/*
 * Answers the display name of a hex from its building's record, or one fixed word for terrain, in
 * a static buffer that the next building name overwrites.
 */
#include "info/map_services_stand_in.h"

#include <algorithm>
#include <cstring>

#include "model/building.h"
#include "platform/cp932.h"

// Stand-ins until the terrain information window lands.
namespace {
char g_name[32];
}  // namespace

const char* TerrainOrBuildingName(int /*terrain_class*/, int building) {
  Building b;
  if ((building & 0xFF) != 255 && b.Attach(building & 0xFF) && b.GetRecord() != nullptr) {
    const std::string_view raw(reinterpret_cast<const char*>(b.GetRecord() + BuildingRecord::kName),
                               BuildingRecord::kNameLen);
    // A name that fills its whole field has no terminator; find then gives npos and min keeps the
    // full length.
    const std::string_view name = raw.substr(0, std::min(raw.find('\0'), raw.size()));
    const size_t n = plat::Cp932CutLength(name, sizeof g_name - 1);
    std::memcpy(g_name, name.data(), n);
    g_name[n] = '\0';
    return g_name;
  }
  return "地形";
}

