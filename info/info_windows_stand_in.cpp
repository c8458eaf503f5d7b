// Stand-in until the information windows land: there is no technology list to be visible.
#include "info/info_windows.h"

bool IsTechListWindowVisible() { return false; }
