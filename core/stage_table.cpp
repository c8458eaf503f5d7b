#include "core/stage_table.h"

#include <cstdio>

namespace {
constexpr uint16_t kStageCodes[kStageCount] = {0,   101, 102, 103, 104, 105, 106, 201, 202, 203,
                                               204, 205, 206, 301, 302, 303, 304, 305, 306, 401,
                                               402, 403, 404, 405, 406, 501, 502, 503};
// No reset (scratch): the name handed out, written by every call before it is read.
char g_map_name[16];
}  // namespace

int StageIndexOfCode(uint16_t code) {
  for (int i = 0; i < kStageCount; ++i) {
    if (kStageCodes[i] == code) return i;
  }
  return 0xFFFF;
}

const char* StageMapName(int index) {
  if (index < 0 || index >= kStageCount) return nullptr;
  std::snprintf(g_map_name, sizeof g_map_name, "map%03d.map", kStageCodes[index]);
  return g_map_name;
}
