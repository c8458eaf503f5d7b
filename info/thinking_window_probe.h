// What the tests read of info/thinking_window that the game itself never asks for.
#pragma once

#include "info/thinking_window.h"

namespace thinking_window {
// The strip's next stamp.
win::Point GetStripPosition();
}  // namespace thinking_window
