// The headquarters screens that BkWindow runs and that are not built yet: the section menu, the
// strengthening section, re-equipment and modification. Each
// stand-in records its call and answers at once, so that the whole campaign can be walked.
// Stand-ins until the headquarters screens land.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The section menu: 0 (back to the top menu).
int ShowSectionMenu(win::Hwnd owner, int value);
// The strengthening section opened on a tab; returns at once.
void OpenStrengthenTab(int tab);
int ShowReequip(win::Hwnd owner);
// The modification screen (template 534): ends at once with 0.
intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// What the next call of a stand-in answers instead of its own answer, in order (tests): the
// name is the function's ("ShowSectionMenu").
void QueueHqFlowAnswer(const char* function, int answer);
// No queued answer, as at start (tests between cases).
void ResetHqFlowStandIns();
