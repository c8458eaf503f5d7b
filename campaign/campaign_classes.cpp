#include "campaign/campaign_classes.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the campaign screens land: the class with the default handling only.
int RegisterIventClass() { return RegisterGameClass("IventClass", win::DefWindowProc); }
