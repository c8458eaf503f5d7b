// What the tests read of info/tech_windows that the game itself never asks for.
#pragma once

#include "info/tech_windows.h"

namespace tech_windows {
int GetListedCount();
int GetLastPage();
int GetCurrentPage();
int GetSelectedTechnology();
// The updates of the details window and the technology it showed last (-1 before any).
int GetDetailsUpdates();
int GetDetailsTechnology();
}  // namespace tech_windows
