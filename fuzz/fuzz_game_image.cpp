// The game image (maps and saved games) and its partial readers: the whole read, the stage
// overview, the operation map, the preview and the text slots, each on the same input from the
// same game. A refused file changes no block; an accepted one changes only the blocks its
// reader takes, the image takes the file's bytes (the partial readers: only its header), and no
// read writes a file.
#include <cstring>

#include "core/chosen_file.h"
#include "fuzz/fuzz_env.h"
#include "model/game_image.h"

namespace {

constexpr const char* kTarget = "game_image";
using L = GameImageLayout;

constexpr uint32_t Bits(std::initializer_list<GameBlockId> ids) {
  uint32_t bits = 0;
  for (GameBlockId id : ids) bits |= fuzz::BlockBit(id);
  return bits;
}

// What the whole read and the preview restore from the carry-over block besides the blocks.
constexpr uint32_t kCarriedBack = Bits({BLOCK_CAMPAIGN_PROGRESS, BLOCK_CORPS});
constexpr uint32_t kWhole = Bits({BLOCK_GAME_IMAGE, BLOCK_CAMPAIGN_CARRY_OVER, BLOCK_SCENARIO,
                                  BLOCK_BUILDING, BLOCK_COUNTRY, BLOCK_MAP_HEX, BLOCK_TROOP,
                                  BLOCK_TURN_STATS, BLOCK_MODIFIED_WEAPON, BLOCK_CAMPAIGN_EVENT}) |
                            kCarriedBack;
constexpr uint32_t kOverview =
    Bits({BLOCK_GAME_IMAGE, BLOCK_SCENARIO, BLOCK_BUILDING, BLOCK_COUNTRY});
constexpr uint32_t kOperation =
    kOverview | Bits({BLOCK_MAP_HEX, BLOCK_TROOP, BLOCK_MODIFIED_WEAPON});
constexpr uint32_t kPreview = kOperation | Bits({BLOCK_CAMPAIGN_CARRY_OVER}) | kCarriedBack;

// A partial read takes the header into the image and leaves the rest of the image alone.
void CheckImageHeader(const fuzz::BlockSnapshot& before, const uint8_t* data, const char* reader) {
  const uint8_t* image = GetGameImageBlock();
  fuzz::Check(std::memcmp(image, data, L::kHeaderSize) == 0, kTarget,
              std::string(reader) + ": the image header is not the file's");
  fuzz::Check(
      std::memcmp(image + L::kHeaderSize, before.Block(BLOCK_GAME_IMAGE).data() + L::kHeaderSize,
                  L::kSize - L::kHeaderSize) == 0,
      kTarget, std::string(reader) + ": changed the image past its header");
}

void CheckRead(int read, const fuzz::BlockSnapshot& before, uint32_t allowed, size_t size,
               const char* reader) {
  if (read == 0) {
    fuzz::CheckOnlyBlocks(kTarget, before, 0, reader);
    return;
  }
  fuzz::CheckOnlyBlocks(kTarget, before, allowed, reader);
  fuzz::Check(size == L::kSize, kTarget,
              std::string(reader) + ": accepted a file of the wrong size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("Samap/map101.map", data, size);
  const auto files = fuzz::FolderSnapshot();
  SetChosenFile(path.c_str());
  {
    fuzz::BlockSnapshot before;
    int read = ReadGameImageFile(path.c_str());
    CheckRead(read, before, kWhole, size, "the whole read");
    if (read)
      fuzz::Check(std::memcmp(GetGameImageBlock(), data, L::kSize) == 0, kTarget,
                  "the whole read: the image is not the file's bytes");
  }
  struct Partial {
    const char* name;
    int (*read)();
    uint32_t allowed;
  };
  const Partial partials[] = {
      {"the overview", [] { return ReadMapOverview(); }, kOverview},
      {"the operation map", [] { return ReadOperationMap(); }, kOperation},
      {"the preview", [] { return ReadMapPreview(); }, kPreview},
  };
  for (const Partial& p : partials) {
    fuzz::Begin();
    fuzz::BlockSnapshot before;
    int read = p.read();
    CheckRead(read, before, p.allowed, size, p.name);
    if (read) CheckImageHeader(before, data, p.name);
  }
  for (int slot = 0; slot < L::kTextSlotCount; ++slot) {
    fuzz::Begin();
    fuzz::BlockSnapshot before;
    char text[L::kTextSlotSize];
    std::memset(text, 0x5A, sizeof text);
    int read = ReadFileTextSlot(slot, text);
    CheckRead(read, before, fuzz::BlockBit(BLOCK_GAME_IMAGE), size, "a text slot");
    if (read) {
      CheckImageHeader(before, data, "a text slot");
      fuzz::Check(
          std::memcmp(text, data + L::kTextSlots + L::kTextSlotSize * slot, sizeof text) == 0,
          kTarget, "a text slot is not the file's bytes");
    }
  }
  ClearChosenFile();
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
