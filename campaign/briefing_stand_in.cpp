// Stand-in until the operation briefing lands.
#include "campaign/briefing_stand_in.h"

#include "core/stand_in_log.h"

void ShowBriefing(int country) { RecordStandInCall("ShowBriefing", country); }
