#include "ai/strategy_map_window.h"

#include "core/stand_in_log.h"

// Stand-ins until the strategic evaluation viewer lands: each records its call.
void OpenStrategyMapWindow(win::Hwnd /*owner*/) { RecordStandInCall("OpenStrategyMapWindow"); }
void ToggleStrategyMapWindow() { RecordStandInCall("ToggleStrategyMapWindow"); }
void CloseStrategyMapWindow() { RecordStandInCall("CloseStrategyMapWindow"); }
