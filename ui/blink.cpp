/*
 * Blinks a rectangle by writing one of two saved copies into the target picture on each timer tick
 * and repainting the window from it. Starting takes both copies and sets the timer, a tick shows
 * the copy of the current phase and flips it, and stopping drops the copies and kills the timer.
 * The running flag guards the copies, and the phase lives outside the blink's record, so it
 * carries over from one blink to the next.
 */
#include "ui/blink.h"

#include <memory>

#include "core/messages.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/win/win.h"

namespace {

constexpr uint32_t kDefaultBlinkMs = 500;

struct Blink {
  win::Hwnd window = nullptr;
  win::Rect rect;
  int width = 0, height = 0;
  DibPicture* target = nullptr;
  std::unique_ptr<DibPicture> own;        // copy A: the target's pixels of the rectangle
  std::unique_ptr<DibPicture> alternate;  // copy B: the alternate's pixels there
};
Blink g_blink;
bool g_running = false;
int g_phase = 0;

}  // namespace

void StartBlink(win::Hwnd window, uint32_t period_ms, int left, int top, int right, int bottom,
                DibPicture* target, DibPicture* alternate) {
  // A blink left running would keep its old window's timer ticking over the new rectangle.
  if (g_running) StopBlink(g_blink.window);
  g_blink.window = window;
  g_blink.rect = win::Rect{left, top, right, bottom};
  g_blink.width = right - left;
  g_blink.height = bottom - top;
  g_blink.target = target;
  // The ticks overwrite the target itself, so this copy is the only record of its own pixels while
  // the blink runs.
  g_blink.own =
      std::make_unique<DibPicture>(window, g_blink.width, g_blink.height, GetGameColorTable());
  g_blink.alternate =
      std::make_unique<DibPicture>(window, g_blink.width, g_blink.height, GetGameColorTable());
  BlitKeyed(g_blink.own.get(), 0, 0, g_blink.width, g_blink.height, target, left, top,
            SPRITE_KEY_INDEX);
  BlitKeyed(g_blink.alternate.get(), 0, 0, g_blink.width, g_blink.height, alternate, left, top,
            SPRITE_KEY_INDEX);
  g_running = true;
  win::SetTimer(window, TIMER_BLINK, period_ms != 0 ? period_ms : kDefaultBlinkMs, BlinkTimerProc);
}

void StopBlink(win::Hwnd window) {
  if (!g_running) return;
  g_blink.own.reset();
  g_blink.alternate.reset();
  g_running = false;
  win::KillTimer(window, TIMER_BLINK);
}

void BlinkTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  // Once stopped, both copies are null, so a tick that still arrives must not get any further.
  if (!g_running) return;
  // From phase 0 with a 500 ms period, the tick at 500 ms puts back pixels that are already there;
  // the alternate first appears at 1000 ms.
  DibPicture* shown = g_phase == 0 ? g_blink.own.get() : g_blink.alternate.get();
  BlitKeyed(g_blink.target, g_blink.rect.left, g_blink.rect.top, g_blink.width, g_blink.height,
            shown, 0, 0, SPRITE_KEY_INDEX);
  g_phase = g_phase == 0 ? 1 : 0;
  win::InvalidateRect(window, &g_blink.rect, false);
  // Paints at once instead of leaving the change to a later WM_PAINT.
  win::UpdateWindow(window);
}

int GetBlinkPhase() { return g_phase; }

void ResetBlink() {
  g_blink = Blink{};
  g_running = false;
  g_phase = 0;
}

namespace {
const StateReset kUiBlinkReset(ResetStage::kAreas, ResetBlink);
}  // namespace
