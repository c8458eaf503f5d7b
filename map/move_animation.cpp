#include "map/move_animation.h"

// Stand-in until the move animation lands: no move is ever in progress.
int StepMoveAnimation() { return 0; }
