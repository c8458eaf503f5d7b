// Stand-in until the application timer lands: only the reset of the two cycled colours.
#include "shell/palette_cycle.h"

#include "media/game_palette.h"

void ResetPaletteCycle() {
  gdi::RgbQuad* table = GetGameColorTable();
  gdi::PaletteEntry* animated = GetAnimatedPaletteEntries();
  table[70] = gdi::RgbQuad{110, 44, 18, table[70].reserved};
  table[71] = gdi::RgbQuad{150, 84, 58, table[71].reserved};
  animated[6] = gdi::PaletteEntry{18, 44, 110, animated[6].flags};
  animated[7] = gdi::PaletteEntry{58, 84, 150, animated[7].flags};
}
