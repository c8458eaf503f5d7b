// What the tests read of campaign/operations/operation_briefing that the game itself never asks
// for.
#pragma once

#include "campaign/operations/operation_briefing.h"

// True while the briefing types the comment (a click then only skips the waits).
bool IsBriefingTyping(win::Hwnd dialog);
// True once the player can press the plate and the buttons (the intro and the typing are over).
bool IsBriefingIdle(win::Hwnd dialog);
