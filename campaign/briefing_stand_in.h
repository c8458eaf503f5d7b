// The operation briefing the operation window's button opens.
// Stand-in until the operation briefing lands: defined in briefing_stand_in.cpp.
#pragma once

// The briefing of the country's operation (255: the country whose turn it is). The stand-in
// records the call ("ShowBriefing", country) and shows nothing.
void ShowBriefing(int country);
