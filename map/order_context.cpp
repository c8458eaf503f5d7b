#include "map/order_context.h"

// Stand-in until the order executor lands: nothing is ordered but what a test sets.
namespace {
int g_order_state = ORDER_IDLE;
}  // namespace

int GetOrderState() { return g_order_state; }
void SetOrderState(int state) { g_order_state = state; }
