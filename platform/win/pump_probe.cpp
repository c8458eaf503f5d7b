/*
 * Puts the caller's listener in the window system's one slot, replacing any earlier one.
 */
#include "platform/win/pump_probe.h"

#include "platform/win/window_state.h"

namespace win::pump_probe {

void SetPumpListener(std::function<void()> listener) {
  detail::PumpListener() = std::move(listener);
}

}  // namespace win::pump_probe
