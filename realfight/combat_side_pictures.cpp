/*
 * Draws the machine icons and the texts of one side of a combat. The icon sheet is a single shared
 * bitmap: LoadCombatIcons must run before DrawCombatIcon, which draws nothing without it, and
 * CombatIconCell picks the cell to copy. The texts need no sheet and are read from the troop at
 * each call.
 */
#include "realfight/combat_side_pictures.h"

#include <cstdio>

#include "core/state_resets.h"
#include "core/window_registry.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/styled_text.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "rules/victory_texts.h"
#include "ui/level_digit.h"

namespace {

// The sheet of machine icons, loaded by whoever shows machines.
gdi::Object g_icons;

}  // namespace

int CombatMapIconOf(uint16_t troop) {
  Troop t;
  Weapon w;
  if (troop == 0xFFFF || !t.Attach(troop) || !w.Attach(t.GetWeaponId())) return 0;
  return w.GetMapIcon();
}

void LoadCombatIcons() {
  // Users are not counted: a second load keeps the sheet already held, and one FreeCombatIcons
  // drops it for everybody.
  if (!g_icons) g_icons.Reset(LoadBitmapResource(PeekFrameWindow(), kCombatIconSheet));
}

void FreeCombatIcons() { g_icons.Reset(); }

void CombatIconCell(int map_icon, int country, int side, int alive, int* sx, int* sy) {
  int row = 32;  // country 1, also for any country without colours of its own
  switch (country) {
    case 2:
      row = 0;
      break;
    case 3:
      row = 96;
      break;
    case 4:
      row = 64;
      break;
    case 5:
      row = 128;
      break;
    default:
      break;
  }
  // The sheet stacks blocks of five country rows, 160 pixels each. A lost attacker's machine of
  // country 3 is at 96 + 160 + 320 = 576; the largest row, 608, just fits the 640 pixel sheet.
  if (side == 1) row += 160;
  if (alive == 0) row += 320;
  *sx = map_icon * kCombatIconSize;
  *sy = row;
}

void DrawCombatIcon(gdi::Hdc dc, int x, int y, int map_icon, int country, int side, int alive) {
  if (!g_icons) return;
  int sx = 0, sy = 0;
  CombatIconCell(map_icon, country, side, alive, &sx, &sy);
  DrawMaskedBitmap(dc, x, y, g_icons.get(), sx, sy, kCombatIconSize, kCombatIconSize);
}

void DrawCombatSideTexts(gdi::Hdc dc, uint16_t troop, const CombatSideTextPlaces& p) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s", t.GetName());
  DrawStyledText(dc, p.name_x, 12, text, p.size, 0, 1, p.style);
  std::snprintf(text, sizeof text, "Lv.%s", GetLevelDigitText(t.GetLevel()));
  DrawStyledText(dc, p.level_x, 12, text, p.size, 0, 1, p.style);
  Weapon w;
  // A weapon that cannot be attached shows the name of unit class 0.
  const int unit_class = w.Attach(t.GetWeaponId()) ? w.GetUnitClass() : 0;
  DrawStyledText(dc, p.class_x, 40, UnitClassName(unit_class), p.size, 0, 1, p.style);
  DrawStyledText(dc, p.corps_x, 40, t.GetCorpsName(), p.size, 0, 1, p.style);
}

namespace {
const StateReset kRealfightCombatSidePicturesReset(ResetStage::kAreas, FreeCombatIcons);
}  // namespace
