#include "map/comment_window.h"

#include "core/stand_in_log.h"
#include "platform/win/mdi.h"

// Stand-in until the comment window lands: the default handling only.
win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}

// Stand-in until the comment window lands: the hovered hex is recorded.
void ShowHoverComment(uint16_t place) { RecordStandInCall("ShowHoverComment", place & 0xFF, place >> 8); }
