// The recipe the picture notices share: the background picture and its back buffer, sized and
// centred on the screen; the OK strip of "Evt2_bt.bmp"; and a notice that cannot get its picture
// ending at once, so that nothing waits on a notice nobody can see.
#pragma once

#include "info/info_kit.h"

struct NoticePictures {
  Picture background;
  Picture back;
};

// Loads the background, makes the back buffer of its size with the background copied in and
// sizes the dialog to it without moving it. False when the background has no pixels (the caller
// ends the dialog at once with its cancel value), or when the dialog was closed under a box
// meanwhile (the caller goes no further).
bool OpenNoticePictures(win::Hwnd dialog, const char* name, NoticePictures* pictures);
// The same, ending the dialog with 0 when the background has no pixels.
bool OpenNoticePicturesOrEnd(win::Hwnd dialog, const char* name, NoticePictures* pictures);
void FreeNoticePictures(NoticePictures* pictures);
// What a notice's WM_DESTROY frees: at once, or, when a handler of the notice still runs (its
// opening waits for a box under which the game closed it), once that handler has returned.
void ReleaseNoticePictures(win::Hwnd dialog, NoticePictures* pictures);
// Centres the dialog on the screen (CenterWindowOn the desktop, mode 1).
void CentreOnScreen(win::Hwnd dialog);

// The OK strip, 116 x 16: piece (0, 0) normal, (0, 16) pressed, key 250.
constexpr int kOkStripWidth = 116;
constexpr int kOkStripHeight = 16;
void DrawOkStrip(DibPicture* into, int x, int y, bool pressed);
// Draws the pressed strip into the back buffer and redraws only the strip.
void PressOkStrip(win::Hwnd dialog, DibPicture* back, int x, int y);
// A click on a notice closed by a click: the first presses the strip (with its sound) and closes
// the notice half a second later; a second click before that closes it at once.
void ClickToClose(win::Hwnd dialog, DibPicture* back, int ok_x, int ok_y);

// A notice closed by a click on it, as the level-up and the technology notices are: its
// background, its pictures, how its content is drawn from the dialog's parameter, its OK strip's
// place, the sound it opens with (-1 none) and what it stops when it closes (null nothing).
struct ClickNotice {
  const char* background;
  NoticePictures* pictures;
  void (*compose)(win::Hwnd dialog, int parameter);
  int ok_x, ok_y;
  int opening_sound;
  void (*on_close)(win::Hwnd dialog);
};
// The dialog procedure such a notice shares: opens its pictures (ending at once without them),
// composes and centres it, paints its back buffer, closes on a click, and on WM_DESTROY stops
// what it runs and frees its pictures.
intptr_t ClickNoticeMessage(const ClickNotice& notice, win::Hwnd dialog, win::Msg msg,
                            win::LParam lp);
