// The headquarters screens that BkWindow runs and that are not built yet: the section menu, the
// strengthening section, re-equipment, corps organisation, operation selection,
// briefing and appointment, and the three-face confirmation of the appointed commanders. Each
// stand-in records its call and answers at once, so that the whole campaign can be walked.
// Stand-ins until the headquarters screens land.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

#include "campaign/modification_tab.h"  // ModificationDlgProc, built
#include "campaign/section_menu.h"
#include "campaign/strengthen_frame.h"

int ShowReequip(win::Hwnd owner);
// The roster tab (template 181); ends at once with 0.
int ShowRoster(win::Hwnd owner);
int ShowCorpsOrganization(win::Hwnd owner);
// The operation table the selection screen rebuilds; nothing is built.
void BuildOperationTable(win::Hwnd window);
// The first open stage of the current chapter by the selection screen's rules (chapter 5: the
// first of the operations still to choose that was not chosen yet), or -1.
int ShowSelectOperation(win::Hwnd owner, int value);
// The briefing of the stage: answers the stage.
int ShowBriefing(win::Hwnd owner, int stage);
// The sortie slots get the first three corps of the player that have a commander and stored
// troops (255 for the others): 1.
int ShowAppointCommanders(win::Hwnd owner);
// The same for a final operation; the appointed corps also record the stage and take state 9.
int ShowAppointFinalCommanders(win::Hwnd owner, int stage);

// What the next call of a stand-in answers instead of its own answer, in order (tests): the
// name is the function's ("ShowSelectOperation", "ShowBriefing", "ShowAppointCommanders",
// "ShowAppointFinalCommanders", "ShowSectionMenu").
void QueueHqFlowAnswer(const char* function, int answer);
// No queued answer, as at start (tests between cases).
void ResetHqFlowStandIns();
