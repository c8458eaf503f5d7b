#include "map/order_context.h"

// Stand-in until the order executor lands: nothing is ever ordered.
int GetOrderState() { return ORDER_IDLE; }
