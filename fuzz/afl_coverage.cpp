// The bridge between GCC's basic-block callback and AFL++'s coverage map (the fuzz preset only).
// GCC calls __sanitizer_cov_trace_pc at every basic block of code built with
// -fsanitize-coverage=trace-pc; each call marks the edge from the previous block in the map that
// AFL++'s runtime shares with the fuzzer. Blocks are told apart by their offset in the program,
// so the map is the same in every run. Without the runtime (a tool built in the same tree) the
// map is absent and the callback does nothing.
#include <cstdint>

extern "C" {
__attribute__((weak)) extern uint8_t* __afl_area_ptr;
extern char __executable_start;
}

namespace {
uintptr_t g_previous = 0;
}

extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void
__sanitizer_cov_trace_pc() {
  if (&__afl_area_ptr == nullptr || __afl_area_ptr == nullptr) return;
  uintptr_t pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) -
                 reinterpret_cast<uintptr_t>(&__executable_start);
  uintptr_t block = (pc ^ (pc >> 15)) & 0xFFFF;
  __afl_area_ptr[block ^ g_previous]++;
  g_previous = block >> 1;
}
