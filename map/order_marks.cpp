#include "map/order_marks.h"

namespace {
int g_calls = 0;
}

// Stand-in until the order marks land: counts the request and marks nothing.
void MarkAttackTargets(RouteRequest* /*request*/) { ++g_calls; }

int GetMarkAttackTargetsCallCount() { return g_calls; }
void ClearMarkAttackTargetsCallCount() { g_calls = 0; }
