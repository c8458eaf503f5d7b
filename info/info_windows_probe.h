// What the tests read of info/info_windows that the game itself never asks for.
#pragma once

#include "info/info_windows.h"

// The name ShowHexTerrainInfo built last (24 bytes at most, terminated).
const char* GetHexTerrainName();
