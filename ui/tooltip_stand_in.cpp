#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "platform/win/win.h"
#include "ui/tooltip.h"

// Stand-in until the hint window lands: the hidden child of its class.
win::Hwnd CreateToolTipWindow(win::Hwnd frame) {
  RecordStandInCall("CreateToolTipWindow");
  return win::CreateWindowEx(0, "ToolTipClass", "", win::WS_CHILD, 0, 0, 0, 0, frame,
                             6200, GetAppInstance(), nullptr);
}
