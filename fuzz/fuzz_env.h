// What every fuzz target shares: a headless game in a temporary program folder of its own (the
// data folders marked, the blocks held, settings loaded, silent audio, every box answered at
// once), the input written where the reader looks for it, and the contract checks: snapshots of
// the game-data blocks and of the files on disk, compared before and after a read. A broken
// contract ends the process with abort() so that the engine keeps the input as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/game_blocks.h"
#include "platform/win/win_types.h"

namespace fuzz {

// Sets the surroundings up on the first call; later calls put the game blocks back as they were
// after the set-up and clear the box log, so that every input starts from the same game.
void Begin();

// Writes the input to `name` (relative, '/' separated) below the program folder; the host path.
std::string PutInput(const std::string& name, const uint8_t* data, size_t size);

// A visible pop-up window of the desktop, made on the first call (the owner readers ask for).
win::Hwnd HostWindow();

// Message boxes shown since Begin.
size_t BoxCount();

// Ends the run: the target, what went wrong, abort().
[[noreturn]] void Fail(const char* target, const std::string& what);
inline void Check(bool ok, const char* target, const std::string& what) {
  if (!ok) Fail(target, what);
}

// A copy of every game-data block.
class BlockSnapshot {
 public:
  BlockSnapshot();
  // Bit n set when block n differs from the snapshot now.
  uint32_t ChangedSince() const;
  const std::vector<uint8_t>& Block(GameBlockId id) const { return blocks_[id]; }

 private:
  std::vector<std::vector<uint8_t>> blocks_;
};
constexpr uint32_t BlockBit(GameBlockId id) { return 1u << id; }
// Fails unless only blocks of `allowed` changed since `before`.
void CheckOnlyBlocks(const char* target, const BlockSnapshot& before, uint32_t allowed,
                     const char* what);

// Every file below the program folder: its path and a hash of its bytes.
std::map<std::string, uint64_t> FolderSnapshot();

}  // namespace fuzz
