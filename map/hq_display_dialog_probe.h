// What the tests read of map/hq_display_dialog that the game itself never asks for.
#pragma once

#include "map/hq_display_dialog.h"

// The working choice of the row while the dialog is open (tests).
int GetHqDisplayChoice(int row);
