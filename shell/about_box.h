// The About box.
#pragma once

#include "platform/win/win_types.h"

// Runs the modal About box (template 149) over the owner; 1.
int ShowAboutBox(win::Hwnd owner);
