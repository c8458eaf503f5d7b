// What the information windows ask of the tactical map not built yet: a hint in the comment
// window, a troop selected from outside the map, the selected troop's marks shown again
// and the base-occupation announcement.
// Stand-in until the map windows land: each defined in info_requests_stand_in.cpp.
#pragma once

#include <string>

#include "map/display_sight.h"
#include "map/select_troop.h"
#include "platform/win/win_types.h"

// Sends the text to the comment window. The stand-in keeps it (null as the empty text).
void ShowCommentText(const char* text);
// The text last sent, for tests.
const std::string& GetLastCommentText();
// Redraws the selected troop's marks: 0 when none is selected, else 1. The stand-in records the
// call ("ShowSelectedRange") and answers 1.
int ShowSelectedRange();
// The modal base-occupation announcement: 1 when it has closed. The stand-in records the call
// ("ShowOccupation", country, building) and answers 1.
int ShowOccupation(win::Hwnd parent, int country, int building);
// Nothing kept, as at start (tests between cases).
void ResetInfoRequests();
