#include "map/comment_window.h"

#include "platform/win/mdi.h"

// Stand-in until the comment window lands: the default handling only.
win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}
