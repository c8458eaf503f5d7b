// What the tests read of map/hq_thumbnail that the game itself never asks for.
#pragma once

#include "map/hq_thumbnail.h"

// The thumbnail held (null when none).
DibPicture* GetHqThumbnail();
