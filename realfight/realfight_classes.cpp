#include "realfight/realfight_classes.h"

// Stand-in until the battle viewer lands: it has no window classes yet.
int RegisterRealFightClasses(win::Hinstance instance) { return 1; }
