// The battle viewer's text tables: the input as each of "index.xxt", "anime.xxt", "explo.xxt"
// and "rfsound.xxt", searched for the first few record numbers. A record not found is cleared;
// a sound name found fits its path; no block or file changes.
#include <cstring>

#include "core/settings.h"
#include "fuzz/fuzz_env.h"
#include "realfight/battle_tables.h"

namespace {
constexpr const char* kTarget = "battle_tables";
constexpr int kRecords = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  std::string index;
  for (const char* name : {"index.xxt", "anime.xxt", "explo.xxt", "rfsound.xxt"}) {
    std::string path = fuzz::PutInput(std::string("Data3/") + name, data, size);
    if (index.empty()) index = path;
  }
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  for (int n = 0; n < kRecords; ++n) {
    ModelIndexRecord model;
    if (!ReadIndexRecord(n, index.c_str(), &model))
      fuzz::Check(model.number == 0 && model.spacing == 0 && model.sound == 0, kTarget, "a missing record kept values");
    for (const char* table : {"anime.xxt", "explo.xxt"}) {
      AnimeRecord anime;
      if (!ReadAnimeRecord(n, &anime, table))
        fuzz::Check(anime.number == 0 && anime.cells == 0 && anime.sound == 0, kTarget, "a missing record kept values");
    }
    char name[260];
    std::memset(name, 'x', sizeof name);
    const int found = GetSoundFName(n, name);
    const void* end = std::memchr(name, 0, sizeof name);
    fuzz::Check(end != nullptr, kTarget, "a sound name does not fit its path");
    fuzz::Check(found == (name[0] != 0), kTarget, "a sound name's answer and text disagree");
  }
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "reading the battle tables");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
