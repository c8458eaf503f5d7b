// What the tests read of info/weapon_explanation that the game itself never asks for.
#pragma once

#include "info/weapon_explanation.h"

ExplanationView GetExplanationView();
