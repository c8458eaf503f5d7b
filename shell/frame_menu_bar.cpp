#include "shell/frame_menu_bar.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the menu bar land: the class with the default handling only.
int RegisterFrameMenuWindowClass() { return RegisterGameClass("FrameMenuWindow", win::DefWindowProc); }

