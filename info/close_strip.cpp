/*
 * Takes a click on the strip through a fixed order: start the closing, run the caller's first,
 * copy the pressed piece into the back buffer, redraw the strip's area, then play the sound.
 */
#include "info/close_strip.h"

#include "info/info_kit.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "ui/deferred_actions.h"

void ClickCloseStrip(win::Hwnd window, DibPicture* back, const win::Rect& strip, const char* sheet,
                     int sx, int sy, void (*first)()) {
  if (StartAutoClose(window, 0) != 0) return;  // the second click closed it
  if (first != nullptr) first();
  Picture pieces = LoadDataPicture(sheet);
  BlitKeyed(back, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top,
            pieces.get(), sx, sy, SPRITE_KEY_INDEX);
  RedrawArea(window, strip.left, strip.top, strip.right, strip.bottom);
  PlaySoundEffect(10);
}
