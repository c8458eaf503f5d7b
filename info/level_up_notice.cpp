#include "info/level_up_notice.h"

#include "core/stand_in_log.h"
#include "model/troop.h"

// Stand-in until the picture notices land: records the troop and the level it shows.
int ShowLevelUpDialog(win::Hwnd /*owner*/, uint16_t troop) {
  Troop t;
  RecordStandInCall("ShowLevelUpDialog", troop, t.Attach(troop) ? t.GetLevel() : 0);
  return 1;
}
