// Every benchmark case starts from the game's state as the program has it at start, and leaves
// nothing behind for the next: windows, modal loops, timers, idle scripts, the program folder,
// the modules' own state. The reset the tests start from (tests/support/game_state_reset.h) runs
// before and after each run of a case, so the whole program runs in one process, in any order
// and with any filter. Cases are registered with TZ2_BENCHMARK and TZ2_BENCHMARK_CAPTURE in
// place of BENCHMARK and BENCHMARK_CAPTURE; what a case builds lives in the case itself.
#pragma once

#include <benchmark/benchmark.h>

// The reset between two runs of cases (Google Benchmark's setup and teardown of a run).
void ResetAroundCase(const benchmark::State& state);

#define TZ2_BENCHMARK(...) BENCHMARK(__VA_ARGS__)->Setup(ResetAroundCase)->Teardown(ResetAroundCase)
#define TZ2_BENCHMARK_CAPTURE(...) \
  BENCHMARK_CAPTURE(__VA_ARGS__)->Setup(ResetAroundCase)->Teardown(ResetAroundCase)
