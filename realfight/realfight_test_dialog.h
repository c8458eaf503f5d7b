// The developer's battle-viewer test dialog.
#pragma once

#include "platform/win/win_types.h"

// Runs the modal test dialog (template 1005) and returns when it is closed.
void RunRealFightTestDialog(win::Hwnd owner);
