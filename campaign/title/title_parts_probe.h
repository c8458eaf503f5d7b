// What the tests read of campaign/title/title_parts that the game itself never asks for.
#pragma once

#include "campaign/title/title_parts.h"

const gdi::RgbQuad* GetTitleColorTable();
