// Stand-in until the corps picker lands.
#include "campaign/corps_picker_stand_in.h"

#include "core/stand_in_log.h"

int ShowCorpsPicker(win::Hwnd /*owner*/, int x, int y, int corps) {
  RecordStandInCall("ShowCorpsPicker", x, y, corps);
  return 255;
}
