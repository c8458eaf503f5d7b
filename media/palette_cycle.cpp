#include "media/palette_cycle.h"

#include <algorithm>

#include "core/state_resets.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"

namespace {

// Direction of each cycled group: false rising, true falling (entries 64, 65, 70, 71).
struct CycleDirections {
  bool green64 = false;
  bool red65 = false;
  bool blue70 = false;
  bool blue71 = false;
};
CycleDirections g_directions;

void SetColor(const PaletteCycleColors& c, int entry, int r, int g, int b) {
  gdi::PaletteEntry& e = c.animated[entry - 64];
  e.red = static_cast<uint8_t>(r);
  e.green = static_cast<uint8_t>(g);
  e.blue = static_cast<uint8_t>(b);
  gdi::RgbQuad& q = c.table[entry];
  q.red = e.red;
  q.green = e.green;
  q.blue = e.blue;
}

// Entries 70 and 71 move their three colours together between two fixed ends.
void StepBlueGroup(const PaletteCycleColors& c, int entry, bool& falling) {
  const gdi::PaletteEntry& e = c.animated[entry - 64];
  int d = falling ? -10 : 10;
  int r = e.red + d, g = e.green + d, b = e.blue + d;
  if (falling && r < 18) {
    r = 18, g = 44, b = 110;
    falling = false;
  } else if (!falling && r >= 108) {
    r = 108, g = 134, b = 200;
    falling = true;
  }
  SetColor(c, entry, std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

PaletteCycleColors GameColors() { return {GetAnimatedPaletteEntries(), GetGameColorTable()}; }

}  // namespace

void StepPaletteCycle(const PaletteCycleColors& c) {
  // Entry 64, green only, between 120 and 200. A green below 120 is raised to it whichever way
  // it moves, so a colour that starts dark joins the cycle at once.
  {
    const gdi::PaletteEntry& e = c.animated[0];
    int g = e.green + (g_directions.green64 ? -10 : 10);
    if (!g_directions.green64 && g > 200) {
      g = 200;
      g_directions.green64 = true;
    } else if (g < 120) {
      g = 120;
      g_directions.green64 = false;
    }
    SetColor(c, 64, e.red, g, e.blue);
  }
  // Entry 65, red only, between 120 and 250.
  {
    const gdi::PaletteEntry& e = c.animated[1];
    int r = e.red + (g_directions.red65 ? -10 : 10);
    if (r < 120) {
      r = 120;
      g_directions.red65 = false;
    } else if (r >= 250) {
      r = 250;
      g_directions.red65 = true;
    }
    SetColor(c, 65, r, e.green, e.blue);
  }
  StepBlueGroup(c, 70, g_directions.blue70);
  StepBlueGroup(c, 71, g_directions.blue71);
}

void ResetPaletteCycleDirections() { g_directions = CycleDirections{}; }

void CyclePalette() {
  PaletteCycleColors c = GameColors();
  StepPaletteCycle(c);
  if (gdi::Hpalette palette = GetGamePalette()) gdi::AnimatePalette(palette, 64, 8, c.animated);
}

void ResetPaletteCycle() {
  PaletteCycleColors c = GameColors();
  SetColor(c, 70, 18, 44, 110);
  SetColor(c, 71, 58, 84, 150);
}

namespace {
const StateReset kMediaPaletteCycleReset(ResetStage::kMedia, ResetPaletteCycleDirections);
}  // namespace
