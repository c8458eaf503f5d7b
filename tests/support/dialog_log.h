// The modal dialogs the game ran, as the window system logged them, and the ones up now: the
// notices and boxes of a kind found by their dialog procedure. What is up now comes from the
// running dialogs, not from the log, so the steps that close or click one work as well in a play
// that keeps no log (a long play, as a player's game keeps none).
#pragma once

#include <vector>

#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/level_up_notice.h"
#include "info/rule_notices.h"
#include "info/turn_start_notice.h"
#include "platform/headless/headless.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"

namespace dialog_log {

inline std::vector<win::DialogCall> Of(win::DlgProc proc) {
  std::vector<win::DialogCall> out;
  for (const win::DialogCall& call : win::DialogLog())
    if (call.proc == proc) out.push_back(call);
  return out;
}

inline int Count(win::DlgProc proc) { return static_cast<int>(Of(proc).size()); }

// The dialog of that procedure that is up now (the outermost of them), or null.
inline win::Hwnd Open(win::DlgProc proc) {
  for (const win::DialogCall& call : win::OpenDialogs())
    if (call.proc == proc && call.dialog != nullptr) return call.dialog;
  return nullptr;
}

// Closes the latest dialog that is up (WM_CLOSE posted once to each), as a script step: true
// when there was one to close. A dialog that does not close on WM_CLOSE is left to the clock.
inline bool CloseTheOpenDialog() {
  static win::Hwnd last = nullptr;
  const std::vector<win::DialogCall> open = win::OpenDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (it->dialog == nullptr) continue;
    if (it->dialog == last) return false;
    last = it->dialog;
    win::PostMessage(it->dialog, win::WM_CLOSE, 0, 0);
    return true;
  }
  return false;
}

// A player's click on the picture notice that is up (the latest one shown), as a script step:
// true when there was one to click.
inline bool ClickAwayANotice() {
  const std::vector<win::DialogCall> open = win::OpenDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    const bool notice = it->proc == TechAcquiredDialogProc || it->proc == GameMessageDialogProc ||
                        it->proc == SmallEventDialogProc || it->proc == LevelUpDialogProc ||
                        it->proc == TurnStartDialogProc;
    if (!notice || it->dialog == nullptr || !win::IsWindowVisible(it->dialog)) continue;
    win::Rect r;
    win::GetWindowRect(it->dialog, &r);
    win::headless::Click(r.left + 10, r.top + 10);
    return true;
  }
  return false;
}

}  // namespace dialog_log
