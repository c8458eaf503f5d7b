/*
 * Plays a troop's move one hex per tick and settles how it ends. StartMoveAnimation traces the
 * route and records the start hex, StepMoveAnimation advances the troop, and FinishMove either
 * marks the targets in reach or turns an ambush into an order and executes it. They share one move
 * record, which remembers what lay under the troop's picture so that each hex can be put back once
 * it is left. The order context must hold the troop, start and target before the start.
 */
#include "map/move_animation.h"

#include <cstdlib>

#include "core/game_blocks.h"
#include "core/state_resets.h"
#include "map/hex_marks.h"
#include "map/map_trails.h"
#include "map/order_completion.h"
#include "map/order_context.h"
#include "map/order_internal.h"
#include "map/order_marks.h"
#include "media/sound_effects.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/combat.h"
#include "rules/facing.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "rules/troop_queries.h"

namespace {

// Indexed by troop category, 0 to 4; a category outside that range plays sound 0.
constexpr int kMoveSoundByCategory[5] = {28, 27, 11, 23, 61};

MoveState g_move;

OrderContext& Ctx() { return *GetOrderContext(); }
uint16_t Mover() { return static_cast<uint16_t>(Ctx().troop); }
uint16_t Here() { return order::Pack(g_move.x, g_move.y); }
uint16_t Previous() { return order::Pack(g_move.previousX, g_move.previousY); }

MapHex HexAt(uint16_t place) {
  MapHex hex;
  hex.AttachPos(place);
  return hex;
}

// The hex the troop left gets its own troop and facing back; the hex it entered becomes the
// one it stands on.
void LeavePrevious(const HexInfo& entered, int entered_facing) {
  // Restoring the old hex must come first, since the saved content is then overwritten with that
  // of the hex just entered.
  PutTroopOnHexAndRedraw(Previous(), g_move.underneath, 0);
  HexAt(Previous()).SetTroopFacing(g_move.underneathFacing);
  g_move.underneath = entered;
  g_move.underneathFacing = static_cast<uint8_t>(entered_facing);
}

// The trail bits between the previous hex and the new one, on both.
void MarkPassage() {
  HexAt(Previous())
      .AddMoveTrail(NeighbourDirectionBit(g_move.previousX, g_move.previousY, g_move.x, g_move.y));
  HexAt(Here()).AddMoveTrail(
      NeighbourDirectionBit(g_move.x, g_move.y, g_move.previousX, g_move.previousY));
}

// The record drawn is the mover's own, so its position has to be brought up to date before each
// drawing.
void DrawMover(int follow) {
  g_move.moving.x = g_move.x;
  g_move.moving.y = g_move.y;
  PutTroopOnHexAndRedraw(Here(), g_move.moving, follow);
}

int SightOfMover() {
  Troop t;
  return t.Attach(Mover()) ? t.GetSightRange() : 0;
}

// Each country has one sight bit: country 3 tests bit 2, mask 4. A current country outside 1 to 5
// sees nothing.
bool SeenByCurrent(int sight_bits) {
  const int current = order::CurrentCountry();
  return current >= 1 && current <= 5 && (sight_bits & (1 << (current - 1))) != 0;
}

// The first neighbour of the new position holding a hidden troop of another country that can
// fire at the mover there; false when none.
bool FindHiddenNeighbour(HexInfo* found) {
  const int current = order::CurrentCountry();
  HexInfo around[6];
  GetHexNeighbours(g_move.x, g_move.y, around);
  for (const HexInfo& n : around) {
    // Entries with x 255, empty hexes and the current country's own troops cannot ambush.
    if (n.x == 255 || n.troop == 0xFFFF || CountryOfTroop(n.troop) == current) continue;
    const bool hidden =
        (n.sight_bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)) != 0 || !SeenByCurrent(n.sight_bits);
    if (!hidden || !CanAttackUnit(n.troop, n.x, n.y, Mover(), g_move.x, g_move.y, 0)) continue;
    *found = n;
    return true;
  }
  return false;
}

}  // namespace

const MoveState& GetMoveState() { return g_move; }

// Relies on LeavePrevious having saved the facing of the hex now stood on. An x or y of 255 means
// no move has set a position yet.
void RestoreEnteredFacing() {
  if (g_move.x == 255 || g_move.y == 255) return;
  HexAt(Here()).SetTroopFacing(g_move.underneathFacing);
}

// The null pointer makes a second call harmless and tells StepMoveAnimation that there is nothing
// left to play.
void ReleaseMoveSteps() {
  std::free(g_move.steps);
  g_move.steps = nullptr;
}

int StartMoveAnimation() {
  ReleaseMoveSteps();
  OrderContext& c = Ctx();
  g_move.targetX = c.targetPlace.x;
  g_move.targetY = c.targetPlace.y;
  g_move.x = c.startPlace.x;
  g_move.y = c.startPlace.y;
  SetRouteLength(0);
  g_move.steps = static_cast<RouteStep*>(AllocOrExit(sizeof(RouteStep) * (MAX_ROUTE_STEPS + 1)));
  const int length = TraceRoute(g_move.steps, g_move.targetX, g_move.targetY);
  SetRouteLength(length);
  g_move.ambush = 0;
  g_move.steppedBack = 0;
  g_move.ambusher = 0xFFFF;
  g_move.ambushX = g_move.ambushY = 255;
  const RouteStep& first = g_move.steps[0];
  // A first step of more than 2 in either direction is treated as no route, like a length of 0.
  if (length == 0 || first.dx < -2 || first.dx > 2 || first.dy < -2 || first.dy > 2) {
    ReleaseMoveSteps();
    return 0;
  }
  MapHex start = HexAt(Here());
  start.AddMoveTrail(TRAIL_START);
  GetStartHexInfo(0, &g_move.underneath);
  // The start hex still lists the mover itself. It is replaced by no troop, or leaving the hex
  // would draw a second copy of the mover there.
  if (g_move.underneath.troop == c.troop) {
    g_move.underneath.troop = 0xFFFF;
    g_move.underneath.troop_weapon = 0xFFFF;
    g_move.underneath.troop_country = 6;
  }
  g_move.underneathFacing = static_cast<uint8_t>(start.GetTroopFacing());
  g_move.stepIndex = 0;
  g_move.previousX = g_move.x;
  g_move.previousY = g_move.y;
  GetHexInfo(g_move.x, g_move.y, &g_move.moving);
  g_move.moving.troop = Mover();
  g_move.moving.troop_weapon = GetTroopWeaponId(Mover());
  g_move.moving.troop_country = static_cast<uint8_t>(CountryOfTroop(Mover()));
  order::RedrawView(0);
  const int category = GetTroopCategory(Mover());
  PlaySoundEffect(category >= 0 && category < 5 ? kMoveSoundByCategory[category] : 0);
  return 1;
}

// Each tick plays one step: from x 5 with dx 1, previousX becomes 5 and x becomes 6. The entered
// hex is read before anything is drawn or turned on it, because LeavePrevious needs its untouched
// content later.
int StepMoveAnimation() {
  if (g_move.steps == nullptr || g_move.stepIndex >= GetRouteLength()) {
    FinishMove();
    return 1;
  }
  OrderContext& c = Ctx();
  g_move.previousX = g_move.x;
  g_move.previousY = g_move.y;
  const RouteStep& step = g_move.steps[g_move.stepIndex];
  const int nx = g_move.x + step.dx, ny = g_move.y + step.dy;
  // The position has not been changed yet, so a step off the grid ends the move on the last valid
  // hex.
  if (!IsGridCell(nx, ny)) {
    FinishMove();
    return 0;
  }
  g_move.x = static_cast<uint8_t>(nx);
  g_move.y = static_cast<uint8_t>(ny);
  c.currentPlace = PlaceOf(Here());
  HexInfo entered;
  GetCurrentHexInfo(1, &entered);
  const int entered_facing = HexAt(Here()).GetTroopFacing();

  // Running into a hidden troop: the mover steps back and stops there.
  if (entered.troop != 0xFFFF && (!SeenByCurrent(entered.sight_bits) ||
                                  (entered.sight_bits & (SIGHT_STEALTH | SIGHT_SUBMERGED)))) {
    // The hidden troop's hex is noted before the position is set back, as FinishMove redraws that
    // hex and aims the order at it.
    g_move.ambushX = g_move.x;
    g_move.ambushY = g_move.y;
    g_move.ambusher = entered.troop;
    g_move.x = g_move.previousX;
    g_move.y = g_move.previousY;
    g_move.ambush = 1;
    g_move.steppedBack = 1;
    FinishMove();
    return 0;
  }

  // Passing a hidden enemy that can fire: the mover stops on the new hex.
  HexInfo hidden;
  if (IsFogOfWarOn() == 1 && FindHiddenNeighbour(&hidden)) {
    g_move.ambush = 1;
    g_move.ambushX = hidden.x;
    g_move.ambushY = hidden.y;
    g_move.ambusher = hidden.troop;
    MarkPassage();
    // The mover turns towards the hidden troop instead of the way it was going.
    HexAt(Here()).SetTroopFacing(NeighbourFacing(hidden.x, hidden.y, g_move.x, g_move.y));
    LeavePrevious(entered, entered_facing);
    FinishMove();
    return 0;
  }

  MarkPassage();
  HexAt(Here()).SetTroopFacing(
      NeighbourFacing(g_move.x, g_move.y, g_move.previousX, g_move.previousY));
  DrawMover(1);
  MarkSightAreaPlain(g_move.x, g_move.y, SightOfMover(), SIGHT_MOVE_SEEN);
  LeavePrevious(entered, entered_facing);
  // Checked after LeavePrevious, so the saved facing already belongs to the hex the troop stands
  // on, as RestoreEnteredFacing expects.
  if (c.orderCode == ORDER_CANCEL && order::HumanPlaysCurrent()) {
    // A cancel given while the troop moves takes the whole move back.
    CancelTroopOrder();
    return 0;
  }
  ++g_move.stepIndex;
  return 1;
}

// Without an ambush the troop waits for an order with its targets marked; only human play also
// classifies the hex it reached. With an ambush the hidden troop becomes the target and the order
// is executed immediately.
int FinishMove() {
  OrderContext& c = Ctx();
  MarkSightAreaPlain(g_move.x, g_move.y, SightOfMover(), SIGHT_MOVE_SEEN);
  HexAt(Here()).AddMoveTrail(TRAIL_END);
  if (!g_move.ambush) {
    ReleaseMoveSteps();
    ClearHexMarks(1);
    ComputeTargetMarks(Mover(), c.currentPlace.x, c.currentPlace.y, order::ComputerPlays() ? 0 : 1);
    if (!order::ComputerPlays()) ClassifyTarget(c.currentPlace.Packed());
    if (c.orderState == ORDER_MOVING) c.orderState = ORDER_TARGETED;
    return 0;
  }
  DrawMover(1);
  const uint16_t ambush_hex = order::Pack(g_move.ambushX, g_move.ambushY);
  if (g_move.steppedBack) {
    HexInfo entered;
    // The context's current place still names the ambusher's hex here, because it was set before
    // the step back; it is corrected just below.
    GetCurrentHexInfo(0, &entered);
    PutTroopOnHexAndRedraw(ambush_hex, entered, 0);
  }
  c.currentPlace = c.targetPlace = PlaceOf(Here());
  c.targetTroop = g_move.ambusher;
  // The interrupted step was not counted in stepIndex, so an ambush on the third step, index 2,
  // gives a length of 3.
  SetRouteLength(g_move.stepIndex + 1);
  c.attackPlace = PlaceOf(ambush_hex);
  HexAt(ambush_hex).RemoveSightBits(SIGHT_STEALTH | SIGHT_SUBMERGED);
  Troop mover;
  mover.Attach(Mover());
  // A mover that ignores surprise is only stopped. Otherwise the ambusher fires if it can attack
  // at this distance, and merely blocks if it cannot.
  if (mover.IgnoresSurprise()) {
    c.orderCode = ORDER_AMBUSHED;
  } else {
    const int d = HexDistance(g_move.ambushX, g_move.ambushY, g_move.x, g_move.y);
    c.orderCode = CanAttackUnit(g_move.ambusher, g_move.ambushX, g_move.ambushY, Mover(), g_move.x,
                                g_move.y, d)
                      ? ORDER_FIRE
                      : ORDER_AMBUSHED;
  }
  if (c.orderState == ORDER_MOVING) c.orderState = ORDER_TARGETED;
  // The move is closed before the order runs, so the steps and the ambush flag are gone by then,
  // and the answer is a plain 1.
  ReleaseMoveSteps();
  g_move.ambush = 0;
  ExecuteTargetOrder(Here(), 0xFFFF);
  return 1;
}

namespace {
// A reset gives back only the step list; the other fields are left for the next start to
// overwrite.
const StateReset kMapMoveAnimationReset(ResetStage::kAreas, ReleaseMoveSteps);
}  // namespace
