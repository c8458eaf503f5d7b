// The battle viewer's window classes, registered first at start-up.
#pragma once

#include "platform/win/win_types.h"

// 0 when a registration fails (the program then ends).
int RegisterRealFightClasses(win::Hinstance instance);
// Everything the viewer keeps back to how the program starts (tests between cases; its windows
// must be gone).
void ResetRealFightState();
