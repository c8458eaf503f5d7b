#include "ui/window_snapping.h"

#include "core/options.h"
#include "core/window_registry.h"
#include "platform/win/win.h"

namespace {

constexpr int kReach = 8;

struct Axis {
  int value;
  bool snapped = false;
  void Snap(int to) {
    value = to;
    snapped = true;
  }
};

}  // namespace

void SnapWindowToNeighbours(win::Hwnd window, win::LParam position) {
  if (Options().GetDockIngWnd() == 0) return;
  const int x = win::GetXParam(position), y = win::GetYParam(position);
  if (x == 0 && y == 0) return;
  Axis nx{x}, ny{y};
  if (-kReach < x && x < kReach) nx.Snap(0);
  if (-kReach < y && y < kReach) ny.Snap(0);
  const win::Hwnd client = GetMdiClient();
  const win::Hwnd neighbours[] = {GetCommentWindow(), GetHqWindow(), GetTroopWindow(),
                                  GetLandFormWindow(), GetMapViewWindow()};
  for (const win::Hwnd n : neighbours) {
    if (nx.snapped && ny.snapped) break;
    if (n == nullptr || window == nullptr || !win::IsWindowVisible(n) || n == window) continue;
    win::Rect r;
    win::GetWindowRect(n, &r);
    win::Point corner{r.right, r.bottom};
    win::ScreenToClient(client, &corner);
    const int right = corner.x > 0 ? corner.x : 0;
    const int bottom = corner.y > 0 ? corner.y : 0;
    if (right <= 0 && bottom <= 0) continue;
    if (!nx.snapped && right - kReach <= x && x < right + kReach) nx.Snap(right);
    if (!ny.snapped && bottom - kReach <= y && y < bottom + kReach) ny.Snap(bottom);
  }
  if (!nx.snapped && !ny.snapped) return;
  // The axis that did not snap keeps the window where it is. The position compared is the
  // client area's while SetWindowPos places the outer rectangle: for a window with a frame,
  // moving it to the client's own coordinates would push it down by its caption at every
  // WM_MOVE, and each move would snap again, for ever.
  win::Rect outer;
  win::GetWindowRect(window, &outer);
  win::Point place{outer.left, outer.top};
  win::ScreenToClient(client, &place);
  const int left = nx.snapped ? nx.value : place.x;
  const int top = ny.snapped ? ny.value : place.y;
  const uint32_t keep = (left == place.x && top == place.y) ? win::SWP_NOMOVE : 0;
  win::SetWindowPos(window, win::HWND_TOP, left, top, 0, 0, win::SWP_NOSIZE | keep);
}
