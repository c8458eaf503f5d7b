/*
 * Turns a look number from 0 to 20 into colours and shapes. A hex is built in two layers:
 * TerrainPixel gives the speckled ground colour of each pixel, scattered around TerrainBaseColor
 * by a hash, and DrawTerrainFeatures then puts trees, peaks or houses over it with a pen. Nothing
 * is stored between calls, and the variation comes from ArtHash over the arguments, so the result
 * depends on the arguments alone. The last two functions sort looks into those that roads and
 * those that water connect to.
 */
#include "tools/sampledata/map_terrain_art.h"

#include "tools/sampledata/map_art.h"

namespace {

using namespace map_colors;

// Must keep the order of TerrainLook in the header, because callers pass looks as plain ints.
// These are not terrain classes: class 10 is a forest, while look 10 is the road.
enum Terrain : int {
  kOffMap = 0,
  kPlain,
  kGrass,
  kForest,
  kHill,
  kMountain,
  kHighMountain,
  kWaste,
  kSand,
  kMarsh,
  kRoad,
  kRiver,
  kCoast,
  kShallows,
  kSea,
  kDeepSea,
  kSnow,
  kUrban,
  kBridge,
  kJungle,
  kRocks,
};

// One colour from a few by the hash: each `weights` entry is out of 256.
uint8_t Pick(uint32_t h, uint8_t base, uint8_t a, int wa, uint8_t b = 0, int wb = 0) {
  // Only the low byte of the hash counts. With weights 40 and 24, values 0 to 39 give `a`, 40 to
  // 63 give `b`, and the other 192 give the base.
  const int v = static_cast<int>(h & 0xFF);
  if (v < wa) return a;
  if (v < wa + wb) return b;
  return base;
}

// The trunk goes first so that the crown covers its top; the small light disc sits up and to the
// left, the side that Peak lights too.
void Tree(ArtPen& p, double x, double y, double r, uint8_t leaf, uint8_t light) {
  p.Box(x - 1, y + r * 0.6, 2, r * 0.9, Brown(0));
  p.Disc({x, y}, r, leaf);
  p.Disc({x - r * 0.35, y - r * 0.35}, r * 0.4, light);
}

// `y` is the foot of the peak and `y - h` its tip, as y grows downwards.
void Peak(ArtPen& p, double x, double y, double w, double h, uint8_t lit, uint8_t shade,
          bool snow) {
  p.Polygon({{x - w / 2, y}, {x, y - h}, {x, y}}, lit);
  p.Polygon({{x, y - h}, {x + w / 2, y}, {x, y}}, shade);
  // The cap's outer corners lie exactly on the slopes: at 0.64 of the height the half width left
  // is 0.36 * w / 2 = 0.18 * w. A change to one factor needs the other changed with it.
  if (snow)
    p.Polygon(
        {{x - w * 0.18, y - h * 0.64}, {x, y - h}, {x + w * 0.18, y - h * 0.64}, {x, y - h * 0.55}},
        kWhite);
}

}  // namespace

uint8_t TerrainBaseColor(int t) {
  switch (t) {
    case kPlain:
    case kRoad:
    case kRiver:
    case kBridge:
      return Green(5);
    case kGrass:
      return Green(7);
    case kForest:
      return Green(2);
    case kHill:
      return Brown(5);
    case kMountain:
      return Brown(2);
    case kHighMountain:
      return Grey(16);
    case kWaste:
      return Brown(6);
    case kSand:
      return Brown(9);
    case kMarsh:
      return Green(3);
    case kCoast:
      return Brown(8);
    case kShallows:
      return Blue(7);
    case kSea:
      return Blue(4);
    case kDeepSea:
      return Blue(1);
    case kSnow:
      return Grey(38);
    case kUrban:
      return Grey(22);
    case kJungle:
      return Green(0);
    case kRocks:
      return Brown(3);
    // Off the map, and any number outside the enum, falls back to grey.
    default:
      return Grey(8);
  }
}

uint8_t TerrainPixel(int t, int X, int Y) {
  const uint32_t h = ArtHash(X, Y, t);
  const uint8_t base = TerrainBaseColor(t);
  switch (t) {
    case kPlain:
    case kRoad:
    case kRiver:
    case kBridge:
      return Pick(h, base, Green(6), 40, Green(4), 24);
    case kGrass:
      return Pick(h, base, Green(9), 50, Green(5), 30);
    case kForest:
      return Pick(h, base, Green(1), 60, Green(3), 30);
    case kHill:
      return Pick(h, base, Green(4), 70, Brown(7), 30);
    case kMountain:
      return Pick(h, base, Brown(1), 50, Grey(14), 30);
    case kHighMountain:
      return Pick(h, base, Grey(20), 50, Grey(12), 40);
    case kWaste:
      return Pick(h, base, Brown(3), 60, Brown(8), 30);
    case kSand:
      return Pick(h, base, Brown(7), 40, Cube(255, 204, 170), 20);
    case kMarsh:
      return Pick(h, base, Blue(5), 40, Green(5), 40);
    case kCoast:
      return Pick(h, base, Brown(9), 60, Blue(8), 20);
    case kShallows:
    case kSea:
    case kDeepSea: {
      // Short strokes of the animated blues: the sea shimmers with the palette.
      const uint32_t stroke = ArtHash(X / 5, Y, t);
      if ((stroke & 0x3F) == 1) return kWater1;
      if ((stroke & 0x3F) == 2) return kWater2;
      return Pick(h, base, t == kDeepSea ? Blue(0) : Blue(t == kSea ? 5 : 8), 40);
    }
    case kSnow:
      return Pick(h, base, kWhite, 50, Grey(34), 30);
    case kUrban:
      return Pick(h, base, Grey(18), 40, Grey(26), 30);
    case kJungle:
      return Pick(h, base, Green(2), 70, Cube(0, 51, 0), 30);
    case kRocks:
      return Pick(h, base, Grey(14), 50, Brown(1), 40);
    default:
      return Pick(h, base, Grey(7), 40, Grey(9), 30);
  }
}

void DrawTerrainFeatures(ArtPen& p, int t, int v) {
  // The remainder 0 to 4 becomes a shift of -2 to 2. Only some shapes take it, so their spacing
  // changes too.
  const double j = static_cast<double>(ArtHash(v, t, 7) % 5) - 2.0;  // a little jitter per hex
  switch (t) {
    case kForest:
      Tree(p, -10 + j, -8, 6, Green(1), Green(4));
      Tree(p, 8, -10 + j, 6, Green(1), Green(4));
      Tree(p, -1, 2, 7, Green(1), Green(4));
      Tree(p, -14, 8, 5, Green(1), Green(4));
      Tree(p, 13, 7 + j, 5, Green(1), Green(4));
      break;
    case kJungle:
      for (int k = 0; k < 7; ++k) {
        // The clumps zigzag: k = 0 to 3 gives y = 5, -4, 9, -6.
        const double x = -15 + 5 * k + j, y = (k % 2 ? -6 : 5) + (k % 3) * 2;
        p.Disc({x, y}, 5, Cube(0, 51, 0));
        p.Line({x, y}, {x + 4, y - 5}, 2, Green(3));
        p.Line({x, y}, {x - 4, y - 5}, 2, Green(3));
      }
      break;
    case kHill:
      // The second ellipse is smaller and one unit lower, which leaves a rim 3 units thick at the
      // crest and 1 at the foot.
      p.Ellipse({-6 + j, 4}, 12, 7, Brown(7));
      p.Ellipse({-6 + j, 5}, 11, 5, Brown(4));
      p.Ellipse({9, -4}, 10, 6, Brown(7));
      p.Ellipse({9, -3}, 9, 4, Brown(4));
      break;
    case kMountain:
      Peak(p, -7 + j, 12, 24, 22, Grey(20), Grey(10), false);
      Peak(p, 9, 10, 20, 17, Grey(18), Grey(9), false);
      break;
    case kHighMountain:
      Peak(p, -2 + j, 14, 30, 30, Grey(24), Grey(10), true);
      Peak(p, 12, 12, 18, 16, Grey(22), Grey(9), true);
      break;
    case kRocks:
      for (int k = 0; k < 6; ++k) {
        const double x = -14 + 6 * k, y = (k % 2 ? -5 : 6) + j;
        p.Ellipse({x, y}, 4, 3, Grey(12));
        p.Ellipse({x - 1, y - 1}, 2, 1.5, Grey(26));
      }
      break;
    case kMarsh:
      p.Ellipse({-8, -3 + j}, 7, 3, Blue(6));
      p.Ellipse({7, 6}, 8, 3, Blue(6));
      for (int k = 0; k < 5; ++k) p.Line({-12.0 + 6 * k, 2}, {-13.0 + 6 * k, -4}, 1.2, Green(1));
      break;
    case kSand:
      p.Line({-16, 2 + j}, {-2, -2 + j}, 1.5, Brown(6));
      p.Line({-4, 9}, {12, 4}, 1.5, Brown(6));
      break;
    case kWaste:
      // Both strokes use the same jittered point, so the crack stays joined.
      p.Line({-12, -4}, {-2, 2 + j}, 1, Brown(1));
      p.Line({-2, 2 + j}, {10, -1}, 1, Brown(1));
      p.Line({4, 8}, {14, 10}, 1, Brown(1));
      break;
    case kUrban:
      for (int k = 0; k < 4; ++k) {
        const double x = -15 + 8 * k, y = (k % 2 ? -9 : 0) + j;
        p.Box(x, y, 7, 8, Grey(30));
        p.Box(x, y, 7, 3, Cube(204, 102, 51));
        p.Box(x + 7, y + 1, 1.5, 8, Grey(12));
      }
      break;
    case kSnow:
      for (int k = 0; k < 4; ++k)
        p.Ellipse({-12.0 + 8 * k, (k % 2 ? -5.0 : 5.0) + j}, 4, 1.5, Grey(32));
      break;
    case kCoast:
      p.Line({-18, 6 + j}, {18, 2}, 2, Blue(8));
      break;
    default:
      break;
  }
}

// A bridge counts as road and as water, so both can run through it.
bool IsRoadTerrain(int t) { return t == kRoad || t == kBridge || t == kUrban; }
bool IsWaterTerrain(int t) {
  return t == kRiver || t == kBridge || t == kCoast || t == kShallows || t == kSea || t == kDeepSea;
}
