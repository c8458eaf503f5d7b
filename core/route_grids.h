// The two route work grids of the movement flood, obtained with the game-data blocks: the route
// grid (48 x 48 cells) and the flood's ring queue.
#pragma once

#include <cstdint>

// One cell of the route grid.
struct RouteCell {
  uint8_t step_cost;  // cost of entering the cell; 255 = cannot be entered
  uint8_t mark;       // ROUTE_MARK_...
  uint16_t cost;      // cheapest total cost from the start hex; 0xFFFF = not reached
};
static_assert(sizeof(RouteCell) == 4);

constexpr int kRouteGridSide = 48;
constexpr int kRouteGridCells = kRouteGridSide * kRouteGridSide;
// One place for every cell of the grid: a cell waits at most once at a time, so the ring can
// never wrap onto cells still waiting.
constexpr int ROUTE_QUEUE_SIZE = kRouteGridCells;
static_assert(ROUTE_QUEUE_SIZE > 40 * 40, "every playable cell must find a place in the ring");

// One waiting cell of the ring queue.
struct RouteQueueEntry {
  uint8_t x, y;
};

// Obtains both work areas (ending the program when memory is short); 1 once the grid exists.
int AllocRouteGrids();
// Gives both areas back and clears both pointers.
void FreeRouteGrids();
// The two work areas, null while not held.
RouteCell* GetRouteGridArea();
RouteQueueEntry* GetRouteQueueArea();
