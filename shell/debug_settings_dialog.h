// The developer's debug settings dialog (template 646): eight check boxes and the income of one
// city, stored into DebugFlags when the dialog goes away, however it was closed. The frame opens
// it with ShowDebugSettingsDialog (shell/debug_tools.h).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "shell/debug_tools.h"

intptr_t DebugSettingsDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
