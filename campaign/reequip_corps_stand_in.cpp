// Stand-in until the re-equipment tab lands: the corps panel as the production tab paints it.
#include "campaign/strengthen_frame.h"

void DrawReequipCorps(win::Hwnd window, int corps) { DrawProductionCorps(window, corps); }
