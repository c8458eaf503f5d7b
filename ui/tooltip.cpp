#include "ui/tooltip.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the tooltip window's messages land: the class with the default handling only.
int RegisterToolTipClass() { return RegisterGameClass("ToolTipClass", win::DefWindowProc); }

