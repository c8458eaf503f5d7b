// What the capture announcement's tests see of its preparation: how far it has come.
#pragma once

#include "map/occupation_steps.h"

// The steps of the box's preparation done so far (OCCUPATION_STEP_COUNT once it is shown).
int OccupationPreparationStepsDone();
