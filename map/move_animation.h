// The animation of a troop moving along its route.
#pragma once

// One step of the move in progress; 1 while the move goes on.
int StepMoveAnimation();
