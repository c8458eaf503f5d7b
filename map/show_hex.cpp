#include "map/show_hex.h"

#include "core/stand_in_log.h"

// Stand-in until the order executor lands: records the request and moves no view.
void ShowHexInView(int x, int y, int command) { RecordStandInCall("ShowHexInView", x, y, command); }
