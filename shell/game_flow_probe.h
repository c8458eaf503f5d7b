// What the tests use of the game flow besides its interface: a new campaign made the long way.
#pragma once

#include "platform/win/win_types.h"

// A new campaign made step by step from the game flow's own entry points, with the base data
// read at every step that reads it (the close, the start, the preparation of the campaign): the
// way that reads every file again, which StartNewGame must match block for block.
int StartNewGameReadingEveryTime(win::Hwnd frame);
