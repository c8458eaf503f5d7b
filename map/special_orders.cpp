#include "map/special_orders.h"

#include "core/stand_in_log.h"

// Stand-in until the special orders dialog lands: records the call; nothing is chosen.
int ShowSpecialOrders(win::Hwnd /*owner*/, int corps, int country) {
  RecordStandInCall("ShowSpecialOrders", corps, country);
  return 0;
}
