// The registry of resets itself (core/state_resets.h), for its own source and its probe.
#pragma once

#include <string>
#include <vector>

#include "core/state_resets.h"

struct StateResetEntry {
  ResetStage stage;
  std::string name;  // the source file's path from the source folder on, without its extension
  void (*reset)();
};

// Adds an entry under a name of the caller's choosing (the registrations and the order test).
void AddStateResetEntry(ResetStage stage, std::string name, void (*reset)());
// The name a registration made in a source file goes by: the file's path without its extension
// ("rules/special_skills.cpp" -> "rules/special_skills").
std::string StateResetName(const char* file_name);

// Every registered reset, in the order they run: by stage, then by name.
std::vector<StateResetEntry> SortedStateResets();
