#include "map/order_context.h"

#include "core/stand_in_log.h"

// Stand-in until the order executor lands: nothing is ever ordered.
int GetOrderState() { return ORDER_IDLE; }

// Stand-in until the order executor lands: nothing is ever pending; the call is recorded.
int CancelOrder() {
  RecordStandInCall("CancelOrder");
  return 0;
}
