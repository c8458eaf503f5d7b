// The strengthening tab that is not built yet: modification. Its stand-in records its call and
// ends at once; the strengthening's visit then ends as well.
// Stand-in until the modification tab lands.
#pragma once

#include <cstdint>

#include "campaign/section_menu.h"
#include "campaign/strengthen_frame.h"
#include "platform/win/win_types.h"

// The modification screen (template 534): ends at once with 0.
intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Nothing to forget (tests between cases).
void ResetHqFlowStandIns();
