// The colours the game's own art is drawn in: the colour table of "palette.mbm" and of the
// built-in bitmaps. Index 0 is black (the key of whole pictures), 250 the sprite key, 64 to 71
// the animated entries, and every text colour of the screens has an exact entry in 10 to 22.
#pragma once

#include "platform/gdi/gdi_types.h"

// The 256 entries in colour-table order.
const gdi::RgbQuad* DesignedGameColors();

// Indexes of a few colours the built-in art uses.
constexpr int kColorBlack = 0;
constexpr int kColorWhite = 11;
constexpr int kColorPaleGreen = 16;
constexpr int kColorGreyFirst = 23;  // 23..63: a ramp from dark to light grey
constexpr int kColorGreyLast = 63;
constexpr int kColorCubeFirst = 72;      // 72..215: 6 reds x 6 greens x 4 blues
constexpr int kColorTerrainFirst = 216;  // 216..245: greens, browns, blues of the land and sea

// The index of the cube colour nearest (r, g, b).
int CubeColor(int r, int g, int b);
