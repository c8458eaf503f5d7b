#include "core/state_resets.h"

#include <algorithm>
#include <cstring>

#include "core/state_resets_table.h"

namespace {

// Made on first use: the registrations run while the program's files are initialised, in an
// order nothing fixes.
std::vector<StateResetEntry>& Entries() {
  static std::vector<StateResetEntry> entries;
  return entries;
}

bool RunsBefore(const StateResetEntry& a, const StateResetEntry& b) {
  if (a.stage != b.stage) return a.stage < b.stage;
  return std::strcmp(a.name, b.name) < 0;
}

}  // namespace

StateReset::StateReset(ResetStage stage, const char* name, void (*reset)()) {
  Entries().push_back(StateResetEntry{stage, name, reset});
}

std::vector<StateResetEntry> SortedStateResets() {
  std::vector<StateResetEntry> entries = Entries();
  std::stable_sort(entries.begin(), entries.end(), RunsBefore);
  return entries;
}

void RunStateResets(ResetStage first, ResetStage last) {
  for (const StateResetEntry& entry : SortedStateResets()) {
    if (entry.stage >= first && entry.stage <= last) entry.reset();
  }
}
