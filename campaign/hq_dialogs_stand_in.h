// The headquarters dialogs the developer test frame opens over the frame: the weapon
// production, the weapon modification and the campaign's top menu (each on template 534).
// Stand-in until those headquarters screens land: defined in hq_dialogs_stand_in.cpp; each
// records its opening ("ProductionDlgProc", "ModificationDlgProc", "TopMenuDlgProc") and ends
// the dialog at once with 0.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

intptr_t ProductionDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
intptr_t TopMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
