/*
 * Paints one hex of the tactical map into the back picture, layer over layer, at either hex size.
 * The four entry points feed Paint, which builds a HexPaint snapshot of the hex, the order state
 * and the display options, then picks one of four layer sequences. Later layers cover earlier
 * ones, so the order of calls inside a sequence decides what stays visible. The View and Neighbour
 * sequences also advance the hex's idle counter, and View its flash frame, so animation speed
 * follows the number of repaints; the Moving and Static sequences leave the hex's counters alone.
 */
#include "map/hex_painters.h"

#include "core/options.h"
#include "core/settings.h"
#include "map/hex_geometry.h"
#include "map/hex_sheet_cells.h"
#include "map/map_graphics.h"
#include "map/map_trails.h"
#include "map/order_context.h"
#include "media/dib_picture.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/computer_turn.h"
#include "rules/display_sight.h"
#include "rules/hex_info.h"

namespace {

// These limits are inclusive: a strength of 10 gets its badge, 11 gets none. A value beyond its
// limit skips that layer instead of reading outside the sheet's cells. Facing is checked for large
// hexes only, as small sprites do not use it.
constexpr int kMaxTerrainSymbol = 20;
constexpr int kMaxBuildingKind = 7;
constexpr int kMaxBuildingOwner = 6;
constexpr int kMaxStrength = 10;
constexpr int kMaxMapIcon = 19;
constexpr int kMaxFacing = 3;
constexpr int kNoBuilding = 255;
constexpr uint16_t kNoTroop = 0xFFFF;
constexpr int kHiddenTroopBits = SIGHT_STEALTH | SIGHT_SUBMERGED;

// One painter call: the hex, its box and what the view's state says about it.
struct HexPaint {
  // Lives for one Paint call. The size flag fixes both the cell table and the box side, 64 or 32
  // pixels, so the layer methods can mostly share their code between the sizes.
  MapGraphics* g;
  int px, py;
  uint16_t place;
  MapHex hex;
  bool large;
  const HexSheetCells& c;
  int b;
  int state;
  bool selected;  // the hex holds the troop of the order in progress
  bool seen;
  bool disp_hex;
  bool simple;
  Options options;

  HexPaint(MapGraphics* graphics, int x, int y, uint16_t p, bool is_large)
      : g(graphics),
        px(x),
        py(y),
        place(p),
        large(is_large),
        c(is_large ? kLargeHexCells : kSmallHexCells),
        b(is_large ? 64 : 32),
        state(GetOrderState()) {
    hex.AttachPos(place);
    const OrderContext* order = GetOrderContext();
    // The order is read only after the state and the hex's troop are known to be set. Without the
    // troop test, an empty hex could match an order that holds no troop.
    selected = state != ORDER_IDLE && hex.GetTroop() != kNoTroop && hex.GetTroop() == order->troop;
    seen = (hex.GetSightBits() & GetDisplaySightMask(Scenario().GetCurrentCountry())) != 0;
    disp_hex = GetDispHex() != 0;
    simple = GetDispSimpleHex() != 0;
  }

  // A b x b cell of a sheet at the box, or a w x h piece at (x, y) of the back picture.
  void Cell(DibPicture* sheet, SheetCell at) const {
    BlitKeyed(g->back, px, py, b, b, sheet, at.x, at.y, 0);
  }
  void Piece(DibPicture* sheet, int sx, int sy, int x, int y, int w, int h) const {
    BlitKeyed(g->back, x, y, w, h, sheet, sx, sy, 0);
  }

  bool marks_shown() const { return state != ORDER_IDLE && state != ORDER_COMBAT; }
  // With the option on, counter values 5, 6 and 7 give the blinking cell, so a mark blinks for
  // three repaints out of the eight in a cycle.
  int blink() const { return options.GetBlinkEf() && hex.GetIdleCounter() > 4 ? 1 : 0; }
  void Mark(const BlinkingCell& m, bool blinking) const {
    Cell(g->marks, blinking ? m.blinking : m.normal);
  }

  void TerrainSymbol(int terrain) const {
    if (terrain < 0 || terrain > kMaxTerrainSymbol) return;
    // The symbols fill rows from the left: with 8 in a row, terrain 10 would lie in column 2 of
    // the second row, at x = 128 for large hexes.
    const int per_row = c.terrain_per_row;
    Cell(g->symbols, {static_cast<int16_t>((terrain % per_row) * b),
                      static_cast<int16_t>(c.terrain_y + (terrain / per_row) * b)});
  }

  void Outline() const {
    if (disp_hex) Cell(g->symbols, c.outline);
  }
  void Fog() const { Cell(g->overlays, c.fog); }
  // A hex the order can reach or capture stays clear of fog even when the viewer cannot see it.
  void FogUnlessMarked() const {
    if (!hex.HasReachMark() && !hex.HasCaptureMark()) Fog();
  }
  void ReachAndBlocked() const {
    if (hex.HasReachMark() && (state == ORDER_SELECTED || state == ORDER_ENEMY_RANGE))
      Cell(g->overlays, c.reach);
    if (hex.HasBlockedMark()) Cell(g->overlays, c.blocked);
  }

  // The board, capture and supply marks, then the multi-attack target mark or the attack mark.
  void OrderMarks() const {
    const bool o = blink() != 0;
    if (hex.HasBoardMark()) Mark(c.board, o);
    if (hex.HasCaptureMark()) Mark(c.capture, o);
    if (hex.HasSupplyMark()) Mark(c.supply, o);
    if (hex.HasMultiTargetMark()) {
      Mark(c.multi_target, o);
    } else if (hex.HasAttackMark()) {
      // Bit 0x40 is tested first and wins when both bits are set; a code with neither bit falls to
      // the third cell.
      const int code = hex.GetTargetCode();
      const BlinkingCell& m = (code & 0x40)   ? c.attack_even
                              : (code & 0x80) ? c.attack_unfavourable
                                              : c.attack_other;
      Mark(m, o);
    }
  }

  void Highlight() const {
    // Highlights invite a deployment, so a hex that has since been filled no longer shows one.
    if (!hex.HasHighlightMark() || hex.GetTroop() != kNoTroop) return;
    const bool turn0 = Scenario().GetTurn() == 0;
    Mark(turn0 ? c.highlight_turn0 : c.highlight, blink() != 0);
  }

  // The building, an unseen headquarters looking like a city; then the target mark of a
  // building not allied with country 1 that the viewer may see.
  void Building() const {
    int kind = hex.GetBuildingKind();
    if (kind == kNoBuilding) return;
    bool hidden = false;
    // Only kind 0 is disguised; other unseen buildings keep their own look. The owner's column is
    // still used, so the colour of the country stays visible.
    if (!seen && kind == 0) {
      kind = 1;
      hidden = true;
    }
    const int owner = hex.GetOwner();
    if (kind <= kMaxBuildingKind && owner <= kMaxBuildingOwner)
      Cell(g->buildings, {static_cast<int16_t>(owner * b), static_cast<int16_t>(kind * b)});
    // A disguised headquarters leaves before the target mark, which would otherwise give it away.
    // The class needs its global qualifier below because this method has the same name.
    if (hidden || AreAllied(owner, 1)) return;
    ::Building building;
    if (building.Attach(hex.GetBuildingIndex()) && building.GetTargetMark())
      Cell(g->symbols, c.target_mark);
  }

  // The common part: the terrain symbol and the building, then the combat marks and the move
  // in progress.
  void GroundLayers() const {
    if (simple && hex.GetTerrain() <= kMaxTerrainSymbol) TerrainSymbol(hex.GetTerrain());
    Building();
  }
  void CombatAndMoveLayers() const {
    // Combat marks belong to open ground: a building, or the simple display, suppresses them.
    if (hex.GetCombatMarks() != 0 && !simple && hex.GetBuildingIndex() == kNoBuilding)
      Cell(g->damage[c.combat_marks_sheet], c.combat_marks);
    if (options.GetMoveEf() && !simple) PaintMoveTrail(g, px, py, b, b, place);
  }
  void CommonLayers() const {
    GroundLayers();
    CombatAndMoveLayers();
  }

  void AdvanceIdle() {
    // The counter runs from 0 to 7 and wraps. It drives both the blinking marks and the sprite
    // phase, so a sequence that called this twice would double both speeds.
    const int next = hex.GetIdleCounter() + 1;
    hex.SetIdleCounter(next >= 8 ? 0 : next);
  }

  // The troop's sprite: `done` chooses the acted sprites of a troop that has acted, `anim` the
  // animation phase.
  void Sprite(bool done, bool anim) const {
    Weapon weapon;
    if (!weapon.Attach(hex.GetTroopWeapon())) return;
    const int icon = weapon.GetMapIcon();
    if (icon < 0 || icon > kMaxMapIcon) return;
    Troop troop;
    const bool acted = troop.Attach(hex.GetTroop()) && (troop.GetStatus() & TROOP_DONE);
    // Each sheet holds ten icons, one per row. Icon 13 lies on sheet 1 in row 3, at y = 192 for
    // large hexes.
    const int sheet = icon >= 10 ? 1 : 0;
    const int row = (icon % 10) * b;
    if (large) {
      const int facing = hex.GetTroopFacing();
      if (facing > kMaxFacing) return;
      // Large acted sprites have sheets of their own, two places further on: icon 13 moves from
      // sheet 1 to sheet 3. Small ones shift the column within the same sheet instead.
      DibPicture* pictures = g->troops[sheet + (done && acted ? 2 : 0)];
      Cell(pictures, {static_cast<int16_t>(facing * 64 + (anim ? c.sprite_anim_offset : 0)),
                      static_cast<int16_t>(row)});
      return;
    }
    const int country = hex.GetTroopCountry();
    int column = country >= 1 && country <= 5 ? kSmallSpriteCountryColumn[country] : 0;
    if (done && acted) {
      column += kSmallActedOffset;
    } else if (anim) {
      column += c.sprite_anim_offset;
    }
    Cell(g->troops[sheet], {static_cast<int16_t>(column), static_cast<int16_t>(row)});
  }

  // The strength badge and, for a troop carrying others, the cargo badge.
  void Badges() const {
    Troop troop;
    if (!troop.Attach(hex.GetTroop())) return;
    // Badges of troops that have acted sit in the same row, moved right by this offset. Large
    // badges have a row for each country, so country 3 uses row 2; small ones share a single row.
    const int d = (troop.GetStatus() & TROOP_DONE) ? c.badge_acted_x : 0;
    const int country = hex.GetTroopCountry();
    int row = kBadgeSmallY;
    if (large) {
      if (country < 1 || country > 5) return;
      row = (country - 1) * c.badge_h;
    }
    const int strength = troop.GetStrength();
    if (strength >= 0 && strength <= kMaxStrength)
      Piece(g->badges, d + strength * c.badge_w, row, px + c.strength_x, py + c.strength_y,
            c.badge_w, c.badge_h);
    if (troop.GetCarriedCount() != 0)
      Piece(g->badges, d + kBadgeCargoColumn * c.badge_w, row, px + c.cargo_x, py + c.cargo_y,
            c.badge_w, c.badge_h);
  }

  bool TroopHidden() const {
    // Troops of country 1 are exempt, so the player's own stealthy or submerged troops stay
    // visible.
    return (hex.GetSightBits() & kHiddenTroopBits) && hex.GetTroopCountry() != 1;
  }

  void Flash() {
    const int kind = hex.GetFlashKind();
    // During combat the method leaves before the frame advances, so a pending flash waits and
    // plays from the same frame afterwards.
    if (state == ORDER_COMBAT || kind == 0 || kind == 1) return;
    const int frame = hex.GetFlashFrame();
    const int column = kind == 3 ? 0 : kind == 4 ? 1 : kind == 5 ? 2 : 3;
    // Small hexes show frames 0 and 2 only, but every frame still takes one repaint, so a flash
    // lasts equally long at both sizes.
    if (frame >= 0 && frame < 4 && (large || frame % 2 == 0))
      Cell(g->marks,
           {c.flash_x[column], static_cast<int16_t>(c.flash_y + frame * c.flash_row_step)});
    // After frame 3 the kind goes back to 0, which ends the flash; a negative frame ends it at
    // once.
    if (frame + 1 >= 4 || frame < 0) {
      hex.SetFlashKind(0);
      hex.SetFlashFrame(0);
    } else {
      hex.NextFlashFrame();
    }
  }

  bool OffPicture(int X0, int Y0) const {
    // The offsets turn a back picture position into a map position, compared with the side of the
    // whole map at this size: 48 hexes do not exceed 1680 or 840 pixels.
    const int side = large ? 1680 : 840;
    return px + X0 > side || py + Y0 > side;
  }

  void Neighbour();
  void View();
  void Moving() const;
  void Static();
};

void HexPaint::Moving() const {
  // No ground is drawn here; the sprite goes over what the back picture already holds.
  if (selected) Sprite(false, false);
}

void HexPaint::Neighbour() {
  CommonLayers();
  AdvanceIdle();
  // Small hexes get fog here only while order marks are shown.
  if (large || marks_shown()) {
    if (!seen) FogUnlessMarked();
    Outline();
    if (marks_shown()) ReachAndBlocked();
  } else {
    Outline();
  }
  if (hex.GetTroop() == kNoTroop) return;
  // The troop of the running order is drawn before the sight test, so it does not vanish while it
  // passes through fog.
  if (selected) {
    Sprite(false, false);
    return;
  }
  if (!seen || TroopHidden()) return;
  Sprite(true, false);
  Badges();
}

void HexPaint::View() {
  CommonLayers();
  AdvanceIdle();
  if (!seen) {
    FogUnlessMarked();
    Outline();
    if (marks_shown()) {
      ReachAndBlocked();
      OrderMarks();
    }
    // During a computer's turn the moving troop stays hidden in fog. On small hexes the sprite
    // ignores the acted state, as the first argument is false.
    if (selected && !IsComputerTurn()) {
      Sprite(large, false);
      Badges();
    }
    // Leaving here skips Flash, so a flash on an unseen hex keeps its frame until the hex is seen.
    Highlight();
    return;
  }
  Outline();
  if (marks_shown()) ReachAndBlocked();
  if (options.GetMoveEf() && !simple) PaintHexTrails(g, px, py, b, b, place);
  if (hex.GetTroop() != kNoTroop) {
    Troop troop;
    const bool acted = troop.Attach(hex.GetTroop()) && (troop.GetStatus() & TROOP_DONE);
    // A troop that has acted stands still. The others alternate on even counter values, on large
    // hexes only with the animation option on.
    const bool anim = !acted && hex.GetIdleCounter() % 2 == 0 && (!large || options.GetUnitAnime());
    if (selected || !TroopHidden()) {
      Sprite(true, anim);
      Badges();
    }
  }
  if (marks_shown()) {
    OrderMarks();
  } else if (hex.HasSkillTargetMark()) {
    Cell(g->marks, c.skill_target);
  }
  Flash();
  Highlight();
}

// The drag painters: the same layers without state changes, order marks or flashes.
void HexPaint::Static() {
  GroundLayers();
  if (large) Outline();
  CombatAndMoveLayers();
  // The idle counter does not advance in this sequence, so large hexes take the blinking cell from
  // the option alone and small ones keep the phase they last had.
  const bool o = large ? options.GetBlinkEf() != 0 : blink() != 0;
  const BlinkingCell& highlight = Scenario().GetTurn() == 0 ? c.highlight_turn0 : c.highlight;
  const bool highlighted = hex.HasHighlightMark() && hex.GetTroop() == kNoTroop;
  if (!seen) {
    FogUnlessMarked();
    Outline();
    if (highlighted) Mark(highlight, o);
  } else {
    Outline();
    if (options.GetMoveEf() && !simple) PaintHexTrails(g, px, py, b, b, place);
    if (hex.GetTroop() != kNoTroop) {
      Troop troop;
      const bool acted = troop.Attach(hex.GetTroop()) && (troop.GetStatus() & TROOP_DONE);
      const bool anim =
          !acted && (large ? options.GetUnitAnime() != 0 : hex.GetIdleCounter() % 2 == 0);
      if (selected) {
        Sprite(true, anim);
      } else if (!TroopHidden()) {
        Sprite(true, anim);
        Badges();
      }
    }
  }
  if (large && hex.HasSkillTargetMark()) Cell(g->marks, c.skill_target);
  if (highlighted) Mark(highlight, o);
}

void Paint(int px, int py, uint16_t place, MapGraphics* g, int mode, int X0, int Y0, bool large,
           bool drag) {
  if (g == nullptr || g->back == nullptr) return;
  HexPaint p(g, px, py, place, large);
  // Past the map's edge there is no hex to show, so only the filler layers are painted, whichever
  // sequence was asked for.
  if (p.OffPicture(X0, Y0)) {
    PaintOffMapLayers(g, px, py, true);
    return;
  }
  // A drag overrides the mode, which the static entry points pass as 0. Without a drag, a mode
  // other than the two named ones gets the full view.
  if (drag) {
    p.Static();
  } else if (mode == PAINT_MOVING) {
    p.Moving();
  } else if (mode == PAINT_NEIGHBOUR) {
    p.Neighbour();
  } else {
    p.View();
  }
}

}  // namespace

void PaintOffMapLayers(MapGraphics* g, int px, int py, bool symbol) {
  if (g == nullptr) return;
  const HexSheetCells& c = GetHexSize() == 16 ? kSmallHexCells : kLargeHexCells;
  const int b = c.cell;
  // The symbol used is the first cell of the terrain rows, the one for terrain 0.
  if (symbol && GetDispSimpleHex()) BlitKeyed(g->back, px, py, b, b, g->symbols, 0, c.terrain_y, 0);
  if (IsFogOfWarOn() == 1) BlitKeyed(g->back, px, py, b, b, g->overlays, c.fog.x, c.fog.y, 0);
  if (GetOrderState() != ORDER_IDLE)
    BlitKeyed(g->back, px, py, b, b, g->overlays, c.blocked.x, c.blocked.y, 0);
}

void PaintHex(int px, int py, uint16_t hex, MapGraphics* g, int mode, int X0, int Y0) {
  Paint(px, py, hex, g, mode, X0, Y0, true, false);
}
void PaintHexSmall(int px, int py, uint16_t hex, MapGraphics* g, int mode, int X0, int Y0) {
  Paint(px, py, hex, g, mode, X0, Y0, false, false);
}
void PaintHexStatic(int px, int py, uint16_t hex, MapGraphics* g, int X0, int Y0) {
  Paint(px, py, hex, g, 0, X0, Y0, true, true);
}
void PaintHexStaticSmall(int px, int py, uint16_t hex, MapGraphics* g, int X0, int Y0) {
  Paint(px, py, hex, g, 0, X0, Y0, false, true);
}
