#include "core/route_grids.h"

#include <cstdlib>

#include "core/game_blocks.h"

namespace {
// No reset (lifetime): the route grids, held with the game blocks from start to end.
RouteCell* g_grid = nullptr;
// No reset (lifetime): the grids' queue, held with the grids.
RouteQueueEntry* g_queue = nullptr;
}  // namespace

int AllocRouteGrids() {
  if (!g_grid) g_grid = static_cast<RouteCell*>(AllocOrExit(sizeof(RouteCell) * kRouteGridCells));
  if (!g_queue) {
    g_queue =
        static_cast<RouteQueueEntry*>(AllocOrExit(sizeof(RouteQueueEntry) * ROUTE_QUEUE_SIZE));
  }
  return g_grid ? 1 : 0;
}

void FreeRouteGrids() {
  std::free(g_grid);
  std::free(g_queue);
  g_grid = nullptr;
  g_queue = nullptr;
}

RouteCell* GetRouteGridArea() { return g_grid; }
RouteQueueEntry* GetRouteQueueArea() { return g_queue; }
