// The combat effects and damage animations of the sample set: 18 effect sheets (the weapon's
// fire in the troop's four facings, a variant at +256, four frames down), the hit animations on
// land and on water, the destruction in both sizes and the scorch mark a fight leaves.
#include <cmath>

#include "resources/indexed_art.h"
#include "tools/sampledata/map_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/map_sheets.h"

namespace {

using namespace map_colors;

constexpr double kPi = 3.14159265358979;

// How each sheet's fire looks: 0 gun flashes, 1 missiles, 2 shells arcing, 3 tracers,
// 4 torpedoes, 5 a supply drop.
constexpr int kEffectStyle[18] = {3, 1, 2, 2, 0, 0, 1, 2, 0, 3, 1, 0, 5, 0, 1, 3, 0, 4};

void Fire(IndexedArt& art, int x, int y, int style, int facing, bool variant, int frame) {
  const double angle = (-1 + 2 * facing) * kPi / 4;
  ArtPen p(art, x + 32, y + 30, angle, 1.0, x, y, 64, 64);
  const uint8_t hot = variant ? kGlowRed : Cube(255, 255, 0);
  const uint8_t warm = variant ? Cube(255, 51, 0) : Cube(255, 153, 0);
  const double t = frame / 3.0;  // 0 to 1 over the four frames
  switch (style) {
    case 0:  // a muzzle flash, then the shell flying out
      if (frame < 2) {
        p.Disc({14, 0}, 4 + 3 * frame, warm);
        p.Disc({14, 0}, 2 + 2 * frame, hot);
      }
      p.Line({16 + 12 * t, 0}, {20 + 12 * t, 0}, 2, hot);
      break;
    case 1:  // a missile with its smoke trail
      p.Line({8, 0}, {8 + 18 * t, 0}, 3, Grey(30));
      p.Box(8 + 18 * t, -1.5, 6, 3, kWhite);
      p.Polygon({{6 + 18 * t, -2}, {2 + 18 * t, 0}, {6 + 18 * t, 2}}, hot);
      break;
    case 2: {  // a shell arcing away
      const double h = std::sin(t * kPi) * 10;
      p.Disc({10 + 20 * t, -h}, 2.5, kInk);
      p.Disc({10 + 20 * t, -h}, 1.5, hot);
      if (frame == 0) p.Disc({10, 0}, 5, warm);
      break;
    }
    case 3:  // tracers
      for (int k = 0; k < 3; ++k) {
        const double d = 8 + 7 * k + 6 * t;
        p.Line({d, (k - 1) * 2.0}, {d + 4, (k - 1) * 2.0}, 1.5, hot);
      }
      break;
    case 4:  // a torpedo's bubble line
      for (int k = 0; k <= frame; ++k) p.Disc({8 + 7 * k, 0}, 1.5 + 0.3 * k, kWhite);
      break;
    default:  // supplies: a crate coming down, green sparks
      p.Box(-4, -14 + 12 * t, 8, 6, Brown(4));
      p.Box(-1, -14 + 12 * t, 2, 6, Cube(0, 204, 0));
      for (int k = 0; k < 4; ++k)
        p.Disc({std::cos(k * kPi / 2 + t) * 12, std::sin(k * kPi / 2 + t) * 8}, 1.5,
               variant ? kGlowGreen : Cube(0, 255, 0));
      break;
  }
}

IndexedArt EffectSheet(int style) {
  IndexedArt art(512, 256, 0);
  for (int frame = 0; frame < 4; ++frame)
    for (int facing = 0; facing < 4; ++facing) {
      Fire(art, facing * 64, frame * 64, style, facing, false, frame);
      Fire(art, 256 + facing * 64, frame * 64, style, facing, true, frame);
    }
  return art;
}

// Frame f of 8 of a hit: on land a fireball turning to smoke, on water a splash, and for a
// destroyed troop a larger blast leaving a burning wreck.
void Hit(IndexedArt& art, int x, int y, int cell, int kind, int f) {
  const double scale = cell / 64.0;
  ArtPen p(art, x + cell / 2.0, y + cell / 2.0, 0.0, scale, x, y, cell, cell);
  const double t = f / 7.0;
  switch (kind) {
    case 0: {  // damage1: a hit on an aircraft, helicopter or ground troop
      const double r = 5 + 12 * std::sin(t * kPi * 0.9);
      if (f < 5) {
        p.Disc({0, 0}, r, Cube(255, 102, 0));
        p.Disc({0, 0}, r * 0.6, Cube(255, 255, 0));
      } else {
        p.Disc({-3, -2 - f}, r * 0.8, Grey(18));
        p.Disc({4, -f}, r * 0.6, Grey(24));
      }
      break;
    }
    case 1: {  // damage2: a hit on a ship or submarine, the water thrown up
      const double h = 22 * std::sin(t * kPi);
      for (int k = -2; k <= 2; ++k)
        p.Line({k * 4.0, 8}, {k * 5.0, 8 - h * (1 - std::abs(k) * 0.2)}, 3, kWhite);
      p.Ellipse({0, 9}, 14 * t + 4, 3, Cube(153, 204, 255));
      break;
    }
    default: {  // death: the blast, then the wreck burning out
      const double r = 6 + 18 * std::sin(std::min(1.0, t * 1.6) * kPi / 2);
      if (f < 4) {
        p.Disc({0, 0}, r, Cube(255, 51, 0));
        p.Disc({0, 0}, r * 0.7, Cube(255, 153, 0));
        p.Disc({0, 0}, r * 0.35, Cube(255, 255, 170));
      } else {
        p.Ellipse({0, 6}, 14, 6, Grey(4));
        p.Box(-8, 0, 16, 7, Grey(8));
        p.Disc({-2, -4 - (f - 4) * 2}, 5 - (f - 4), Cube(255, 102, 0));
        p.Disc({3, -10 - (f - 4) * 2}, 6, Grey(20));
      }
      break;
    }
  }
}

// What a fight leaves on a hex without a building: scorched ground and craters.
void Scorch(IndexedArt& art, int x, int y, int cell) {
  ArtPen p(art, x + cell / 2.0, y + cell / 2.0, 0.0, cell / 64.0, x, y, cell, cell);
  p.Ellipse({-4, 2}, 14, 7, Grey(4));
  p.Ellipse({8, -5}, 7, 4, Grey(2));
  p.Ellipse({-4, 2}, 5, 2.5, Brown(0));
  p.Ellipse({8, -5}, 3, 1.5, Brown(0));
}

IndexedArt DamageSheet(int width, int height, int cell, int kind, bool scorch) {
  IndexedArt art(width, height, 0);
  for (int f = 0; f < 8; ++f) Hit(art, (f % 4) * cell, (f / 4) * cell, cell, kind, f);
  if (scorch) Scorch(art, 4 * cell, cell, cell);
  return art;
}

}  // namespace

void AddEffectSheets(SheetList& sheets) {
  for (int i = 0; i < 18; ++i)
    sheets.push_back({sample_map::kEffectFiles[i], EffectSheet(kEffectStyle[i])});
  sheets.push_back({"damage1.mbm", DamageSheet(256, 128, 64, 0, false)});
  sheets.push_back({"damage2.mbm", DamageSheet(256, 128, 64, 1, false)});
  sheets.push_back({"death_l.mbm", DamageSheet(320, 128, 64, 2, true)});
  sheets.push_back({"death_s.mbm", DamageSheet(160, 64, 32, 2, true)});
}
