// Stand-in until the info-window helpers land: one blinking rectangle at a time on the window's
// TIMER_BLINK, between the target's own pixels (kept when the blink starts) and the alternate's.
#include <memory>

#include "core/messages.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/win/win.h"
#include "ui/info_helpers_stand_in.h"

namespace {

// A null window means that no blink runs; there is no separate flag.
struct Blink {
  win::Hwnd window = nullptr;
  win::Rect rect;
  DibPicture* target = nullptr;
  std::unique_ptr<DibPicture> own;  // the target's pixels of the rectangle as they were
  std::unique_ptr<DibPicture> other;
};
Blink g_blink;
int g_phase = 0;

// Cuts the rectangle out into a picture of just its size: (10, 20, 42, 36) becomes a 32 x 16 copy
// starting at (0, 0). Ticks therefore read from (0, 0) and write to the rectangle's corner.
std::unique_ptr<DibPicture> CopyOf(win::Hwnd window, DibPicture* from, const win::Rect& r) {
  auto copy = std::make_unique<DibPicture>(window, r.Width(), r.Height(), GetGameColorTable());
  BlitKeyed(copy.get(), 0, 0, r.Width(), r.Height(), from, r.left, r.top, SPRITE_KEY_INDEX);
  return copy;
}

}  // namespace

void StartBlink(win::Hwnd window, uint32_t period_ms, int left, int top, int right, int bottom, DibPicture* target,
                DibPicture* alternate) {
  // Comes before the checks below, so a call with a missing picture or an empty rectangle still
  // ends the blink that was running.
  if (g_blink.window != nullptr) StopBlink(g_blink.window);
  const win::Rect r{left, top, right, bottom};
  if (target == nullptr || alternate == nullptr || r.IsEmpty()) return;
  g_blink.window = window;
  g_blink.rect = r;
  g_blink.target = target;
  g_blink.own = CopyOf(window, target, r);
  g_blink.other = CopyOf(window, alternate, r);
  win::SetTimer(window, TIMER_BLINK, period_ms ? period_ms : 500, BlinkTimerProc);
}

void StopBlink(win::Hwnd window) {
  if (g_blink.window == nullptr) return;
  // Uses the stored window, not the argument, and must come before the record is cleared, since
  // that loses the handle.
  win::KillTimer(g_blink.window, TIMER_BLINK);
  g_blink = Blink{};
  (void)window;
}

void BlinkTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  // Also turns away ticks after a stop, when the stored window is null.
  if (g_blink.window != window || g_blink.target == nullptr) return;
  DibPicture* from = g_phase == 0 ? g_blink.own.get() : g_blink.other.get();
  const win::Rect& r = g_blink.rect;
  BlitKeyed(g_blink.target, r.left, r.top, r.Width(), r.Height(), from, 0, 0, SPRITE_KEY_INDEX);
  // Swaps 0 and 1. StopBlink leaves the phase alone, so the next blink goes on from it.
  g_phase = 1 - g_phase;
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

int GetBlinkPhase() { return g_phase; }

void ResetBlink() {
  g_blink = Blink{};
  g_phase = 0;
}
