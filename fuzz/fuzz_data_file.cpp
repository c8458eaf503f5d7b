// The tagged data files of the base data set (commanders, technologies, campaign events, weapon
// types, special skills, situation talk): the input is read as each kind in turn. A refused file
// changes no block; an accepted one is exactly a header and the block, and only that block
// takes its bytes. No read writes a file.
#include <cstring>

#include "fuzz/fuzz_env.h"
#include "model/data_file.h"

namespace {

constexpr const char* kTarget = "data_file";
constexpr int kKinds[] = {DATA_KIND_FORCES,  DATA_KIND_TECHNOLOGIES, DATA_KIND_CAMPAIGN_EVENTS,
                          DATA_KIND_WEAPONS, DATA_KIND_SKILLS,       DATA_KIND_SITUATION_TALK};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("forces.frc", data, size);
  const auto files = fuzz::FolderSnapshot();
  for (int kind : kKinds) {
    const auto block = static_cast<GameBlockId>(DataFileBlockOfKind(kind));
    fuzz::BlockSnapshot before;
    const int read = ReadDataFile(kind, path.c_str());
    if (read == 0) {
      fuzz::CheckOnlyBlocks(kTarget, before, 0, "a refused file");
      continue;
    }
    fuzz::CheckOnlyBlocks(kTarget, before, fuzz::BlockBit(block), "an accepted file");
    fuzz::Check(size == kDataFileHeaderSize + GetGameBlockSize(block), kTarget,
                "a file of the wrong size was accepted");
    fuzz::Check(std::memcmp(GetGameBlock(block), data + kDataFileHeaderSize,
                            size - kDataFileHeaderSize) == 0,
                kTarget, "the block is not the file's bytes");
  }
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
