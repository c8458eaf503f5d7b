#include "shell/debug_window.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the debug tools land: the class with the default handling only.
int RegisterDebugWinClass() { return RegisterGameClass("DebugWinClass", win::DefWindowProc); }

