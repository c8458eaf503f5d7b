#include "platform/win/pump_probe.h"

#include "platform/win/window_state.h"

namespace win::pump_probe {

void SetPumpListener(std::function<void()> listener) { detail::PumpListener() = std::move(listener); }

uint64_t PumpCount() { return detail::PumpCounter(); }

}  // namespace win::pump_probe
