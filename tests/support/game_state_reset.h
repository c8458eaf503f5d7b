// The one reset every test starts from: the window system restarted on the headless backend and
// every module's state outside the game blocks put back as the program has it at start. The test
// programs' main (tests/support/test_main.cpp) calls it before each test, so no test sees what
// another left behind, in whatever order they run. A module that keeps state of its own joins the
// registry of resets with it (core/state_resets.h); what the tests themselves keep is reset here.
#pragma once

void ResetGameState();
