// For the tests: which modules have joined the registry of resets (core/state_resets.h).
#pragma once

#include <string>
#include <vector>

#include "core/state_resets.h"

// The names of the registered resets of a stage, in the order they run.
std::vector<std::string> RegisteredStateResets(ResetStage stage);
// Registers a reset under a name of the caller's choosing, as a file of that name would: the order
// test's registrations, whose names it needs in an order of its own.
void RegisterStateResetAs(ResetStage stage, const char* name, void (*reset)());
