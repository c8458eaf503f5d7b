/*
 * Appends each recorded call to one shared list, in call order, until cleared.
 */
#include "core/stand_in_log.h"

namespace {
std::vector<StandInCall> g_calls;
}

void RecordStandInCall(const char* name, int a, int b, int c, int d) {
  g_calls.push_back(StandInCall{name, {a, b, c, d}});
}
// The live list, not a copy: later records and clears change it.
const std::vector<StandInCall>& GetStandInCalls() { return g_calls; }
void ClearStandInCalls() { g_calls.clear(); }
