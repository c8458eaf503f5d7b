// What the tests see of the modal dialogs the program runs: the ones up now, and a log of every
// one run. The window system keeps the log, as it keeps its other logs of what it showed (message
// boxes, pop-up menus, file dialogs, flashed windows), only where a script drives the program and
// reads them back: on the headless backend started by win::headless::Init. A player's game never
// reads them, and a long play would grow them by an entry for each box it showed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/win_types.h"

namespace win {

// One modal dialog as the program ran it: logged when it opens (so that a script sees it while
// it is up), completed when its loop ends. The template id is -1 for an indirect template.
struct DialogCall {
  int template_id = -1;
  std::string title;     // the template's caption, then the dialog's text when it ended
  Hwnd owner = nullptr;  // as the program passed it
  DlgProc proc = nullptr;
  LParam param = 0;
  Hwnd dialog = nullptr;  // null until the dialog exists (and when its creation failed)
  bool open = true;       // false once the loop has ended
  intptr_t result = 0;    // the loop's answer, once ended
};

// The modal dialogs run since the log was last cleared, oldest first (nested ones after the
// dialog that opened them); empty while the logs are not kept. A headless start clears it.
const std::vector<DialogCall>& DialogLog();
void ClearDialogLog();

// The modal dialogs whose loops run now, outermost first, whether or not the logs are kept.
std::vector<DialogCall> OpenDialogs();

// Whether the window system keeps its logs of what it showed (the dialogs above, and
// MessageBoxLog, PopupMenuLog, FileDialogLog, FlashWindowLog). Each start of the window system
// sets it from its backend: on for the headless backend started by win::headless::Init, off for
// a player's game. What was logged stays until it is cleared.
void KeepCallLogs(bool keep);
bool CallLogsKept();

}  // namespace win
