// What the tests read of media/game_music that the game itself never asks for.
#pragma once

#include "media/game_music.h"

// The file name of a track (0 to 16), null for another index.
const char* GetMusicTrackName(int index);

// True once InitMusic found no device or no first track: music stays off for this run while the
// user's Bgm option is kept as it was.
bool IsMusicOffForRun();
