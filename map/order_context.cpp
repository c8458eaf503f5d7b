#include "map/order_context.h"

#include "core/stand_in_log.h"

namespace {
OrderContext g_context;
}  // namespace

OrderContext* GetOrderContext() { return &g_context; }
void ResetOrderContext() { g_context = OrderContext{}; }
int GetOrderState() { return g_context.orderState; }
void SetOrderState(int state) { g_context.orderState = state; }

// Stand-in until the order executor lands: the right click is recorded and changes nothing.
int CancelOrder() {
  RecordStandInCall("CancelOrder", g_context.orderState);
  return 0;
}

// Stand-in until the order executor lands: recorded; no range is shown.
int ShowEnemyRange(uint16_t place) {
  RecordStandInCall("ShowEnemyRange", place & 0xFF, place >> 8);
  return 0;
}

// Stand-in until the order executor lands: recorded only.
void EndEnemyRange() { RecordStandInCall("EndEnemyRange"); }
