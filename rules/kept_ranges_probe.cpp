/*
 * Holds the switch that has kept results worked out again and compared, and counts the differences
 * reported, keeping the text of the latest one.
 */
#include "rules/kept_ranges_probe.h"

#include <cstdio>

#include "core/state_resets.h"
#include "rules/kept_ranges.h"

namespace kept_ranges_count {
extern int copies;  // rules/kept_ranges.cpp
}  // namespace kept_ranges_count

namespace {

bool g_checked = false;
int g_mismatches = 0;
char g_last_mismatch[128] = "";

}  // namespace

bool KeptResultsChecked() { return g_checked; }

void NoteKeptResultMismatch(const char* what) {
  ++g_mismatches;
  // The text is copied because callers build it in a local buffer; past 127 characters it is cut.
  std::snprintf(g_last_mismatch, sizeof g_last_mismatch, "%s", what);
}

void SetKeptResultsChecked(bool on) { g_checked = on; }
int KeptResultMismatches() { return g_mismatches; }
const char* LastKeptResultMismatch() { return g_last_mismatch; }

void ResetKeptResultMismatches() {
  g_mismatches = 0;
  g_last_mismatch[0] = '\0';
}

int KeptRangeCopies() { return kept_ranges_count::copies; }

namespace {
const StateReset kRulesKeptRangesProbeReset(ResetStage::kAreas, [] {
  g_checked = false;
  g_mismatches = 0;
  g_last_mismatch[0] = '\0';
});
}  // namespace
