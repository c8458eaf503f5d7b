/*
 * Runs picture notices from opening to closing. The pictures are loaded and the dialog sized to
 * them, the notice's compose function draws into the back buffer, and each paint copies that
 * buffer out. The first click presses the OK strip and starts a timed close; WM_CLOSE ends the
 * dialog with 1 and WM_DESTROY releases the pictures.
 */
#include "info/notice_kit.h"

#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/deferred_actions.h"
#include "ui/center_window.h"

bool OpenNoticePictures(win::Hwnd dialog, const char* name, NoticePictures* pictures) {
  // A box over an unreadable picture may have let the game close the notice meanwhile.
  if (!LoadScreenPictures(dialog, name, &pictures->background, &pictures->back) ||
      !win::IsWindow(dialog))
    return false;
  win::SetWindowPos(dialog, nullptr, 0, 0, pictures->background->GetWidth(),
                    pictures->background->GetHeight(),
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  return true;
}

bool OpenNoticePicturesOrEnd(win::Hwnd dialog, const char* name, NoticePictures* pictures) {
  if (OpenNoticePictures(dialog, name, pictures)) return true;
  win::EndDialog(dialog, 0);
  return false;
}

void FreeNoticePictures(NoticePictures* pictures) {
  pictures->background.reset();
  pictures->back.reset();
}

void ReleaseNoticePictures(win::Hwnd dialog, NoticePictures* pictures) {
  // Only the pointer is captured, so the NoticePictures must outlive the dialog and a handler of
  // it that is still running.
  win::ReleaseAfterWindowCalls(dialog, [pictures] { FreeNoticePictures(pictures); });
}

void CentreOnScreen(win::Hwnd dialog) { CenterWindowOn(win::GetDesktopWindow(), dialog, 1); }

void DrawOkStrip(DibPicture* into, int x, int y, bool pressed) {
  Picture strip = LoadDataPicture("Evt2_bt.bmp");
  BlitKeyed(into, x, y, kOkStripWidth, kOkStripHeight, strip.get(), 0, pressed ? kOkStripHeight : 0,
            SPRITE_KEY_INDEX);
}

void PressOkStrip(win::Hwnd dialog, DibPicture* back, int x, int y) {
  DrawOkStrip(back, x, y, true);
  RedrawArea(dialog, x, y, x + kOkStripWidth, y + kOkStripHeight);
}

void ClickToClose(win::Hwnd dialog, DibPicture* back, int ok_x, int ok_y) {
  // Non-zero means this click closed the notice, so nothing more is drawn: back may already have
  // been freed with the other pictures.
  if (StartAutoClose(dialog, 500) != 0) return;
  PressOkStrip(dialog, back, ok_x, ok_y);
  PlaySoundEffect(42);
}

intptr_t ClickNoticeMessage(const ClickNotice& notice, win::Hwnd dialog, win::Msg msg,
                            win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (!OpenNoticePicturesOrEnd(dialog, notice.background, notice.pictures)) return 1;
      // The dialog's creation parameter goes to compose, which must finish its drawing in the back
      // buffer here, since WM_PAINT only copies it.
      notice.compose(dialog, static_cast<int>(lp));
      if (!win::IsWindow(dialog)) return 1;  // closed under a box over a picture
      CentreOnScreen(dialog);
      if (notice.opening_sound >= 0) PlaySoundEffect(notice.opening_sound);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, notice.pictures->back.get());
      return 1;
    case win::WM_LBUTTONDOWN:
      ClickToClose(dialog, notice.pictures->back.get(), notice.ok_x, notice.ok_y);
      return 1;
    case win::WM_CLOSE:
      if (notice.on_close != nullptr) notice.on_close(dialog);
      win::EndDialog(dialog, 1);
      return 1;
    case win::WM_DESTROY:
      // WM_CLOSE has run on_close already when the notice ended that way, so on_close must bear
      // being called twice.
      if (notice.on_close != nullptr) notice.on_close(dialog);
      ReleaseNoticePictures(dialog, notice.pictures);
      return 1;
    default:
      return 0;
  }
}
