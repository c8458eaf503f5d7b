// What the benchmarks and tests see of the message pump: each time the window system asks the
// display for its pending events (PeekMessage and WaitMessage do, the only places it does), a
// listener hears of it. A stretch of work between two such calls is a stretch in which the real
// window takes no input and SDL hears nothing; the pump benchmark measures the longest one.
#pragma once

#include <functional>

namespace win::pump_probe {

// Called before each pump; null for none. One listener at a time, kept across restarts of the
// window system until it is replaced.
void SetPumpListener(std::function<void()> listener);

}  // namespace win::pump_probe
