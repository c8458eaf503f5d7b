// The one clock of the program. Real in the interactive backend; virtual in the headless one,
// where time moves only when the message loop jumps to the next timer or a test advances it.
#pragma once

#include <cstdint>

namespace os {

// Milliseconds since the clock started, wrapping at 32 bits like the system's tick counter.
uint32_t GetTickCount();
uint32_t TimeGetTime();
// The same reading in 64 bits, for deadlines.
uint64_t NowMilliseconds();
// Calendar time in seconds since 1970 (the rules reseed the generator from it).
int64_t TimeInSeconds();

// Switches to virtual time, starting at the given reading and at the given calendar second.
void UseVirtualClock(uint64_t start_ms = 0, int64_t start_seconds = 946684800);
void UseRealClock();
bool IsVirtualClock();
// Moves virtual time forward; does nothing on the real clock.
void AdvanceVirtualClock(uint64_t ms);
// Returns once the clock reads at least `ms`: the real clock sleeps, the virtual clock jumps.
void WaitUntil(uint64_t ms);

}  // namespace os
