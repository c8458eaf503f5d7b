/*
 * Holds a table of calls that starts with handlers doing nothing. Installing a table takes three
 * entries from it, each replaced by its default when null, so that those three can be called
 * without a check.
 */
#include "ui/ui_upper_calls.h"

#include "core/state_resets.h"

namespace {

void NoDetails(win::Hwnd, int) {}
void NoEffect(win::Hwnd, int, int, int) {}

constexpr UiUpperCalls kDefaults = {NoDetails, NoDetails, NoEffect};
UiUpperCalls g_calls = kDefaults;

template <typename F>
F Or(F given, F fallback) {
  return given ? given : fallback;
}

}  // namespace

const UiUpperCalls& GetUiUpperCalls() { return g_calls; }

void SetUiUpperCalls(const UiUpperCalls& c) {
  g_calls.OpenTroopDetails = Or(c.OpenTroopDetails, kDefaults.OpenTroopDetails);
  g_calls.OpenWeaponDetails = Or(c.OpenWeaponDetails, kDefaults.OpenWeaponDetails);
  g_calls.DescribeModificationEffect = Or(c.DescribeModificationEffect, kDefaults.DescribeModificationEffect);
}

namespace {
const StateReset kUiUiUpperCallsReset(ResetStage::kAreas, [] { g_calls = kDefaults; });
}  // namespace
