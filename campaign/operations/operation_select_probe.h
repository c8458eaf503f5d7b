// What the tests read of campaign/operations/operation_select that the game itself never asks for.
#pragma once

#include "campaign/operations/operation_select.h"

// The table the last rebuild left (row i is stage index i; rows 28 and 29 stay hidden).
const OperationRow& GetOperationRow(int row);

// True once the opening animation of the selection has finished (markers answer the mouse).
bool IsOperationMapLive(win::Hwnd dialog);
