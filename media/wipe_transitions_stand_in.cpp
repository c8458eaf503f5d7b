// Stand-in until the wipe transitions land: every effect copies the whole source in one step,
// one interval after the start, then repaints the window and posts UM_NEXT_STEP (1, 0), so the
// screens that chain wipes step through their sequence with the right pictures at the end of
// each step.
#include "media/wipe_transitions.h"

#include "core/messages.h"
#include "core/stand_in_log.h"
#include "media/dib_picture.h"
#include "platform/win/win.h"

namespace {

struct Wipe {
  DibPicture* destination = nullptr;
  DibPicture* source = nullptr;
  int key = SPRITE_KEY_INDEX;
};

Wipe g_wipe;

void WipeWholeStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::KillTimer(window, TIMER_WIPE);
  if (g_wipe.destination && g_wipe.source) {
    BlitKeyed(g_wipe.destination, 0, 0, g_wipe.source->GetWidth(), g_wipe.source->GetHeight(), g_wipe.source, 0,
              0, g_wipe.key);
  }
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
  win::PostMessage(window, UM_NEXT_STEP, 1, 0);
}

}  // namespace

uintptr_t StartWipeStrided(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                           int interval, int columns, int rows, int stride_x, int stride_y) {
  RecordStandInCall("StartWipe", effect, interval, columns, rows);
  if (effect < 1 || effect > 6) return static_cast<uintptr_t>(effect - 1);
  g_wipe.destination = destination;
  g_wipe.source = source;
  return win::SetTimer(window, TIMER_WIPE, static_cast<uint32_t>(interval), WipeWholeStep);
}

uintptr_t StartWipeGrid(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect, int interval,
                        int columns, int rows) {
  return StartWipeStrided(window, destination, source, effect, interval, columns, rows, 1, 1);
}

void StopWipe(win::Hwnd window, int post) {
  win::KillTimer(window, TIMER_WIPE);
  g_wipe.destination = g_wipe.source = nullptr;
  if (post == 1) win::PostMessage(window, UM_NEXT_STEP, 0, 0);
}

void SetWipeKeyColor(int index) { g_wipe.key = index; }
