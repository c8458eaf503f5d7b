// The strengthening tabs that are not built yet: re-equipment and roster. Each stand-in records
// its call and ends at once; the strengthening's visit then ends as well.
// Stand-ins until the re-equipment and roster tabs land.
#pragma once

#include <cstdint>

#include "campaign/modification_tab.h"  // ModificationDlgProc, built
#include "campaign/section_menu.h"
#include "campaign/strengthen_frame.h"
#include "platform/win/win_types.h"

int ShowReequip(win::Hwnd owner);
// The roster tab (template 181); ends at once with 0.
int ShowRoster(win::Hwnd owner);
// Nothing to forget (tests between cases).
void ResetHqFlowStandIns();
