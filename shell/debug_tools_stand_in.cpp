#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "shell/debug_tools.h"

// Stand-ins until the debug tools land: the two dialogs record their call; the information
// window is a plain MDI child of its class.
int ShowDebugSettingsDialog(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowDebugSettingsDialog");
  return 1;
}

int ShowEventCheckDialog(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowEventCheckDialog");
  return 1;
}

win::Hwnd CreateDebugInfoWindow(win::Hwnd /*frame*/) {
  RecordStandInCall("CreateDebugInfoWindow");
  if (GetMdiClient() == nullptr) return nullptr;
  return win::CreateMDIWindow("DebugWinClass", "DebugWindow", win::WS_VISIBLE, win::CW_USEDEFAULT,
                              win::CW_USEDEFAULT, 320, 240, GetMdiClient(), GetAppInstance(), 0);
}
