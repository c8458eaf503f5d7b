/*
 * Keeps one process-wide table that starts on a do-nothing function, so callers can call through
 * it before and after it is set.
 */
#include "realfight/realfight_upper_calls.h"

namespace {

void NoTexts(gdi::Hdc, uint16_t, const CombatSideTextPlaces&) {}

constexpr RealFightUpperCalls kDefaults = {NoTexts};
RealFightUpperCalls g_calls = kDefaults;

}  // namespace

const RealFightUpperCalls& GetRealFightUpperCalls() { return g_calls; }

void SetRealFightUpperCalls(const RealFightUpperCalls& c) {
  g_calls.DrawSideTexts = c.DrawSideTexts ? c.DrawSideTexts : kDefaults.DrawSideTexts;
}
