// The palette file: the input as "palette.mbm" read into the game colour table. A refused file
// leaves the table as it was; an accepted one is a 256-colour BMP whose colour table the game
// colours now are. No block or file changes.
#include <cstring>

#include "fuzz/fuzz_env.h"
#include "media/game_palette.h"

namespace {
constexpr const char* kTarget = "palette";
constexpr size_t kTableAt = 14 + 40;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  static gdi::RgbQuad original[256];
  static bool saved = false;
  if (!saved) std::memcpy(original, GetGameColorTable(), sizeof original);
  saved = true;
  std::memcpy(GetGameColorTable(), original, sizeof original);

  const std::string path = fuzz::PutInput("palette.mbm", data, size);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  const int read = LoadGameColorTable(fuzz::HostWindow(), path.c_str());
  if (read == 0) {
    fuzz::Check(std::memcmp(GetGameColorTable(), original, sizeof original) == 0, kTarget,
                "a refused file changed the game colours");
  } else {
    fuzz::Check(size >= kTableAt + sizeof original, kTarget,
                "a file too short for its colours was accepted");
    fuzz::Check(std::memcmp(GetGameColorTable(), data + kTableAt, sizeof original) == 0, kTarget,
                "the game colours are not the file's colour table");
  }
  gdi::RgbQuad table[256];
  fuzz::Check(ReadBmpColorTable(path.c_str(), table) == read, kTarget,
              "the colour-table reader and the palette loader disagree");
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "reading the palette");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
