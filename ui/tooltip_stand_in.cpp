#include "ui/tooltip_stand_in.h"

#include "core/window_registry.h"
#include "platform/win/win.h"

// Stand-in until the hint window lands: the request is only remembered, nothing is shown.
// Defines nothing the hint window will not define itself.
namespace {
int g_hint_asked = 0;
}  // namespace

void ShowToolTip(win::Hwnd owner, int, int, int, int) {
  const win::Hwnd active = win::GetActiveWindow();
  if (active == nullptr || (active != owner && active != PeekFrameWindow())) return;
  g_hint_asked = 1;
}

void HideToolTip(win::Hwnd) { g_hint_asked = 0; }

int IsToolTipShown() { return g_hint_asked; }
