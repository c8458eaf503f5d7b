/*
 * Shows a talk screen in a plain window, passing the wipe, animation and typewriter messages on to
 * the talk screen functions. WM_CREATE sets open when the screen was built and WM_DESTROY clears
 * it; the handlers test it, so they do not work on a screen that was never built.
 */
#include "campaign/talks/event_window.h"

#include "campaign/campaign_classes.h"
#include "campaign/talks/talk_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "media/typewriter.h"
#include "media/wave_player.h"
#include "platform/win/win.h"
#include "ui/screen_pictures.h"

namespace {

struct EventWindowState {
  explicit EventWindowState(const win::CreateStruct&) { screen.variant = TalkVariant::kWindow; }
  TalkScreen screen;
  bool open = false;
};

}  // namespace

win::LResult EventWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<EventWindowState> state(hwnd, msg, lp);
  EventWindowState* w = state.get();
  if (w == nullptr) return win::DefWindowProc(hwnd, msg, wp, lp);
  TalkScreen* s = &w->screen;
  switch (msg) {
    case win::WM_CREATE:
      w->open = OpenTalkScreen(hwnd, s);
      // Returning -1 makes the window's creation fail.
      return w->open ? 0 : -1;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, w->open ? s->display.get() : nullptr);
      return 0;
    case UM_NEXT_STEP:
      if (w->open) OnTalkWipeEnd(hwnd, s);
      return 0;
    case UM_TALK_ANIMATE:
      if (w->open) DrawTalkTick(hwnd, s);
      return 0;
    case UM_TYPEWRITER:
      return w->open ? OnTalkTypewriter(hwnd, s, wp, lp) : 1;
    case win::WM_LBUTTONDOWN:
      if (w->open && !s->wipe_running) {
        StopEffectSlot();
        // Destroys the registered window, which need not be hwnd; with none registered the click
        // only stops the sound.
        if (win::Hwnd kept = GetEventWindow()) win::DestroyWindow(kept);
      }
      return 0;
    case win::WM_DESTROY:
      if (w->open) CloseTalkScreen(hwnd, s);
      w->open = false;
      // Only the registered window clears the entry, so no destroyed handle stays behind and
      // another window's entry survives.
      if (GetEventWindow() == hwnd) SetEventWindow(nullptr);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

int RegisterIventClass() { return RegisterGameClass("IventClass", EventWndProc); }
