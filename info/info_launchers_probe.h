// What the tests read of info/info_launchers that the game itself never asks for.
#pragma once

#include "info/info_launchers.h"

win::Hwnd GetStrategyInfoWindow();
