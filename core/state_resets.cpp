#include "core/state_resets.h"

#include <algorithm>
#include <cstring>

#include "core/state_resets_table.h"

namespace {

// Made on first use: the registrations run while the program's files are initialised, in an
// order nothing fixes.
std::vector<StateResetEntry>& Entries() {
  // No reset (lifetime): the registry itself, filled as the program starts and read to its end.
  static std::vector<StateResetEntry> entries;
  return entries;
}

bool RunsBefore(const StateResetEntry& a, const StateResetEntry& b) {
  if (a.stage != b.stage) return a.stage < b.stage;
  return a.name < b.name;
}

}  // namespace

std::string StateResetName(const char* file_name) {
  std::string name(file_name);
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return name;
}

void AddStateResetEntry(ResetStage stage, std::string name, void (*reset)()) {
  Entries().push_back(StateResetEntry{stage, std::move(name), reset});
}

StateReset::StateReset(ResetStage stage, void (*reset)(), std::source_location made_in) {
  AddStateResetEntry(stage, StateResetName(made_in.file_name()), reset);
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
