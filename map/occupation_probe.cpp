/*
 * Hands on the announcement box's own count of finished steps unchanged.
 */
#include "map/occupation_probe.h"

int OccupationPreparationStepsDone() { return OccupationStepsDone(); }
