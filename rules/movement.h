// Movement range and routes: the cheapest cost of every hex a troop can reach in one order, the
// hexes it cannot enter, enemy zones of control, the enemies it can attack from where it stands
// and the carriers it can board; and the route to a chosen hex as single-hex steps.
#pragma once

#include <cstdint>

#include "core/route_grids.h"

enum RouteMark : uint8_t {
  ROUTE_MARK_NONE = 0,
  ROUTE_MARK_REACH = 1,    // reached (during the flood: waiting in the queue)
  ROUTE_MARK_ZOC = 2,      // in an enemy zone of control
  ROUTE_MARK_ENEMY = 3,    // an enemy troop that can be attacked
  ROUTE_MARK_CARRIER = 4,  // a carrier that can be boarded
};

constexpr uint16_t ROUTE_COST_UNREACHED = 0xFFFF;
constexpr uint8_t ROUTE_STEP_BLOCKED = 255;
constexpr int MAX_ROUTE_STEPS = 1599;

// The one route request of the program.
struct RouteRequest {
  RouteCell* grid;
  RouteQueueEntry* queue;
  int16_t start_x, start_y;
  uint32_t troop;  // troop id in the low 16 bits
  int16_t move_points;
  int16_t country;  // visibility of enemies is judged for this country
  int16_t marks_only;
  int32_t ignore_zoc;  // 0 in every computation: zones of control are marked
};

// One step of a route; a step list ends with (0, 0).
struct RouteStep {
  int dx, dy;
};

// The program's route request, its grid and queue pointing at the work areas.
RouteRequest* GetRouteRequest();
// The computations work on the current request and grid; callers may point them at the
// program's record (the default) before computing.
void SetCurrentRouteRequest(RouteRequest* request);
RouteRequest* GetCurrentRouteRequest();
// Empties the program's request and makes it the current one again, and forgets the troops'
// kept attack reaches and kept ranges (tests between cases, each with data of its own).
void ResetRouteRequest();
RouteCell* GetRouteGrid();
inline RouteCell* RouteCellAt(RouteCell* grid, int x, int y) {
  return grid + y * kRouteGridSide + x;
}

// Full range of the troop from (x, y) with its own movement points; shown as hex marks unless
// no_show (the developer's watch setting shows it anyway).
void ComputeMoveRange(uint16_t troop, int x, int y, int no_show);
// The same with explicit movement points, never shown (the computer player); while it thinks,
// a range kept from the same map is copied (rules/kept_ranges.h).
void ComputeMoveRangeFrom(int x, int y, uint16_t troop, int16_t move_points);
// Marks only the enemies the troop can attack from (x, y); shown when the flag is set.
void ComputeTargetMarks(uint16_t troop, int x, int y, int show);

// Marks the enemies the current request's troop can attack from its start (mark 3), the other
// enemies it sees unmarked (mark 0): the last stage of a range, and the whole of a target marking.
void MarkAttackableEnemies();

// The offset of the cheapest neighbour a route may come from (the later direction on a tie);
// the outputs stay as they were when none qualifies.
void PickCheapestNeighbour(int x, int y, int* dx, int* dy);
// Writes the route from the start hex to (x, y) and its terminating (0, 0) step; the list must
// hold MAX_ROUTE_STEPS + 1 steps. Answers the number of steps, 0 when there is no route.
int TraceRoute(RouteStep* steps, int x, int y);
