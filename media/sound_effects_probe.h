// What the tests read of media/sound_effects that the game itself never asks for.
#pragma once

#include "media/sound_effects.h"

// The file name of effect n (1 to 69), null otherwise.
const char* GetSoundEffectName(int n);
