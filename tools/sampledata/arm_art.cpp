// The arms seen from the side, pointing right, with the map art's pen round the picture's centre.
#include "tools/sampledata/arm_art.h"

#include <vector>

#include "resources/indexed_art.h"
#include "tools/sampledata/map_art.h"

namespace {

using namespace map_colors;

// Draws a weapon's side view into a whole indexed picture. DrawArm turns the picture number into
// an ArmKind, lets that kind's function paint with an ArtPen, then reads the pixels back and inks
// a rim round whatever is not kKey. The key index therefore means both "not drawn" and "hole": a
// drawing function paints kKey over its own shapes to cut them open, and the rim follows those
// cuts too.
constexpr uint8_t kKey = 0;

// The sample weapons' arms by picture number (0 to 24); the numbers above take the kinds in turn.
constexpr ArmKind kKinds[25] = {
    ArmKind::kGun,        ArmKind::kMissile,  ArmKind::kCannon,     ArmKind::kMissile,
    ArmKind::kMissile,    ArmKind::kBomb,     ArmKind::kRockets,    ArmKind::kCannon,
    ArmKind::kMachineGun, ArmKind::kGun,      ArmKind::kMachineGun, ArmKind::kMissile,
    ArmKind::kCannon,     ArmKind::kHowitzer, ArmKind::kCannon,     ArmKind::kRockets,
    ArmKind::kSupplies,   ArmKind::kGun,      ArmKind::kMissile,    ArmKind::kTorpedo,
    ArmKind::kCannon,     ArmKind::kTorpedo,  ArmKind::kMissile,    ArmKind::kMissile,
    ArmKind::kRockets};

// The number also picks the colours: n % 3 the body and (n / 3) % 3 the band, so a look repeats
// after nine numbers. Picture 11 gets body 2 and band 0. n must not be negative, as it indexes
// both arrays.
void Missile(ArtPen& p, int n) {
  const uint8_t bodies[3] = {Grey(36), Grey(28), Cube(153, 153, 102)};
  const uint8_t bands[3] = {Cube(204, 0, 0), Cube(255, 204, 0), Cube(0, 102, 204)};
  const uint8_t body = bodies[n % 3];
  p.Polygon({{-72, -6}, {-50, -6}, {-78, -18}, {-86, -18}}, Grey(16));
  p.Polygon({{-72, 6}, {-50, 6}, {-78, 18}, {-86, 18}}, Grey(16));
  p.Polygon({{-76, -6}, {52, -6}, {84, 0}, {52, 6}, {-76, 6}}, body);
  p.Polygon({{4, -6}, {18, -6}, {12, -13}, {2, -13}}, Grey(16));
  p.Polygon({{4, 6}, {18, 6}, {12, 13}, {2, 13}}, Grey(16));
  p.Box(34, -6, 8, 12, bands[(n / 3) % 3]);
  p.Box(-76, -3, 4, 6, Cube(255, 153, 0));
}

void Rockets(ArtPen& p) {
  p.Box(-70, -16, 110, 32, Cube(102, 102, 51));
  for (const double y : {-10.0, 0.0, 10.0}) {
    // The pod ends at x = 40, so each rocket starts at that edge and only its nose sticks out.
    p.Disc({44, y}, 4, Grey(30));
    p.Polygon({{40, y - 4}, {58, y - 4}, {66, y}, {58, y + 4}, {40, y + 4}}, Grey(30));
  }
  p.Box(-70, -16, 110, 3, Cube(153, 153, 85));
  p.Box(-74, -18, 6, 36, Grey(12));
}

void Bomb(ArtPen& p) {
  p.Ellipse({8, 0}, 62, 14, Cube(85, 102, 51));
  p.Box(-70, -16, 22, 32, Grey(16));
  // Cuts the tail box open, leaving a frame 4 units thick; it has to come after the box it cuts.
  p.Box(-66, -12, 14, 24, kKey);
  p.Box(-50, -4, 14, 8, Cube(85, 102, 51));
  p.Box(30, -14, 5, 28, Cube(255, 204, 0));
}

void Torpedo(ArtPen& p) {
  p.Polygon({{-74, -7}, {60, -7}, {72, -4}, {76, 0}, {72, 4}, {60, 7}, {-74, 7}}, Grey(14));
  p.Box(52, -7, 6, 14, Cube(204, 0, 0));
  // The shaft runs to -82, 2 units into the blade, so no gap shows between them.
  p.Line({-74, 0}, {-82, 0}, 3, Grey(8));
  p.Polygon({{-84, -12}, {-80, -12}, {-80, 12}, {-84, 12}}, Grey(22));
  p.Polygon({{-72, -7}, {-60, -7}, {-70, -13}}, Grey(22));
  p.Polygon({{-72, 7}, {-60, 7}, {-70, 13}}, Grey(22));
}

// A barrel from its breech at x0 to its muzzle at x1, `bore` thick, on a breech block.
void Barrel(ArtPen& p, double x0, double x1, double bore, uint8_t steel) {
  // The block ends at x0 + 2 and so overlaps the barrel. Its height follows the bore: 8 gives 28
  // units, from -14 to 14.
  p.Box(x0 - 34, -bore - 6, 36, 2 * bore + 12, Grey(12));
  p.Box(x0, -bore / 2, x1 - x0, bore, steel);
  p.Box(x1 - 8, -bore / 2 - 2, 10, bore + 4, steel);
}

void Gun(ArtPen& p) {
  Barrel(p, -30, 84, 8, Grey(22));
  p.Box(-10, -7, 24, 14, Grey(18));  // the fume extractor
}

void Cannon(ArtPen& p) {
  Barrel(p, -20, 70, 6, Grey(24));
  for (const double x : {-40.0, -28.0, -16.0}) {
    p.Box(x, 14, 8, 5, Cube(204, 153, 0));
    p.Box(x + 2, 12, 4, 2, Cube(255, 204, 102));
  }
}

void MachineGun(ArtPen& p) {
  Barrel(p, -10, 62, 4, Grey(24));
  p.Box(-4, -6, 40, 12, Grey(16));
  // Holes through jacket and barrel alike, so they are painted after both.
  for (int k = 0; k < 5; ++k) p.Disc({2 + 8 * k, 0}, 2, kKey);
  for (int k = 0; k < 6; ++k) p.Box(-40 + 6 * k, 10 + k, 4, 6, Cube(204, 153, 0));
}

void Howitzer(ArtPen& p) {
  // Barrel draws only level boxes, so this tilted one is made of lines. Both keep the same slope,
  // about -0.25; change them together or the muzzle piece bends away.
  p.Line({-40, 14}, {70, -14}, 11, Grey(20));
  p.Line({60, -11.5}, {78, -16}, 14, Grey(20));
  p.Box(-74, 6, 44, 14, Grey(12));
  p.Polygon({{-20, 18}, {10, 18}, {16, 21}, {10, 24}, {-20, 24}}, Cube(204, 153, 0));
}

void Supplies(ArtPen& p) {
  for (const double x : {-70.0, -20.0, 30.0}) {
    p.Box(x, -18, 44, 36, Cube(153, 102, 51));
    p.Box(x + 3, -15, 38, 30, Cube(204, 153, 85));
    p.Box(x + 19, -15, 6, 30, Cube(204, 0, 0));
    p.Box(x + 3, -3, 38, 6, Cube(204, 0, 0));
  }
}

}  // namespace

// Past the table, the remainder keeps the kind at or below kSupplies; a kind added after that one
// would not be reached here.
ArmKind ArmKindOfPicture(int n) {
  constexpr int kKnown = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
  if (n >= 0 && n < kKnown) return kKinds[n];
  return static_cast<ArmKind>(n % (static_cast<int>(ArmKind::kSupplies) + 1));
}

// The picture is not cleared first, so it must arrive filled with kKey; other pixels would count
// as drawn and get a rim.
void DrawArm(IndexedArt& art, int n) {
  const int w = art.width(), h = art.height();
  // The scale comes from the height alone, 48 units to the picture's height, so the width does not
  // stretch an arm.
  ArtPen p = ArtPen::ForCell(art, 0, 0, w, h, h / 48.0);
  switch (ArmKindOfPicture(n)) {
    case ArmKind::kMissile:
      Missile(p, n);
      break;
    case ArmKind::kRockets:
      Rockets(p);
      break;
    case ArmKind::kBomb:
      Bomb(p);
      break;
    case ArmKind::kTorpedo:
      Torpedo(p);
      break;
    case ArmKind::kGun:
      Gun(p);
      break;
    case ArmKind::kCannon:
      Cannon(p);
      break;
    case ArmKind::kMachineGun:
      MachineGun(p);
      break;
    case ArmKind::kHowitzer:
      Howitzer(p);
      break;
    case ArmKind::kSupplies:
      Supplies(p);
      break;
  }
  // A dark rim round the drawing on the key, so that the arm stands off the window's ground.
  std::vector<uint8_t> drawn(static_cast<size_t>(w * h));
  // A snapshot taken before inking: testing the live picture would count fresh ink as drawn and
  // spread the rim onward.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) drawn[static_cast<size_t>(y * w + x)] = art.At(x, y) != kKey;
  auto on = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && drawn[static_cast<size_t>(y * w + x)];
  };
  // Only the four direct neighbours count. A lone drawn pixel at (5, 5) inks (4, 5), (6, 5), (5,
  // 4) and (5, 6), while (4, 4) stays key.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!on(x, y) && (on(x - 1, y) || on(x + 1, y) || on(x, y - 1) || on(x, y + 1)))
        art.Set(x, y, kInk);
}
