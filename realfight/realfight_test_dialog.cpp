#include "realfight/realfight_test_dialog.h"

#include "core/stand_in_log.h"

// Stand-in until the battle viewer lands: records the call.
void RunRealFightTestDialog(win::Hwnd /*owner*/) { RecordStandInCall("RunRealFightTestDialog"); }
