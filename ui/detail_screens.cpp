/*
 * Holds the table of functions that open detail pages. It starts with defaults that answer 0, so
 * callers can call through it without a null check.
 */
#include "ui/detail_screens.h"

#include "core/state_resets.h"

namespace {

int NoDetailForCountry(win::Hwnd, int, int) { return 0; }
int NoDetail(win::Hwnd, int) { return 0; }

constexpr DetailScreens kDefaults = {.ShowCommanderDetailForCountry = NoDetailForCountry,
                                     .ShowCommanderDetail = NoDetail};
DetailScreens g_screens = kDefaults;

template <typename F>
F Or(F given, F fallback) {
  return given ? given : fallback;
}

}  // namespace

const DetailScreens& GetDetailScreens() { return g_screens; }

void SetDetailScreens(const DetailScreens& s) {
  // Entries are replaced one by one; a null one returns to its default, not to the previously set
  // function.
  g_screens.ShowCommanderDetailForCountry =
      Or(s.ShowCommanderDetailForCountry, kDefaults.ShowCommanderDetailForCountry);
  g_screens.ShowCommanderDetail = Or(s.ShowCommanderDetail, kDefaults.ShowCommanderDetail);
}

namespace {
const StateReset kUiDetailScreensReset(ResetStage::kAreas, [] { g_screens = kDefaults; });
}  // namespace
