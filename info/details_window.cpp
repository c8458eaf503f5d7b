/*
 * Handles the messages that windows showing one prepared picture have in common. A
 * DetailsWindowKind supplies the back picture, the strip and the drawing function, so the same
 * switch serves each kind.
 */
#include "info/details_window.h"

#include "info/close_strip.h"
#include "media/sound_effects.h"
#include "platform/win/win.h"

win::LResult DetailsWindowMessage(const DetailsWindowKind& kind, win::Hwnd window, win::Msg msg,
                                  win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_PAINT:
      PaintFromPicture(window, kind.back->get());
      return 0;
    case win::WM_CLOSE:
      win::ShowWindow(window, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      return BodyHitTest(window, lp, {kind.close_strip});
    case win::WM_LBUTTONDOWN:
      if (Inside(kind.close_strip, MousePoint(lp)))
        ClickCloseStrip(window, kind.back->get(), kind.close_strip, kind.strip_sheet, kind.strip_x,
                        kind.strip_y);
      return 0;
    default:
      // The update message differs by kind and is known only at run time, so it cannot be a case
      // label.
      if (msg == kind.update) {
        PlaySoundEffect(49);
        kind.draw(window, static_cast<int>(lp));
        return 0;
      }
      return win::DefWindowProc(window, msg, wp, lp);
  }
}
