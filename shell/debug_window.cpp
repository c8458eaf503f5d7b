#include "shell/debug_window.h"

#include "platform/win/win.h"
#include "shell/window_classes.h"

// Stand-in until the debug tools land: the class with the default handling only.
int RegisterDebugWinClass() { return RegisterGameClass("DebugWinClass", win::DefWindowProc); }

