// What the tests read of ai/deployment_plan that the game itself never asks for.
#pragma once

#include "ai/deployment_plan.h"

// The undeployed troops per unit class of the plan country.
const uint8_t* GetUndeployedPerClass();
// The demand per unit class of the last plan.
uint8_t* DeploymentDemand();
