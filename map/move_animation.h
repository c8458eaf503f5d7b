// The animation of a troop moving along its route: hex by hex on the map view's 20 ms clock,
// leaving a trail, turning towards the way it goes and seeing as it goes, until it arrives or a
// hidden troop stops it (an ambush: the hidden troop is revealed and fires or only blocks).
#pragma once

#include <cstdint>

#include "rules/hex_info.h"

struct RouteStep;

// The move in progress. It owns its step list from the start of the move to its end.
struct MoveState {
  RouteStep* steps = nullptr;  // the route, MAX_ROUTE_STEPS + 1 entries; null between moves
  int stepIndex = 0;           // the next step to play
  uint8_t targetX = 255, targetY = 255;
  uint8_t x = 255, y = 255;                  // where the troop's picture stands now
  uint8_t previousX = 255, previousY = 255;  // before the last step
  HexInfo moving{};                          // what is drawn on the hex the troop enters
  HexInfo underneath{};  // the hex the troop stands on, as it was before the troop was drawn
  uint8_t underneathFacing = 0;  // and the facing that hex had
  int ambush = 0;
  uint8_t ambushX = 255, ambushY = 255;
  uint16_t ambusher = 0xFFFF;
  int steppedBack = 0;  // the troop entered a hidden troop's hex and stepped back
};

// The move of the order context's troop to its target place: 1 when the move started. When no
// route can be traced nothing is kept and 0 is answered.
int StartMoveAnimation();
// One step; called on every tick of the map animation while the state is ORDER_MOVING. 1 while
// the move goes on.
int StepMoveAnimation();
// Ends the move; answers the ambush flag.
int FinishMove();
// Gives the step list back (a move taken back); nothing between moves.
void ReleaseMoveSteps();
// The hex the troop's picture stands on gets back the facing it had before the troop entered it
// (a move taken back).
void RestoreEnteredFacing();
