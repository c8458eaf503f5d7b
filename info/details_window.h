// What the technology details and the terrain details windows do alike: each shows one picture,
// is dragged by its body but for its close strip, hides when closed, and is drawn anew for the
// subject its update message names.
#pragma once

#include "info/info_kit.h"
#include "platform/win/win_types.h"

struct DetailsWindowKind {
  Picture* back;            // the window's back buffer
  win::Rect close_strip;    // the strip that closes it, in client coordinates
  const char* strip_sheet;  // where the strip's pressed look is, and at which place
  int strip_x, strip_y;
  win::Msg update;  // the message that draws it for the subject in its lParam
  void (*draw)(win::Hwnd window, int subject);
};

// The window's messages but its creation and destruction; what it does not take goes to
// DefWindowProc.
win::LResult DetailsWindowMessage(const DetailsWindowKind& kind, win::Hwnd window, win::Msg msg,
                                  win::WParam wp, win::LParam lp);
