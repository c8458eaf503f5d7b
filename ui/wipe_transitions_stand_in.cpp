// Stand-in until the wipe transitions land: every effect copies the whole source in one step,
// one interval after the start, then repaints the window and posts UM_NEXT_STEP (1, 0), so the
// screens that chain wipes step through their sequence with the right pictures at the end of
// each step.
#include "core/messages.h"
#include "core/stand_in_log.h"
#include "media/dib_picture.h"
#include "platform/win/win.h"
#include "ui/wipe_transitions.h"

namespace {

// Keeps one shared record of the pending wipe, which the start functions fill and a one-shot timer
// callback reads later. StartWipeGrid and StartWipeStrided both go through StartWipeEx, which
// stores pictures, strides and offset before StartWipe sets the timer. The record holds plain
// pointers and owns neither picture, so both must outlive the tick or be dropped through StopWipe.
struct Wipe {
  DibPicture* destination = nullptr;
  DibPicture* source = nullptr;
  int offset_x = 0, offset_y = 0;
  int stride_x = 0, stride_y = 0;
  int key = SPRITE_KEY_INDEX;
};

Wipe g_wipe;

void WipeWholeStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  // A timer set with SetTimer repeats, so without this each interval would copy again and post
  // another step.
  win::KillTimer(window, TIMER_WIPE);
  // The pictures are null after StopWipe or ResetWipes; a bare StartWipe then copies nothing, yet
  // the window still gets its next step.
  if (g_wipe.destination && g_wipe.source) {
    BlitKeyed(g_wipe.destination, g_wipe.offset_x, g_wipe.offset_y, g_wipe.source->GetWidth(),
              g_wipe.source->GetHeight(), g_wipe.source, 0, 0, g_wipe.key);
  }
  win::InvalidateRect(window, nullptr, false);
  // Paints at once, so the new picture is shown before the posted message is handled.
  win::UpdateWindow(window);
  win::PostMessage(window, UM_NEXT_STEP, 1, 0);
}

}  // namespace

intptr_t StartWipe(win::Hwnd window, int effect, uint32_t interval_ms) {
  RecordStandInCall("StartWipe", effect, static_cast<int>(interval_ms));
  // Effect 0 answers -1 and effect 7 answers 6, with no timer set.
  if (effect < 1 || effect > 6) return effect - 1;
  return static_cast<intptr_t>(win::SetTimer(window, TIMER_WIPE, interval_ms, WipeWholeStep));
}

intptr_t StartWipeEx(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect, uint32_t interval_ms,
                     int columns, int rows, int stride_x, int stride_y, int offset_x, int offset_y) {
  g_wipe.destination = destination;
  g_wipe.source = source;
  g_wipe.stride_x = stride_x;
  g_wipe.stride_y = stride_y;
  g_wipe.offset_x = offset_x;
  g_wipe.offset_y = offset_y;
  return StartWipe(window, effect, interval_ms);
}

intptr_t StartWipeStrided(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                          uint32_t interval_ms, int columns, int rows, int stride_x, int stride_y) {
  return StartWipeEx(window, destination, source, effect, interval_ms, columns, rows, stride_x, stride_y, 0, 0);
}

intptr_t StartWipeGrid(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                       uint32_t interval_ms, int columns, int rows) {
  // Passing the stored strides back in leaves them unchanged, while the offset returns to 0, 0.
  return StartWipeEx(window, destination, source, effect, interval_ms, columns, rows, g_wipe.stride_x,
                     g_wipe.stride_y, 0, 0);
}

void StopWipe(win::Hwnd window, int post) {
  win::KillTimer(window, TIMER_WIPE);
  // Strides, offset and key survive a stop; only the pictures are forgotten.
  g_wipe.destination = g_wipe.source = nullptr;
  if (post == 1) win::PostMessage(window, UM_NEXT_STEP, 0, 0);
}

void SetWipeKeyColor(int index) { g_wipe.key = index; }
int GetWipeStrideX() { return g_wipe.stride_x; }
int GetWipeStrideY() { return g_wipe.stride_y; }
void ResetWipes() { g_wipe = Wipe{}; }
