// The headquarters dialogs the developer test frame opens over the frame: the weapon
// production, the weapon modification and the campaign's top menu (each on template 534).
// The top menu is the campaign's own; the modification screen's stand-in is the headquarters
// flow's. Stand-in until the production screen lands: defined in hq_dialogs_stand_in.cpp, it
// records its opening ("ProductionDlgProc") and ends the dialog at once with 0.
#pragma once

#include <cstdint>

#include "campaign/hq_flow_stand_in.h"
#include "campaign/top_menu.h"
#include "platform/win/win_types.h"

#include "campaign/production_tab.h"
