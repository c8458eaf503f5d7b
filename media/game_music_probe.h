// What the tests read of media/game_music that the game itself never asks for.
#pragma once

#include "media/game_music.h"

// True once InitMusic found no device or no first track: music stays off for this run while the
// user's Bgm option is kept as it was.
bool IsMusicOffForRun();
