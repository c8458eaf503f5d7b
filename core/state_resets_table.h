// The registry of resets itself (core/state_resets.h), for its own source and its probe.
#pragma once

#include <vector>

#include "core/state_resets.h"

struct StateResetEntry {
  ResetStage stage;
  const char* name;
  void (*reset)();
};

// Every registered reset, in the order they run: by stage, then by name.
std::vector<StateResetEntry> SortedStateResets();
