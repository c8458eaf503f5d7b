#include "info/game_message.h"

#include "rules/stand_in_calls.h"

// Stand-in until the face message box lands: records the call and answers OK.
int ShowGameMessage(win::Hwnd /*owner*/, int commander, const char* /*text*/) {
  RecordStandInCall("ShowGameMessage", commander);
  return 1;
}
