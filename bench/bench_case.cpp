/*
 * Hands setup and teardown alike to the tests' reset, ignoring the run's state.
 */
#include "bench/bench_case.h"

#include "tests/support/game_state_reset.h"

void ResetAroundCase(const benchmark::State&) { ResetGameState(); }
