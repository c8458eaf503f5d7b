// The special orders dialog of the commanders.
#pragma once

#include "platform/win/win_types.h"

// The special orders of the corps (255: the country's three corps slots); 1 when a skill was
// chosen and carried out or marked, 0 when the dialog was closed.
int ShowSpecialOrders(win::Hwnd owner, int corps, int country);
