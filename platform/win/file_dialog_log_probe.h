// What the tests see of the file dialogs the program ran: the log the window system keeps while
// a script drives it (platform/win/dialog_log_probe.h). A player's game never reads it.
#pragma once

#include <vector>

#include "platform/win/file_dialog.h"

namespace win {

// Every dialog shown since the log was last cleared, oldest first; an entry is there from the
// moment its dialog opens.
const std::vector<FileDialogCall>& FileDialogLog();
void ClearFileDialogLog();

}  // namespace win
