// What the tests read of map/troop_deployment that the game itself never asks for.
#pragma once

#include "map/troop_deployment.h"

DeployChoice* GetDeployChoice();
