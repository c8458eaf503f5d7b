/*
 * Maps a settings dialog position to an option byte through one table that the getter and the
 * setter share, so a position can be written exactly when it can be read.
 */
#include "campaign/system/settings_positions.h"

#include "core/options.h"

namespace {

// The option byte of each position; -1 for none.
constexpr int kOptionOfPosition[kSettingPositions] = {0,  1,  2,  3,  4,  5,  6,  28, 7,
                                                      8,  9,  10, 11, 13, 14, 29, 12, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, 25, 26};

// The range test comes first, so -1 or 27 gives -1 without touching the table.
int OptionOf(int n) { return n >= 0 && n < kSettingPositions ? kOptionOfPosition[n] : -1; }

}  // namespace

uint16_t GetSettingByPosition(int n) {
  const int option = OptionOf(n);
  if (option < 0) return kNoSetting;
  return static_cast<uint16_t>(Options().GetByte(option));
}

int SetSettingByPosition(int n, int value) {
  const int option = OptionOf(n);
  if (option < 0) return 0;
  Options().SetByte(option, value & 0xFF);
  return 1;
}
