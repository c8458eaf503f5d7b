// The modal dialogs the game ran, as the window system logged them: the notices and boxes of a
// kind found by their dialog procedure.
#pragma once

#include <vector>

#include "platform/win/dialog.h"

namespace dialog_log {

inline std::vector<win::DialogCall> Of(win::DlgProc proc) {
  std::vector<win::DialogCall> out;
  for (const win::DialogCall& call : win::DialogLog())
    if (call.proc == proc) out.push_back(call);
  return out;
}

inline int Count(win::DlgProc proc) { return static_cast<int>(Of(proc).size()); }

// The dialog of that procedure that is up now, or null.
inline win::Hwnd Open(win::DlgProc proc) {
  for (const win::DialogCall& call : win::DialogLog())
    if (call.proc == proc && call.open && call.dialog != nullptr) return call.dialog;
  return nullptr;
}

}  // namespace dialog_log
