// What the tests read of ai/strategy_map_window that the game itself never asks for.
#pragma once

#include "ai/strategy_map_window.h"

win::Hwnd GetStrategyMapWindow();

// A cell's width and height in pixels, as painted (the font measured on creation).
int GetStrategyCellWidth();
int GetStrategyCellHeight();
