// What the tests read of info/explanation_file that the game itself never asks for.
#pragma once

#include "info/explanation_file.h"

bool IsExplanationFileLoaded();
