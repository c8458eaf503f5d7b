// Stand-in until the information-window launchers land: the centring offsets as they give them.
#include "core/window_registry.h"
#include "info/launcher_services.h"
#include "platform/win/win.h"

win::Point CenterOffsetInFrame(win::Hwnd window) {
  const win::Hwnd frame = PeekFrameWindow();
  if (window == nullptr || frame == nullptr) return {0, 0};
  win::Rect outer, inner;
  win::GetClientRect(frame, &outer);
  win::GetClientRect(window, &inner);
  const int dx = inner.Width() < outer.Width() ? (outer.Width() - inner.Width()) / 2 : 0;
  const int dy = inner.Height() < outer.Height() ? (outer.Height() - inner.Height()) / 2 : 0;
  return {dx, dy};
}
