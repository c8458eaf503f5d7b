// The developer's debug settings dialog (template 646): eight check boxes and the income of one
// city, stored into DebugFlags when the dialog goes away, however it was closed.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the dialog modally over the owner; answers 1.
int ShowDebugSettingsDialog(win::Hwnd owner);
intptr_t DebugSettingsDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
