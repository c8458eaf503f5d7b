// The strengthening tabs that are not built yet: re-equipment, roster and modification. Each
// stand-in records its call and ends at once; the strengthening's visit then ends as well.
// Stand-ins until the re-equipment, roster and modification tabs land.
#pragma once

#include <cstdint>

#include "campaign/section_menu.h"
#include "campaign/strengthen_frame.h"
#include "platform/win/win_types.h"

int ShowReequip(win::Hwnd owner);
// The roster tab (template 181); ends at once with 0.
int ShowRoster(win::Hwnd owner);
// The modification screen (template 534): ends at once with 0.
intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Nothing to forget (tests between cases).
void ResetHqFlowStandIns();
