#include "core/stand_in_log.h"
#include "shell/about_box.h"

// Stand-in until the About box lands: records the call.
int ShowAboutBox(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowAboutBox");
  return 1;
}
