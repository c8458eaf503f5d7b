/*
 * Gives bounds-checked access to the option bytes and keeps the music switch outside them, so the
 * switch still works while no block is held.
 */
#include "core/options.h"

#include "core/game_blocks.h"
#include "core/state_resets.h"

namespace {
// The music switch, on at start-up.
int32_t g_music_switch = 1;
}  // namespace

// The index checks below rely on this match to stay inside the block.
static_assert(kGameBlockSize[BLOCK_OPTIONS] == kOptionCount);

// The pointer is fetched once, so a handle must not outlive the blocks.
Options::Options() : record_(GetOptionsBlock()) {}

int Options::GetByte(int n) const {
  if (!record_ || n < 0 || n >= kOptionCount) return 0;
  return record_[n];
}

// Only the low byte is kept: 256 is stored as 0.
void Options::SetByte(int n, int value) {
  if (!record_ || n < 0 || n >= kOptionCount) return;
  record_[n] = static_cast<uint8_t>(value);
}

int SwitchBgm(int change, int value) {
  if (change != 0) {
    g_music_switch = value == 0 ? 0 : 1;
    Options().SetBgm(g_music_switch);
  }
  return g_music_switch;
}

void ResetMusicSwitch() { g_music_switch = 1; }

namespace {
const StateReset kCoreOptionsReset(ResetStage::kCore, ResetMusicSwitch);
}  // namespace
