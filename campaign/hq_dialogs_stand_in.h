// The headquarters dialogs the developer test frame opens over the frame: the weapon
// production, the weapon modification and the campaign's top menu (each on template 534).
// The top menu and the modification tab are the campaign's own. Stand-in until the production
// screen lands: defined in hq_dialogs_stand_in.cpp, it records its opening ("ProductionDlgProc")
// and ends the dialog at once with 0.
#pragma once

#include <cstdint>

#include "campaign/hq_flow_stand_in.h"
#include "campaign/modification_tab.h"
#include "campaign/top_menu.h"
#include "platform/win/win_types.h"

#include "campaign/production_tab.h"
