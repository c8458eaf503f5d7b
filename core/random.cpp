#include "core/random.h"

#include <algorithm>

#include "core/state_resets.h"
#include "platform/os/clock.h"

namespace {
uint32_t g_seed = 1;
}

void SeedRandom(uint32_t seed) { g_seed = seed; }

int NextRandom() {
  g_seed = g_seed * 214013u + 2531011u;
  return static_cast<int>((g_seed >> 16) & 0x7FFF);
}

void SeedRandomFromClock() { SeedRandom(static_cast<uint32_t>(os::TimeInSeconds())); }

int RandomInRange(int a, int b) {
  // The generator draws 0..32767 only: arguments outside that range are clamped to it, so the
  // draw below always ends (a range that lies wholly outside collapses to its nearest end).
  int lo = std::clamp(std::min(a, b), 0, 32767);
  int hi = std::clamp(std::max(a, b), 0, 32767);
  // The mask: one less than the smallest power of two greater than hi.
  uint32_t h = static_cast<uint32_t>(hi) & 0x7FFFF;
  uint32_t mask = 0xFFFF;
  for (uint32_t p = 1, i = 0; i < 16; ++i, p <<= 1) {
    if (p > h) {
      mask = p - 1;
      break;
    }
  }
  if (mask == 0) return 0;
  for (;;) {
    int v = NextRandom() & static_cast<int>(mask);
    if (v >= lo && v <= hi) return v;
  }
}

namespace {
const StateReset kCoreRandomReset(ResetStage::kCore, [] { SeedRandom(1); });
}  // namespace
