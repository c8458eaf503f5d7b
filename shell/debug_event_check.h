// The developer's event check (template 178): the scenario event triggers fired with a turn,
// a trigger, two countries, two commanders, a hex and a campaign flag typed in. The frame opens
// it with ShowEventCheckDialog (shell/debug_tools.h).
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "shell/debug_tools.h"

// The entries of the trigger list; a position is the trigger number.
constexpr int kEventCheckTriggerCount = 15;

intptr_t EventCheckDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Fills the edits and lists with their first values.
void InitEventCheckDialog(win::Hwnd dialog);
// Sets or clears the typed campaign flag, then runs the triggers with the dialog's values and
// the dialog as owner. A flag number of 255 (there are 255 flags, 0 to 254) is refused with a
// message and nothing runs. Answers what the triggers answered, 0 when refused.
int RunEventCheck(win::Hwnd dialog);
