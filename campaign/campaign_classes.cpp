#include "campaign/campaign_classes.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterEndWindowClass() { return RegisterGameClass("EndWindow", win::DefWindowProc); }

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterChildWindowClass() { return RegisterGameClass("ChildWindow", win::DefWindowProc); }

