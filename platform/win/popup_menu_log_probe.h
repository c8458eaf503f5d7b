// What the tests see of the pop-up menus the program showed: the log the window system keeps
// while a script drives it (platform/win/dialog_log_probe.h). A player's game never reads it.
#pragma once

#include <vector>

#include "platform/win/menu.h"

namespace win {

// The menus shown since the log was last cleared (ClearPopupMenuLog), oldest first.
const std::vector<PopupMenuCall>& PopupMenuLog();

}  // namespace win
