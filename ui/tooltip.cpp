#include "ui/tooltip.h"

#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "platform/win/win.h"

// Stand-in until the tooltip window's messages land: the class with the default handling only.
int RegisterToolTipClass() { return RegisterGameClass("ToolTipClass", win::DefWindowProc); }

namespace {
int g_shown = 0;
}  // namespace

// Stand-ins until the tooltip window lands: the hint-shown flag and a record of each call.
void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height) {
  RecordStandInCall("ShowToolTip", x, y, width, height);
  if (!g_shown) g_shown = 1;
}

void HideToolTip(win::Hwnd owner) {
  RecordStandInCall("HideToolTip");
  g_shown = 0;
}

int IsToolTipShown() { return g_shown; }
