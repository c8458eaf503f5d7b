/*
 * Turns a country number into a one-bit sight mask: country 3, played by a human, gives 1 << 2 =
 * 4.
 */
#include "rules/display_sight.h"

#include "core/debug_flags.h"
#include "model/country.h"

namespace {
constexpr int kHumanControl = 2;
}  // namespace

uint8_t GetDisplaySightMask(int country) {
  const bool watch = DebugFlags::GetWatchAi() != 0;
  if (country < 1 || country > 5) return watch ? 0 : 1;
  Country c;
  c.Attach(country);
  if (watch || c.GetControl() == kHumanControl) return static_cast<uint8_t>(1u << (country - 1));
  return 1;
}
