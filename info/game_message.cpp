#include "info/game_message.h"

#include "core/stand_in_log.h"

// Stand-in until the face message box lands: records the call and answers OK.
int ShowGameMessage(win::Hwnd /*owner*/, int commander, const char* /*text*/) {
  RecordStandInCall("ShowGameMessage", commander);
  return 1;
}
