// What the tests see of the program's requests for the user's attention (FlashWindow): the log
// the window system keeps while a script drives it (platform/win/dialog_log_probe.h). A player's
// game never reads it.
#pragma once

#include <vector>

#include "platform/win/win.h"

namespace win {

// The requests since the log was last cleared (ClearFlashWindowLog; a headless start clears it).
const std::vector<FlashCall>& FlashWindowLog();

}  // namespace win
