// What the tests read of realfight/dev_tools that the game itself never asks for.
#pragma once

#include "realfight/dev_tools.h"

win::Hwnd GetControlPanel();

// The run-through state of the dialog (for tests): running, and the weapon it shows.
bool IsRunThroughActive();
int GetRunThroughWeapon();
// The dialog's first side (valid while it is open).
BattleSide* GetTestSideA();
