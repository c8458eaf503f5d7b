#include "campaign/campaign_classes.h"

#include "platform/win/win.h"
#include "shell/window_classes.h"

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterIventClass() { return RegisterGameClass("IventClass", win::DefWindowProc); }

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterEndWindowClass() { return RegisterGameClass("EndWindow", win::DefWindowProc); }

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterChildWindowClass() { return RegisterGameClass("ChildWindow", win::DefWindowProc); }

