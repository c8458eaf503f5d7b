// What the tests see of the message boxes the program showed: the log the window system keeps
// while a script drives it (platform/win/dialog_log_probe.h). A player's game never reads it.
#pragma once

#include <vector>

#include "platform/win/message_box.h"

namespace win {

// The boxes shown since the log was last cleared (ClearMessageBoxLog), oldest first.
const std::vector<MessageBoxCall>& MessageBoxLog();

}  // namespace win
