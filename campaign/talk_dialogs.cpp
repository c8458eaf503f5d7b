#include "campaign/talk_dialogs.h"

#include "core/stand_in_log.h"

namespace {
TalkDialogCounts g_counts{};
}

// Stand-ins until the talk dialogs land: each counts the request; the queued messages stay in
// the event message table where the dialog would read them.
int ShowEventTalkDialog(win::Hwnd /*owner*/) {
  ++g_counts.event_talk;
  return 1;
}
int ShowSituationTalkDialog(win::Hwnd /*owner*/) {
  ++g_counts.situation_talk;
  return 1;
}
int ShowEventTalk(win::Hwnd /*owner*/, const char* /*picture*/, int /*parameter*/) {
  ++g_counts.campaign_talk;
  return 1;
}

// Stand-in until the army registration lands: records the call; the three lines stay in the
// event message table.
int ShowArmyRegistration(win::Hwnd /*owner*/, const char* /*picture*/, int parameter) {
  RecordStandInCall("ShowArmyRegistration", parameter);
  return 1;
}

TalkDialogCounts GetTalkDialogCounts() { return g_counts; }
void ClearTalkDialogCounts() { g_counts = {}; }
