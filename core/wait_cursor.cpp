#include "core/wait_cursor.h"

#include "platform/win/win.h"

// The system's own shapes: the hourglass while a game is read or written, the arrow after it.
// The next mouse move over a window puts back that window's class cursor, as on the desktop.
void ShowWaitCursor() { win::SetCursor(win::LoadCursor(nullptr, win::IDC_WAIT)); }
void ShowArrowCursor() { win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW)); }
