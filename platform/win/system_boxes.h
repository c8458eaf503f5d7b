// Real message boxes and pop-up menus for the interactive backend: modal windows drawn by the
// layer itself. The SDL backend installs them with SetMessageBoxPresenter and
// SetPopupMenuPresenter.
#pragma once

#include "platform/win/menu.h"
#include "platform/win/message_box.h"

namespace win {

// Shows the box as a modal dialog over its owner with the buttons of its type; answers the
// button chosen (Escape answers Cancel, or OK for a box with only OK).
int ShowSystemMessageBox(const MessageBoxCall& call);
// True while a box owned by the desktop is up: it holds every window of the game in front of
// them all until it is answered.
bool DesktopBoxUp();
// Posts the message once no box owned by the desktop is up any more, or at once when none is: a
// question that would open behind such a box waits for it to be answered. The same message to the
// same window is posted once, however often it was asked for meanwhile.
void PostOnceDesktopBoxesAnswered(Hwnd window, Msg message, WParam wp, LParam lp);

// Shows the menu at its point and waits for a click; answers the command (0: none).
int ShowSystemPopupMenu(const PopupMenuCall& call);

}  // namespace win
