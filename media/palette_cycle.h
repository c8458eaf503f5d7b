// Palette cycling: entries 64 to 71 of the game palette glow and fade on the map animation clock.
#pragma once

#include "platform/gdi/gdi_types.h"

// The colour state palette cycling works on: the eight animated entries (64 to 71) and the game
// colour table, both changed together.
struct PaletteCycleColors {
  gdi::PaletteEntry* animated = nullptr;  // 8 entries, game-palette entries 64 to 71
  gdi::RgbQuad* table = nullptr;          // 256 entries
};
// One cycling step on the given colours (no palette is touched).
void StepPaletteCycle(const PaletteCycleColors& colors);
// Forgets the directions of the four cycled groups (all rising), as at program start.
void ResetPaletteCycleDirections();
// One cycling step on the game's colours, then applies entries 64 to 71 to the game palette.
void CyclePalette();
// Entries 70 and 71 back to (18, 44, 110) and (58, 84, 150), half a period apart.
void ResetPaletteCycle();
