// The battle viewer's window classes, registered first at start-up.
#pragma once

#include "platform/win/win_types.h"

// 0 when a registration fails (the program then ends).
int RegisterRealFightClasses(win::Hinstance instance);
