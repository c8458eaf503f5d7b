/*
 * Runs a hint window that appears after a delay and whose contents are drawn by its owner.
 * ShowToolTip sends the request to the window GetToolTipWindow names, which places itself at the
 * mouse and starts a timer; when that fires, the window shows itself and its paint handler asks
 * the owner to draw. HideToolTip undoes this at either stage. g_hint_shown is set from the moment
 * of the request, so it is already 1 during the delay.
 */
#include "ui/tooltip.h"

#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "media/game_palette.h"
#include "platform/win/win.h"

namespace {

// Set by ShowToolTip, cleared by HideToolTip and when a hint window is made.
int g_hint_shown = 0;

// What the hint window keeps: the hint it shows (no owner while none is asked for).
struct ToolTipState {
  explicit ToolTipState(const win::CreateStruct& /*cs*/) {}
  ToolTipRequest request{};
};

// Reads the window's own style bit, so a hidden parent makes no difference, as it would with
// IsWindowVisible.
bool HasStyle(win::Hwnd hwnd, uint32_t style) {
  return (static_cast<uint32_t>(win::GetWindowLong(hwnd, win::GWL_STYLE)) & style) != 0;
}

// The hint goes at the mouse, 15 pixels lower, inside the owner's client area where it fits:
// pushed back from the right and bottom edges, never past the left and top ones.
void PlaceHint(ToolTipRequest* r) {
  win::Point mouse;
  win::GetCursorPos(&mouse);
  win::ScreenToClient(r->owner, &mouse);
  win::Rect client;
  win::GetClientRect(r->owner, &client);
  r->x = mouse.x;
  r->y = mouse.y + kToolTipBelowMouse;
  // With a client right edge of 300 and the mouse at 250, a hint 100 wide moves to 200. One 400
  // wide would need -100 and takes 0.
  if (r->x + r->width > client.right)
    r->x = client.right - r->width > 0 ? client.right - r->width : 0;
  if (r->y + r->height > client.bottom)
    r->y = client.bottom - r->height > 0 ? client.bottom - r->height : 0;
}

void Arm(win::Hwnd hint, ToolTipRequest* r, const ToolTipRequest* asked) {
  if (asked == nullptr) return;
  *r = *asked;
  // The parent is changed before the move, because a child window's position is measured from its
  // parent's client area.
  win::SetParent(hint, r->owner);
  PlaceHint(r);
  win::MoveWindow(hint, r->x, r->y, r->width, r->height, false);
  // The owner keeps seeing the mouse wherever it goes, so it can take the hint away.
  win::SetCapture(r->owner);
  win::SetTimer(hint, TIMER_TOOLTIP, kToolTipDelayMs, ToolTipTimerProc);
}

void Resize(win::Hwnd hint, ToolTipRequest* r, const int32_t* size) {
  if (size == nullptr) return;
  r->width = size[0];
  r->height = size[1];
  // A new size can push the hint over an edge, so it is placed again. Without an owner there is no
  // client area to fit into, and the old position stays.
  if (r->owner != nullptr) {
    win::SetParent(hint, r->owner);
    PlaceHint(r);
    win::SetCapture(r->owner);
  }
  win::MoveWindow(hint, r->x, r->y, r->width, r->height, false);
}

// With the owner cleared, a late paint asks nobody to draw, and with the timer stopped, a hint
// still waiting never appears.
void Hide(win::Hwnd hint, ToolTipRequest* r) {
  r->owner = nullptr;
  win::KillTimer(hint, TIMER_TOOLTIP);
  win::ReleaseCapture();
  // Windows destroys child windows along with their parent, so going back to the frame lets the
  // hint window outlive its last owner.
  if (win::Hwnd frame = GetFrameWindow()) win::SetParent(hint, frame);
  if (HasStyle(hint, win::WS_VISIBLE)) win::ShowWindow(hint, win::SW_HIDE);
}

// Shown without activation, so the owner or the frame stays the active window, which ShowToolTip
// requires. A hint already visible is only painted again.
void Show(win::Hwnd hint) {
  if (!HasStyle(hint, win::WS_VISIBLE)) win::ShowWindow(hint, win::SW_SHOWNOACTIVATE);
  win::InvalidateRect(hint, nullptr, true);
  win::UpdateWindow(hint);
}

// The owner draws into the device context passed in the message, which is valid only until
// EndPaint, so it has to finish before it returns. Without an owner, the begin and end calls still
// validate the window.
void Paint(win::Hwnd hint, const ToolTipRequest* r) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(hint, &ps);
  SelectGamePalette(dc);
  if (r != nullptr && r->owner != nullptr)
    win::SendMessage(r->owner, UM_TOOLTIP_PAINT, 1, reinterpret_cast<win::LParam>(dc));
  win::EndPaint(hint, &ps);
  // Shown once: the timer has done its work.
  win::KillTimer(hint, TIMER_TOOLTIP);
}

}  // namespace

win::LResult ToolTipClassProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<ToolTipState> state(hwnd, msg, lp);
  switch (msg) {
    case win::WM_CREATE:
      // Returning -1 makes the window's creation fail, and CreateWindowEx then returns null.
      if (!state) return -1;
      g_hint_shown = 0;
      return 0;
    case UM_TOOLTIP:
      if (!state) return 0;
      switch (wp) {
        case TOOLTIP_ARM:
          Arm(hwnd, &state->request, reinterpret_cast<const ToolTipRequest*>(lp));
          break;
        case TOOLTIP_RESIZE:
          Resize(hwnd, &state->request, reinterpret_cast<const int32_t*>(lp));
          break;
        case TOOLTIP_HIDE:
          Hide(hwnd, &state->request);
          break;
        case TOOLTIP_SHOW:
          Show(hwnd);
          break;
        default:
          break;
      }
      return 0;
    case win::WM_PAINT:
      Paint(hwnd, state ? &state->request : nullptr);
      return 0;
    case win::WM_DESTROY:
      // Clears the registered handle only if it is this window's, so another hint window
      // registered meanwhile is kept.
      if (GetToolTipWindow() == hwnd) SetToolTipWindow(nullptr);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

void ToolTipTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t /*time*/) {
  if (msg == win::WM_TIMER && id == TIMER_TOOLTIP)
    win::SendMessage(hwnd, UM_TOOLTIP, TOOLTIP_SHOW, 0);
}

int RegisterToolTipClass() { return RegisterGameClass("ToolTipClass", ToolTipClassProc, 0, true); }

// Created without WS_VISIBLE, so it stays hidden until Show; Arm gives it its real size and place.
win::Hwnd CreateToolTipWindow(win::Hwnd frame) {
  return win::CreateWindowEx(0, "ToolTipClass", "", win::WS_CHILD, win::CW_USEDEFAULT,
                             win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT, frame,
                             kToolTipChildId, GetAppInstance(), nullptr);
}

void ShowToolTip(win::Hwnd owner, int x, int y, int width, int height) {
  const win::Hwnd active = win::GetActiveWindow();
  // When the owner is a child window, the active window is the frame above it, so either one is
  // accepted.
  if (active == nullptr || (active != owner && active != PeekFrameWindow())) return;
  // Calls repeated while the mouse moves end here and so do not restart the delay.
  if (g_hint_shown) return;
  g_hint_shown = 1;
  const ToolTipRequest request{owner, x + 1, y + 1, x + 1, y + 1, width, height};
  // SendMessage returns only after Arm has copied the request, so a local variable is enough.
  // PlaceHint then sets the position from the mouse.
  win::SendMessage(GetToolTipWindow(), UM_TOOLTIP, TOOLTIP_ARM,
                   reinterpret_cast<win::LParam>(&request));
}

void HideToolTip(win::Hwnd /*owner*/) {
  // Hide releases the mouse capture, so without this test a call with no hint pending could take
  // the capture from a window using it for something else.
  if (!g_hint_shown) return;
  g_hint_shown = 0;
  win::SendMessage(GetToolTipWindow(), UM_TOOLTIP, TOOLTIP_HIDE, 0);
}

int IsToolTipShown() { return g_hint_shown; }

namespace {
const StateReset kUiTooltipReset(ResetStage::kAreas, [] { g_hint_shown = 0; });
}  // namespace
