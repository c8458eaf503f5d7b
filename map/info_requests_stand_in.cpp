// Stand-ins until the map windows land.
#include "map/info_requests_stand_in.h"

#include "core/stand_in_log.h"

namespace {
std::string g_comment;
}  // namespace

// The text is copied, so the caller's buffer may go afterwards. Null needs its own case because a
// std::string cannot be assigned from a null pointer.
void ShowCommentText(const char* text) { g_comment = text ? text : ""; }
const std::string& GetLastCommentText() { return g_comment; }


int ShowSelectedRange() {
  RecordStandInCall("ShowSelectedRange");
  return 1;
}

int ShowOccupation(win::Hwnd, int country, int building) {
  RecordStandInCall("ShowOccupation", country, building);
  return 1;
}

void ResetInfoRequests() { g_comment.clear(); }
