/*
 * Reads the registry through its sorted copy, so names come out in running order, and adds entries
 * under names given directly.
 */
#include "core/state_resets_probe.h"

#include "core/state_resets_table.h"

std::vector<std::string> RegisteredStateResets(ResetStage stage) {
  std::vector<std::string> names;
  for (const StateResetEntry& entry : SortedStateResets()) {
    if (entry.stage == stage) names.emplace_back(entry.name);
  }
  return names;
}

void RegisterStateResetAs(ResetStage stage, const char* name, void (*reset)()) {
  AddStateResetEntry(stage, name, reset);
}
