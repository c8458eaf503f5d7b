/*
 * Keeps one process-wide clock state that reads either the steady system clock or a stored
 * counter. Every reading and wait checks the mode first, so callers need not know which clock
 * runs.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace os {
namespace {

struct ClockState {
  bool is_virtual = false;
  uint64_t virtual_ms = 0;
  int64_t virtual_epoch_seconds = 0;
  std::chrono::steady_clock::time_point real_start = std::chrono::steady_clock::now();
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

uint64_t NowMilliseconds() {
  ClockState& s = State();
  if (s.is_virtual) return s.virtual_ms;
  auto d = std::chrono::steady_clock::now() - s.real_start;
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

uint32_t GetTickCount() { return static_cast<uint32_t>(NowMilliseconds()); }
uint32_t TimeGetTime() { return static_cast<uint32_t>(NowMilliseconds()); }

int64_t TimeInSeconds() {
  ClockState& s = State();
  // Whole seconds only: with a start reading of 0, a clock at 2500 ms is 2 seconds past the epoch
  // given.
  if (s.is_virtual) return s.virtual_epoch_seconds + static_cast<int64_t>(s.virtual_ms / 1000);
  return static_cast<int64_t>(std::time(nullptr));
}

void UseVirtualClock(uint64_t start_ms, int64_t start_seconds) {
  ClockState& s = State();
  s.is_virtual = true;
  s.virtual_ms = start_ms;
  s.virtual_epoch_seconds = start_seconds;
}

void UseRealClock() {
  ClockState& s = State();
  s.is_virtual = false;
  s.real_start = std::chrono::steady_clock::now();
}

bool IsVirtualClock() { return State().is_virtual; }

void AdvanceVirtualClock(uint64_t ms) {
  ClockState& s = State();
  if (s.is_virtual) s.virtual_ms += ms;
}

void WaitUntil(uint64_t ms) {
  ClockState& s = State();
  if (s.is_virtual) {
    // A deadline already passed leaves the clock alone, so a wait cannot turn virtual time back.
    if (s.virtual_ms < ms) s.virtual_ms = ms;
    return;
  }
  uint64_t now = NowMilliseconds();
  if (now < ms) std::this_thread::sleep_for(std::chrono::milliseconds(ms - now));
}

}  // namespace os
