// The map's symbol, building, hatch, mark, frame and badge sheets of the sample set.
#include <cmath>
#include <string>

#include "resources/indexed_art.h"
#include "tools/sampledata/map_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/map_terrain_art.h"
#include "tools/sampledata/pixel_font.h"

namespace {

using namespace map_colors;

// The diamond of a cell, its rows kept inside the cell.
void CellDiamond(IndexedArt& art, int x, int y, int s, uint8_t color) {
  // Row 2 * s is left out, although the map picture's Ground() draws it: in a sheet that row
  // already belongs to the cell below.
  for (int row = 0; row < 2 * s; ++row) {
    int a = 0, b = 0;
    DiamondSpan(s, row, &a, &b);
    art.Fill(x + a, y + row, b - a + 1, 1, color);
  }
}

// A diamond ring `width` pixels thick just inside the cell's diamond.
void CellDiamondRing(IndexedArt& art, int x, int y, int s, int width, uint8_t color) {
  for (int row = 0; row < 2 * s; ++row) {
    int a = 0, b = 0;
    DiamondSpan(s, row, &a, &b);
    for (int X = a; X <= b; ++X) {
      // The distance from the centre (s, s) counted in steps along x and y is s on the diamond's
      // edge and falls inwards. With s 32 and width 4 the distances 29 to 32 are painted, so on
      // the middle row the left side of the ring is columns 0 to 3.
      const int d = std::abs(X - s) + std::abs(row - s);
      if (d <= s && d > s - width) art.Set(x + X, y + row, color);
    }
  }
}

// ---- mapsym.mbm --------------------------------------------------------------------------------

void TargetMark(IndexedArt& art, int x, int y, double scale) {
  // The cell shrinks together with the drawing: scale 0.5 gives a 32 x 32 cell, and the pen's clip
  // keeps the mark inside it.
  ArtPen p =
      ArtPen::ForCell(art, x, y, static_cast<int>(64 * scale), static_cast<int>(64 * scale), scale);
  // The ink goes down first and the narrower red ring over it, so that a dark rim is left and the
  // mark stands out on a light ground.
  p.Ring({0, -6}, 9, 3, kInk);
  p.Ring({0, -6}, 9, 2, Cube(255, 0, 0));
  // Each d is a unit direction from the ring's centre at (0, -6). The four ticks run from 6 to 14
  // units out and so cross the ring, whose radius is 9.
  for (ArtPoint d : {ArtPoint{1, 0}, ArtPoint{-1, 0}, ArtPoint{0, 1}, ArtPoint{0, -1}})
    p.Line({d.x * 6, -6 + d.y * 6}, {d.x * 14, -6 + d.y * 14}, 2.5, Cube(255, 0, 0));
  p.Disc({0, -6}, 2, Cube(255, 255, 0));
}

// The symbol of a terrain: its ground's diamond and the features of `terrain` (another
// terrain's features on it for the terrain chips' snow and ice).
void TerrainSymbolOn(IndexedArt& art, int x, int y, int s, int ground, int terrain) {
  // Ground first, then its dark rim, then the features. The features come last because a later
  // pixel replaces an earlier one.
  CellDiamond(art, x, y, s, TerrainBaseColor(ground));
  CellDiamondRing(art, x, y, s, 1, Grey(6));
  const double scale = s / 32.0;
  // The extra 0.8 draws the features a little smaller, to keep them off the rim. The end of a road
  // at (14, 14) lands 11.2 pixels right and down of the centre in a large cell, well within the
  // diamond.
  ArtPen p = ArtPen::ForCell(art, x, y, 2 * s, 2 * s, scale * 0.8);
  // A symbol has no neighbours to join, so roads and rivers are a fixed diagonal band here, where
  // the map picture works its bands out side by side.
  if (terrain == kTerrainRoad || terrain == kTerrainBridge) {
    // The water crosses on the other diagonal and must come before the deck, which then covers it
    // in the middle.
    if (terrain == kTerrainBridge) p.Line({-14, 14}, {14, -14}, 9, Blue(6));
    p.Line({-14, -14}, {14, 14}, 9, terrain == kTerrainBridge ? Brown(6) : Grey(24));
  } else if (terrain == kTerrainRiver) {
    p.Line({-14, -14}, {14, 14}, 8, Blue(6));
  } else if (terrain >= 13 && terrain <= 15) {
    // Three zigzags, 8 units apart. Each rises 4 units, falls back and rises again, as from (-12,
    // 0) by (-4, -4) and (4, 0) to (12, -4).
    for (int k = -1; k <= 1; ++k) {
      p.Line({-12, k * 8.0}, {-4, k * 8.0 - 4}, 2, kWhite);
      p.Line({-4, k * 8.0 - 4}, {4, k * 8.0}, 2, kWhite);
      p.Line({4, k * 8.0}, {12, k * 8.0 - 4}, 2, kWhite);
    }
  } else {
    // The last argument is a constant here, while the map picture passes a number made from the
    // hex's place. A terrain's symbol therefore does not depend on where its cell lies.
    DrawTerrainFeatures(p, terrain, 0);
  }
}

// The symbol of the hexes holding terrain class t.
void TerrainSymbol(IndexedArt& art, int x, int y, int s, int t) {
  const ClassLook look = LookOfClass(t);
  TerrainSymbolOn(art, x, y, s, look.ground, look.features);
}

// The top row holds the two outlines and the two target marks, the large symbols start at y 64 and
// the small ones at y 256. Cells that nothing draws on keep colour 0, the key.
IndexedArt Symbols() {
  IndexedArt art(512, 320, 0);
  DiamondOutline(art, 0, 0, 32, Grey(4));
  DiamondOutline(art, 64, 0, 16, Grey(4));
  TargetMark(art, 96, 0, 1.0);
  TargetMark(art, 160, 0, 0.5);
  // Large symbols go eight to a row and small ones sixteen. Class 17 lands at (64, 192) large and
  // at (32, 288) small. The large ones have three rows before y 256, so more than 24 classes would
  // run into the small ones.
  for (int t = 0; t < kTerrainCount; ++t) {
    TerrainSymbol(art, (t % 8) * 64, 64 + (t / 8) * 64, 32, t);
    TerrainSymbol(art, (t % 16) * 32, 256 + (t / 16) * 32, 16, t);
  }
  return art;
}

// ---- Build_l.mbm, Build_s.mbm ------------------------------------------------------------------

void Flag(ArtPen& p, double x, double y, uint8_t color) {
  // (x, y) is the foot of the pole, which rises 16 units. The coloured cloth is a smaller triangle
  // inside the ink one, which leaves a dark edge round it.
  p.Line({x, y}, {x, y - 16}, 1.5, kInk);
  p.Polygon({{x, y - 16}, {x + 11, y - 13}, {x, y - 9}}, kInk);
  p.Polygon({{x + 0.8, y - 15.2}, {x + 9, y - 13}, {x + 0.8, y - 10}}, color);
}

// (x, y) is the lower left corner of the wall, and the roof sits 3 units above the wall's height
// h. Each ink box is half a unit larger on its sides than the box painted over it, which makes the
// outline.
void House(ArtPen& p, double x, double y, double w, double h, uint8_t roof) {
  p.Box(x - 0.5, y - h - 0.5, w + 1, h + 1, kInk);
  p.Box(x, y - h, w, h, Grey(30));
  p.Box(x + w * 0.65, y - h, w * 0.35, h, Grey(20));
  p.Box(x - 0.5, y - h - 3.5, w + 1, 4, kInk);
  p.Box(x, y - h - 3, w, 3, roof);
  // Windows stand 4 units apart and start only in the lit left part of the wall. The city's third
  // house (x 6, y 10, 11 wide, 10 high) gets them at x 8 and 12 and at y 3 and 7, four in all.
  for (double wy = y - h + 3; wy < y - 2; wy += 4)
    for (double wx = x + 2; wx < x + w * 0.6; wx += 4) p.Box(wx, wy, 2, 2, Cube(255, 255, 170));
}

void Building(IndexedArt& art, int x, int y, int s, int kind, int owner) {
  // At 1.4 a large cell ends about 22.9 units from its centre. Shapes that reach further, such as
  // the headquarters' flag top at y -24, are cut by the pen's clip and do not spill into the next
  // owner's or kind's cell.
  const double scale = 1.4 * s / 32.0;
  ArtPen p = ArtPen::ForCell(art, x, y, 2 * s, 2 * s, scale);
  const uint8_t own = CountryColor(owner);
  const uint8_t shade = CountryShade(owner);
  switch (kind) {
    case 0: {  // headquarters: a walled fort with towers and the owner's big flag
      p.Polygon({{-18, 6}, {0, -4}, {18, 6}, {0, 16}}, kInk);
      p.Polygon({{-16, 6}, {0, -2}, {16, 6}, {0, 14}}, Grey(18));
      p.Box(-12, -8, 24, 16, kInk);
      p.Box(-11, -7, 22, 14, Grey(28));
      p.Box(-11, -7, 22, 4, shade);
      for (double tx : {-13.0, 9.0}) {
        p.Box(tx, -12, 5, 18, kInk);
        p.Box(tx + 1, -11, 3, 16, Grey(32));
      }
      // A five-pointed star in the owner's colour, its points and notches listed in turn round the
      // outline. It follows the wall and the towers so that it lies on top.
      p.Polygon(
          {{0, -6}, {2, -1}, {7, -1}, {3, 2}, {5, 7}, {0, 4}, {-5, 7}, {-3, 2}, {-7, -1}, {-2, -1}},
          own);
      Flag(p, 0, -8, own);
      break;
    }
    case 1:  // city: houses with roofs in the owner's colour
      House(p, -15, 8, 10, 12, own);
      House(p, -4, 4, 9, 18, own);
      House(p, 6, 10, 11, 10, own);
      break;
    case 2:  // radar base: a mast with a dish
      p.Box(-10, 6, 20, 6, kInk);
      p.Box(-9, 7, 18, 4, own);
      p.Line({0, 8}, {0, -8}, 3, Grey(12));
      // The dish is centred 2 units above the mast's end and drawn after it, so it hides the end.
      p.Ellipse({0, -10}, 11, 5, kInk);
      p.Ellipse({0, -10}, 10, 4, Grey(34));
      p.Line({0, -10}, {6, -18}, 1.5, kInk);
      p.Disc({6, -18}, 2, own);
      break;
    case 3:  // airport: a runway with its marks, a tower and a hangar
      p.Polygon({{-24, 4}, {4, -14}, {12, -8}, {-16, 10}}, kInk);
      p.Polygon({{-22, 4}, {4, -12}, {10, -8}, {-16, 8}}, Grey(10));
      for (int k = 0; k < 4; ++k) {
        // The marks start at x -16, -9, -2 and 5 and climb 0.6 for each unit to the right, about
        // the slope of the runway's long sides. The second one starts at y -4.2.
        const double t = -16 + 7 * k;
        p.Line({t, 0 - (t + 16) * 0.6}, {t + 3, -2 - (t + 16) * 0.6}, 1.5, kWhite);
      }
      p.Box(8, 0, 5, 12, kInk);
      p.Box(9, 1, 3, 10, Grey(30));
      p.Box(7, -3, 7, 4, own);
      p.Box(-6, 8, 12, 6, kInk);
      p.Box(-5, 9, 10, 4, shade);
      break;
    default: {  // port (kinds 4 to 7): water, a pier, a crane and the owner's flag
      p.Polygon({{-20, 2}, {0, -10}, {20, 2}, {0, 14}}, Blue(3));
      p.Box(-14, -2, 28, 5, kInk);
      p.Box(-13, -1, 26, 3, Brown(5));
      p.Line({-6, -2}, {-6, -16}, 2, Cube(255, 204, 0));
      p.Line({-6, -16}, {6, -16}, 2, Cube(255, 204, 0));
      p.Line({5, -16}, {5, -8}, 1, kInk);
      // The additions build up with the kind: 5 has the box, 6 the box and one disc, 7 the box and
      // both discs. Kind 4 is the plain port.
      if (kind >= 5) p.Box(4, 3, 10, 6, Grey(28));
      if (kind >= 6) p.Disc({-11, 7}, 3.5, Grey(30));
      if (kind == 7) p.Disc({-3, 9}, 3.5, Grey(30));
      Flag(p, 12, -2, own);
      break;
    }
  }
}

// Owners run across and kinds down, in cells of 2s. In the large sheet kind 4 of owner 2 is at
// (128, 256). The sheet's size follows from 7 owners and 8 kinds, so a new one needs a larger
// sheet.
IndexedArt Buildings(int s) {
  IndexedArt art(14 * s, 16 * s, 0);
  for (int kind = 0; kind < 8; ++kind)
    for (int owner = 0; owner < 7; ++owner)
      Building(art, owner * 2 * s, kind * 2 * s, s, kind, owner);
  return art;
}

// ---- ami_hex.mbm -------------------------------------------------------------------------------

void Hatch(IndexedArt& art, int x, int y, int s, int which) {
  for (int row = 0; row < 2 * s; ++row) {
    int a = 0, b = 0;
    DiamondSpan(s, row, &a, &b);
    for (int X = a; X <= b; ++X) {
      // Pixels without ink are not written at all, so they keep the key colour and the map's
      // ground can show between the marks.
      bool ink = false;
      uint8_t color = 0;
      switch (which) {
        case 0:  // fog: every other pixel dark, the ground still readable between them
          ink = (X + row) % 2 == 0;
          color = Cube(0, 0, 85);
          break;
        case 1:  // reach: light dots on a lit border
          // A dot on every fourth column of every fourth row, joined with the two outermost steps
          // of the diamond, distances s - 1 and s from the centre, as the border.
          ink = ((X % 4) == 0 && (row % 4) == 0) || std::abs(X - s) + std::abs(row - s) > s - 2;
          color = Cube(153, 255, 255);
          break;
        default:  // blocked: red diagonal lines
          // The sum picks the lines leaning one way and the difference those leaning the other.
          // 120 is a multiple of 6 larger than any row number, so it keeps the difference positive
          // without moving the lines.
          ink = (X + row) % 6 == 0 || (X - row + 120) % 6 == 0;
          color = Cube(255, 51, 0);
          break;
      }
      if (ink) art.Set(x + X, y + row, color);
    }
  }
}

IndexedArt Overlays() {
  IndexedArt art(192, 96, 0);
  // The three patterns stand side by side, large ones in the upper 64 rows and small ones in the
  // 32 rows below. The index k is also the pattern number given to Hatch().
  for (int k = 0; k < 3; ++k) {
    Hatch(art, k * 64, 0, 32, k);
    Hatch(art, k * 32, 64, 16, k);
  }
  return art;
}

// ---- mark_l1.mbm, mark_s1.mbm: order marks -----------------------------------------------------

enum MarkKind { kCapture, kBoard, kSupply, kAttackBad, kAttackEven, kAttackGood, kSkill, kMulti };

// One order mark in the cell; `blink` is its blinking look.
void OrderMark(IndexedArt& art, int x, int y, int s, MarkKind kind, bool blink) {
  const double scale = 1.4 * s / 32.0;
  ArtPen p = ArtPen::ForCell(art, x, y, 2 * s, 2 * s, scale);
  // The outline colour is what tells the two looks apart in every mark. The fill colours change
  // too, except the skill star's.
  const uint8_t glow = blink ? kWhite : kInk;
  switch (kind) {
    case kCapture:  // a flag to plant
      p.Line({-4, 12}, {-4, -12}, 3, glow);
      p.Polygon({{-3, -12}, {12, -8}, {-3, -3}}, glow);
      p.Polygon({{-2, -11}, {9, -8}, {-2, -4.5}}, blink ? kGlowRed : Cube(255, 204, 0));
      break;
    case kBoard:  // an arrow into the hold
      p.Box(-11, 4, 22, 8, glow);
      p.Box(-9, 6, 18, 4, blink ? kGlowGreen : Cube(0, 153, 255));
      p.Line({0, -13}, {0, 2}, 4, glow);
      p.Polygon({{-7, -3}, {7, -3}, {0, 5}}, blink ? kGlowGreen : Cube(0, 153, 255));
      break;
    case kSupply:  // a supply cross
      p.Box(-10, -3.5, 20, 7, glow);
      p.Box(-3.5, -10, 7, 20, glow);
      p.Box(-8.5, -2, 17, 4, blink ? kGlowGreen : Cube(0, 204, 0));
      p.Box(-2, -8.5, 4, 17, blink ? kGlowGreen : Cube(0, 204, 0));
      break;
    case kAttackBad:
    case kAttackEven:
    case kAttackGood: {  // a crosshair in the forecast's colour
      // The forecast's colour shows in the steady look alone. In the blinking look the ring and
      // the ticks are white for all three forecasts.
      const uint8_t c = kind == kAttackBad    ? Cube(255, 0, 0)
                        : kind == kAttackEven ? Cube(255, 255, 0)
                                              : Cube(0, 255, 0);
      p.Ring({0, 0}, 10, 4, glow);
      p.Ring({0, 0}, 10, 2, blink ? kWhite : c);
      for (ArtPoint d : {ArtPoint{1, 0}, ArtPoint{-1, 0}, ArtPoint{0, 1}, ArtPoint{0, -1}})
        p.Line({d.x * 5, d.y * 5}, {d.x * 15, d.y * 15}, 2.5, blink ? kWhite : c);
      break;
    }
    case kSkill:  // a star of the commander's skill
      p.Polygon({{0, -13},
                 {3.5, -4},
                 {13, -4},
                 {5.5, 2},
                 {8.5, 11},
                 {0, 5.5},
                 {-8.5, 11},
                 {-5.5, 2},
                 {-13, -4},
                 {-3.5, -4}},
                glow);
      // A smaller star inside the first one, which stays visible as the outline.
      p.Polygon({{0, -10},
                 {2.5, -3},
                 {10, -3},
                 {4, 1.5},
                 {6.5, 8.5},
                 {0, 4},
                 {-6.5, 8.5},
                 {-4, 1.5},
                 {-10, -3},
                 {-2.5, -3}},
                Cube(204, 102, 255));
      break;
    case kMulti:  // two crosshairs
      // The centres are 12 units apart and the radius is 8, so the rings overlap, with the right
      // one drawn over the left.
      for (double dx : {-6.0, 6.0}) {
        p.Ring({dx, 0}, 8, 3, glow);
        p.Ring({dx, 0}, 8, 1.5, blink ? kWhite : Cube(255, 153, 0));
      }
      break;
  }
}

// Flash kinds 3, 4, 5, the combat flash (1) and kind 2: a burst growing over the frames.
void Flash(IndexedArt& art, int x, int y, int s, int column, int frame) {
  ArtPen p = ArtPen::ForCell(art, x, y, 2 * s, 2 * s, s / 32.0);
  const uint8_t colors[5] = {Cube(153, 204, 255), Cube(0, 255, 85), Cube(255, 255, 0),
                             Cube(255, 102, 0), kWhite};
  // Column must be 0 to 4. It picks the colour of the burst, while column 3 takes its own path
  // below with three colours of its own.
  const uint8_t c = colors[column];
  // The radius is 5, 10, 15 and 20 units over frames 0 to 3, which keeps even the last burst
  // inside the cell's half width of 32.
  const double r = 5 + frame * 5;
  if (column == 3) {  // the combat flash: a fireball
    p.Disc({0, 0}, r, Cube(255, 102, 0));
    p.Disc({0, 0}, r * 0.6, Cube(255, 255, 0));
    p.Disc({0, 0}, r * 0.3, kWhite);
    return;
  }
  for (int k = 0; k < 8; ++k) {
    // Eight spokes an eighth of a turn apart. Each frame adds 0.3 radians, so the burst turns as
    // it grows.
    const double a = k * 3.14159265358979 / 4 + frame * 0.3;
    p.Line({std::cos(a) * r * 0.4, std::sin(a) * r * 0.4}, {std::cos(a) * r, std::sin(a) * r}, 2,
           c);
  }
  p.Ring({0, 0}, r * 0.7, 1.5, c);
}

// The sheet is a grid of seven columns and six rows of 64 pixels. The marks' steady and blinking
// looks fill the first two rows, the bursts the four rows below in columns 0 to 4, and columns 5
// and 6 take what remains.
IndexedArt LargeMarks() {
  IndexedArt art(448, 384, 0);
  const MarkKind row0[6] = {kCapture, kBoard, kSupply, kAttackBad, kAttackEven, kAttackGood};
  for (int i = 0; i < 6; ++i) {
    OrderMark(art, i * 64, 0, 32, row0[i], false);
    OrderMark(art, i * 64, 64, 32, row0[i], true);
  }
  // The last column does not follow the pairs beside it: the skill star is alone at the top, and
  // the two looks of the double crosshair are below it at y 64 and 128.
  OrderMark(art, 384, 0, 32, kSkill, false);
  OrderMark(art, 384, 64, 32, kMulti, false);
  OrderMark(art, 384, 128, 32, kMulti, true);
  for (int column = 0; column < 5; ++column)
    for (int frame = 0; frame < 4; ++frame)
      Flash(art, column * 64, 128 + frame * 64, 32, column, frame);
  // The highlight of the hexes a troop may deploy to, and before the first turn the hexes a
  // commander may be placed on; their blinking looks below them.
  CellDiamondRing(art, 320, 192, 32, 4, Cube(204, 255, 0));
  CellDiamondRing(art, 320, 256, 32, 4, kGlowGreen);
  CellDiamondRing(art, 384, 192, 32, 4, Cube(0, 255, 255));
  CellDiamondRing(art, 384, 256, 32, 4, kGlowRed);
  return art;
}

// The legend icons of the comment window: 16 x 16, from x 32 on row 128.
void LegendIcons(IndexedArt& art) {
  // The kCapture in slot 3 only holds the place: the loop draws a small diamond there and goes on
  // before the kind is read.
  const MarkKind kinds[8] = {kCapture, kBoard,     kSupply,     kCapture,
                             kSkill,   kAttackBad, kAttackGood, kAttackEven};
  for (int i = 0; i < 8; ++i) {
    const int x = 32 + 16 * i;
    if (i == 3) {  // deployable
      for (int row = 0; row < 16; ++row) {
        int a = 0, b = 0;
        // Half size 8 fits the 16 x 16 cell. Setting just the two ends of each row's span leaves
        // the diamond hollow.
        DiamondSpan(8, row, &a, &b);
        art.Set(x + a, 128 + row, Cube(204, 255, 0));
        art.Set(x + b, 128 + row, Cube(204, 255, 0));
      }
      continue;
    }
    OrderMark(art, x, 128, 8, kinds[i], false);
  }
}

IndexedArt SmallMarks() {
  IndexedArt art(192, 160, 0);
  // Boarding comes before capture here, the other way round from the large sheet, so an index into
  // one sheet's row does not suit the other.
  const MarkKind row0[6] = {kBoard, kCapture, kSupply, kAttackBad, kAttackEven, kAttackGood};
  for (int i = 0; i < 6; ++i) OrderMark(art, i * 32, 0, 16, row0[i], false);
  // The selection's two phases, and the one blink frame of the small marks.
  CellDiamondRing(art, 0, 32, 16, 2, Cube(255, 255, 0));
  CellDiamondRing(art, 32, 32, 16, 2, kWhite);
  CellDiamondRing(art, 64, 32, 16, 3, kGlowGreen);
  // The small marks have blinking looks for the three attack forecasts, entries 3 to 5 of the row,
  // placed at x 96, 128 and 160.
  for (int i = 0; i < 3; ++i) OrderMark(art, 96 + i * 32, 32, 16, row0[3 + i], true);
  // A small burst has one picture in place of four: frame 1, a radius of 10 units or 5 pixels at
  // this size.
  for (int column = 0; column < 5; ++column) Flash(art, column * 32, 64, 16, column, 1);
  OrderMark(art, 160, 64, 16, kMulti, false);
  OrderMark(art, 160, 96, 16, kMulti, true);
  CellDiamondRing(art, 96, 96, 16, 2, Cube(204, 255, 0));
  OrderMark(art, 128, 96, 16, kSkill, false);
  CellDiamondRing(art, 0, 128, 16, 2, Cube(0, 255, 255));
  // The icons take x 32 to 159 on row 128, right beside the diamond ring just drawn at x 0. A mark
  // added on this row would have to keep clear of them.
  LegendIcons(art);
  return art;
}

// ---- mark_l2.mbm: the animated selection frames ------------------------------------------------

IndexedArt SelectionFrames() {
  IndexedArt art(432, 336, 0);
  const uint8_t colors[4] = {Cube(0, 255, 255), Cube(255, 51, 51), Cube(255, 255, 0),
                             Cube(204, 153, 255)};
  const char* tags[4] = {"MNV", "BTL", "MOV", ""};
  for (int row = 0; row < 4; ++row) {
    for (int phase = 0; phase < 4; ++phase) {
      const int x = phase * 108, y = row * 84;
      // The hex's box lies at (4, 4) of the cell: corner brackets on its diamond, stepping in
      // and out with the phase.
      ArtPen p(art, x + 36, y + 36, 0.0, 1.0, x, y, 108, 84);
      // The corners lie 31, 33, 35 and 33 pixels out over the four phases, so that the last phase
      // leads back to the first without a jump.
      const double r = 31 + (phase == 1 || phase == 3 ? 2 : phase == 2 ? 4 : 0);
      const ArtPoint corners[4] = {{0, -r}, {r, 0}, {0, r}, {-r, 0}};
      for (int k = 0; k < 4; ++k) {
        // The corners go round the diamond, so k + 1 and k + 3 (one back, without going negative)
        // are the two that share a side with corner k.
        const ArtPoint a = corners[k], b = corners[(k + 1) % 4], z = corners[(k + 3) % 4];
        for (ArtPoint to : {b, z}) {
          // Each arm covers 0.3 of a side, which leaves the middle 0.4 open between two brackets.
          // In phase 0 the top corner (0, -31) sends one arm to (9.3, -21.7).
          const ArtPoint end{a.x + (to.x - a.x) * 0.3, a.y + (to.y - a.y) * 0.3};
          p.Line(a, end, 4, kInk);
          p.Line(a, end, 2, colors[row]);
        }
      }
      if (tags[row][0] != 0) {
        // The plate starts at x 72, just past the place of the right corner at its widest, 36 + 35
        // = 71.
        art.Fill(x + 72, y + 28, 19, 11, kInk);
        DrawLabel(art, x + 72, y + 28, 19, 11, tags[row], colors[row], 1);
      }
    }
  }
  return art;
}

// ---- U_mark1.mbm: strength and cargo badges ----------------------------------------------------

// Digits 3 x 5 for the small badges.
constexpr const char* kTinyDigits[10][5] = {
    {"###", "# #", "# #", "# #", "###"}, {" # ", "## ", " # ", " # ", "###"},
    {"###", "  #", "###", "#  ", "###"}, {"###", "  #", " ##", "  #", "###"},
    {"# #", "# #", "###", "  #", "  #"}, {"###", "#  ", "###", "  #", "###"},
    {"###", "#  ", "###", "# #", "###"}, {"###", "  #", " # ", " # ", " # "},
    {"###", "# #", "###", "# #", "###"}, {"###", "# #", "###", "  #", "###"}};

// Centres n in the box (x, y, w, h). The number must not be negative, because each character less
// '0' is the index into the digit table and a minus sign would fall outside it.
void TinyNumber(IndexedArt& art, int x, int y, int w, int h, int n, uint8_t ink) {
  const std::string text = std::to_string(n);
  // A digit takes 3 columns and a gap of 1, with no gap after the last. The number 10 is 7 wide
  // and fills an 8-wide badge from its first column, while 7 is 3 wide and starts at column 2.
  const int width = static_cast<int>(text.size()) * 4 - 1;
  int left = x + (w - width) / 2;
  const int top = y + (h - 5) / 2;
  for (char c : text) {
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k)
        if (kTinyDigits[c - '0'][r][k] == '#') art.Set(left + k, top + r, ink);
    left += 4;
  }
}

void CargoIcon(IndexedArt& art, int x, int y, int w, int h, uint8_t ink) {
  // An open box with a stem standing on it. In a 12 x 14 area the box covers rows 5 to 11 and the
  // stem rows 2 to 5, so the two meet on the box's top edge.
  art.Frame(x + 2, y + h / 2 - 2, w - 4, h / 2, ink);
  art.Fill(x + w / 2 - 1, y + 2, 2, h / 2 - 3, ink);
}

// The left half is for troops that may still act and the right half, from x 144, for those that
// have acted. Each half has five country rows of 16 pixels and, from y 80, one row of small badges
// that carry no country colour.
IndexedArt Badges() {
  IndexedArt art(288, 92, 0);
  for (int acted = 0; acted < 2; ++acted) {
    for (int country = 1; country <= 5; ++country) {
      // The plate in the country's colour, rimmed in white while the troop may act (as its
      // sprite is) and in black once it has acted, when its colour darkens.
      const uint8_t face = acted ? CountryShade(country) : CountryColor(country);
      // The yellow and green plates take dark figures, since white would be hard to read on them.
      // Once a troop has acted, the figures are the same grey on every plate.
      const uint8_t ink = acted ? Grey(24) : (country == 3 || country == 4 ? kInk : kWhite);
      for (int column = 0; column < 12; ++column) {
        const int x = acted * 144 + column * 12, y = (country - 1) * 16;
        art.Fill(x, y, 12, 16, acted ? kInk : kWhite);
        art.Fill(x + 1, y + 1, 10, 14, face);
        // Columns 0 to 10 show their own number and column 11 the cargo sign. The small badges
        // below keep the same order, at 8 pixels a column in place of 12.
        if (column == 11) {
          CargoIcon(art, x, y + 1, 12, 14, ink);
        } else {
          DrawLabel(art, x + 1, y + 1, 10, 14, std::to_string(column).c_str(), ink, 1);
        }
      }
    }
    for (int column = 0; column < 12; ++column) {
      const int x = acted * 144 + column * 8;
      art.Fill(x, 80, 8, 12, kInk);
      art.Fill(x + 1, 81, 6, 10, acted ? Grey(8) : Grey(16));
      if (column == 11) {
        CargoIcon(art, x, 81, 8, 10, acted ? Grey(24) : kWhite);
      } else {
        TinyNumber(art, x, 80, 8, 12, column, acted ? Grey(24) : kWhite);
      }
    }
  }
  return art;
}

}  // namespace

// GenerateMapSheets() looks each name up in the sheet table, compares the sizes and counts the
// sheets of all the Add functions together. A sheet added, renamed or resized here needs the same
// change in the table, or the run stops with an error.
void AddMarkSheets(SheetList& sheets) {
  sheets.push_back({"mapsym.mbm", Symbols()});
  sheets.push_back({"Build_l.mbm", Buildings(32)});
  sheets.push_back({"Build_s.mbm", Buildings(16)});
  sheets.push_back({"ami_hex.mbm", Overlays()});
  sheets.push_back({"mark_l1.mbm", LargeMarks()});
  sheets.push_back({"mark_s1.mbm", SmallMarks()});
  sheets.push_back({"mark_l2.mbm", SelectionFrames()});
  sheets.push_back({"U_mark1.mbm", Badges()});
}

// Goes to TerrainSymbolOn() and not to TerrainSymbol(), so no class is looked up: a caller that
// holds a terrain class has to turn it into ground and features first.
void DrawTerrainSymbol(IndexedArt& art, int x, int y, int s, int ground, int features) {
  TerrainSymbolOn(art, x, y, s, ground, features);
}

// The cell is not cleared first, so the mark lies over what the art already holds. A kind outside
// 0 to 3 is drawn as a port.
void DrawBuildingMark(IndexedArt& art, int x, int y, int s, int kind, int owner) {
  Building(art, x, y, s, kind, owner);
}
