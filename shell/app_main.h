// Program entry and the main loop.
#pragma once

#include "platform/win/win_types.h"

// The entry point: single instance, start-up in its fixed order, the frame, the main loop.
// The command line and the show state are not read. Answers the exit code.
int WinMain(win::Hinstance instance, win::Hinstance previous, const char* command_line, int show);

// One pass of the main loop: the next message is translated and dispatched, or, with the queue
// empty, one idle step runs (the computer's turn before the automatic deployment), or the loop
// waits for the next message or timer. False once the quit message arrived (its code in
// *exit_code) or when nothing can ever arrive again.
bool RunMainLoopPass(win::Haccel accelerators, int* exit_code);
// Passes until the quit message; answers its code.
int RunMainLoop(win::Haccel accelerators);
