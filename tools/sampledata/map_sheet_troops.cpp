// The troop sprites of the sample set: 20 map icons (fighter to submarine) seen from above,
// pointing along their facing. At size 32 they carry no country colour (the badge shows it):
// three sets of paint and a dimmed set for troops that have acted. At size 16 they are painted
// in the countries' colours. And the movement trails, whose pieces meet at the middles of the
// hex sides.
#include <cmath>
#include <vector>

#include "map/hex_geometry.h"
#include "resources/indexed_art.h"
#include "rules/hex_neighbour.h"
#include "tools/sampledata/map_art.h"
#include "tools/sampledata/map_sheet_art.h"
#include "tools/sampledata/map_sheets.h"

namespace {

using namespace map_colors;

constexpr double kPi = 3.14159265358979;

// The fields are palette indices, filled by position in the brace lists below. The icons draw from
// these four plus a few fixed colours, so one set of shapes serves every set and country.
struct Paint {
  uint8_t body, shade, light, detail;
};

// The paint of the large sets: olive, desert, naval grey, and the dimmed one.
Paint SetPaint(int set) {
  // LargeTroops passes 1 to 4 and DrawTroopIcon passes 1. Set 4 has no case of its own and gets
  // the greys of the default branch, as would any other number.
  switch (set) {
    case 1:
      return {Cube(102, 153, 0), Cube(51, 102, 0), Cube(153, 204, 85), Cube(51, 51, 0)};
    case 2:
      return {Cube(204, 153, 85), Cube(153, 102, 0), Cube(255, 204, 170), Cube(102, 51, 0)};
    case 3:
      return {Cube(102, 153, 170), Cube(51, 102, 85), Cube(153, 204, 255), Cube(51, 51, 85)};
    default:
      return {Grey(11), Grey(6), Grey(16), Grey(3)};
  }
}

Paint CountryPaint(int country, bool acted) {
  // The body keeps the country's darker shade, so the owner of a troop that has acted can still be
  // told. Only the other three parts turn grey.
  if (acted) return {CountryShade(country), Grey(3), Grey(12), Grey(2)};
  const uint8_t light = country == 5 ? Grey(18) : kWhite;
  return {CountryColor(country), CountryShade(country), light, kInk};
}

const uint8_t kGlass = Cube(153, 204, 255);
const uint8_t kFlame = Cube(255, 153, 0);
const uint8_t kFlameCore = Cube(255, 255, 0);

// A shape with a dark edge: drawn once a little larger in ink, then in its colour.
void Edged(ArtPen& p, std::initializer_list<ArtPoint> pts, uint8_t color) {
  // Each corner moves one unit straight away from the average of all corners. A corner 3 right and
  // 4 below it moves by (0.6, 0.8). The unit is the pen's, so its width in pixels follows the
  // pen's scale.
  std::vector<ArtPoint> grown;
  double cx = 0, cy = 0;
  for (const ArtPoint& q : pts) {
    cx += q.x;
    cy += q.y;
  }
  cx /= static_cast<double>(pts.size());
  cy /= static_cast<double>(pts.size());
  for (const ArtPoint& q : pts) {
    const double dx = q.x - cx, dy = q.y - cy, len = std::sqrt(dx * dx + dy * dy);
    // A corner lying exactly on the average has no direction to move in. It stays put, which
    // avoids dividing by zero.
    grown.push_back(len > 0 ? ArtPoint{q.x + dx / len, q.y + dy / len} : q);
  }
  // The ink goes down first, so that the coloured shape covers all but its border. In the other
  // order the ink would hide the shape.
  p.Polygon(grown, kInk);
  p.Polygon(pts, color);
}

// Here x and y are a corner, not the middle. To mirror a box across the x axis, its height must be
// counted in: a box at y -11 with height 2 has its twin at y 9.
void EdgedBox(ArtPen& p, double x, double y, double w, double h, uint8_t color) {
  p.Box(x - 1, y - 1, w + 2, h + 2, kInk);
  p.Box(x, y, w, h, color);
}

void EdgedDisc(ArtPen& p, ArtPoint c, double r, uint8_t color) {
  p.Disc(c, r + 1, kInk);
  p.Disc(c, r, color);
}

// ---- the icons, pointing along +x, about 34 units long ----

void Jet(ArtPen& p, const Paint& c, bool anim, bool attacker) {
  // Parts are painted from the bottom up: flame, wings, tail, fuselage, glass. The flame starts at
  // x -13, where the fuselage ends, so the hull's edge covers only its root.
  if (anim) {
    p.Polygon({{-13, -2.5}, {-22, 0}, {-13, 2.5}}, kFlame);
    p.Polygon({{-13, -1.2}, {-18, 0}, {-13, 1.2}}, kFlameCore);
  }
  if (attacker) {
    Edged(p, {{2, -3}, {-4, -16}, {-8, -16}, {-6, -3}, {-6, 3}, {-8, 16}, {-4, 16}, {2, 3}},
          c.body);
    EdgedBox(p, -4, -11, 5, 2, c.detail);
    EdgedBox(p, -4, 9, 5, 2, c.detail);
  } else {
    Edged(p, {{4, -2}, {-8, -15}, {-11, -15}, {-7, -2}, {-7, 2}, {-11, 15}, {-8, 15}, {4, 2}},
          c.body);
  }
  Edged(p, {{-9, -2}, {-14, -7}, {-15, -7}, {-13, -1.5}, {-13, 1.5}, {-15, 7}, {-14, 7}, {-9, 2}},
        c.shade);
  Edged(p, {{16, 0}, {10, -2.5}, {-13, -2.5}, {-13, 2.5}, {10, 2.5}}, c.light);
  p.Ellipse({8, 0}, 3, 1.3, kGlass);
}

void Transport(ArtPen& p, const Paint& c, bool anim) {
  Edged(p, {{2, -2}, {0, -17}, {-5, -17}, {-5, -2}, {-5, 2}, {-5, 17}, {0, 17}, {2, 2}}, c.body);
  Edged(p, {{-12, -1}, {-14, -8}, {-17, -8}, {-16, 0}, {-17, 8}, {-14, 8}, {-12, 1}}, c.shade);
  Edged(p, {{15, 0}, {12, -4}, {-15, -4}, {-15, 4}, {12, 4}}, c.light);
  p.Ellipse({11, 0}, 2.5, 2, kGlass);
  // The y values are the middles of the four engines, hence the box starts 1.2 higher. The
  // propeller bars in front of them appear only in the animation phase.
  for (double y : {-12.0, -7.0, 7.0, 12.0}) {
    EdgedBox(p, 0, y - 1.2, 4, 2.4, c.detail);
    if (anim) p.Line({5, y - 3.5}, {5, y + 3.5}, 1, kWhite);
  }
}

void Helicopter(ArtPen& p, const Paint& c, bool anim, bool gunship) {
  Edged(p, {{-4, -1}, {-19, -1}, {-19, 1}, {-4, 1}}, c.shade);
  EdgedBox(p, -21, -4, 3, 8, c.shade);
  if (gunship) {
    Edged(p, {{13, 0}, {8, -3}, {-6, -3}, {-6, 3}, {8, 3}}, c.body);
    EdgedBox(p, -2, -8, 4, 16, c.detail);
  } else {
    Edged(p, {{12, 0}, {9, -5}, {-8, -5}, {-8, 5}, {9, 5}}, c.body);
  }
  p.Ellipse({8, 0}, 3, 2, kGlass);
  // The rotor: thin blades across the body, turned an eighth in the animation phase.
  const double a = anim ? 0 : kPi / 4;
  // Each line runs through the hub from end to end, so two of them at right angles give four
  // blades. At rest they lie on the diagonals, ending about 10.6 units out on each axis; in the
  // animation phase they lie along the axes, ending at 15.
  for (int k = 0; k < 2; ++k) {
    const double t = a + k * kPi / 2;
    const double dx = std::cos(t) * 15, dy = std::sin(t) * 15;
    p.Line({-dx, -dy}, {dx, dy}, 1, Grey(30));
  }
  EdgedDisc(p, {0, 0}, 1.5, c.detail);
}

// A tracked hull with its tracks; the exhaust puffs behind it in the animation phase.
void Hull(ArtPen& p, const Paint& c, bool anim, double length, double width) {
  // Half sizes, as the hull is centred on the pen's origin. For 24 by 14 they are 12 and 7: the
  // tracks cover y -9 to -6 and 6 to 9, and the body -6 to 6.
  const double l = length / 2, w = width / 2;
  if (anim) {
    p.Disc({-l - 4, -2}, 2.5, Grey(26));
    p.Disc({-l - 7, 1}, 2, Grey(30));
  }
  EdgedBox(p, -l, -w - 2, length, 3, c.detail);
  EdgedBox(p, -l, w - 1, length, 3, c.detail);
  // The link marks stand 4 units apart. For a length of 24 they begin at -12, or at -10 in the
  // animation phase; that shift of half a step makes the tracks seem to roll.
  for (double x = -l + (anim ? 2 : 0); x < l; x += 4) {
    p.Line({x, -w - 2}, {x, -w + 1}, 1, kInk);
    p.Line({x, w - 1}, {x, w + 2}, 1, kInk);
  }
  // The body comes after the tracks, because its ink edge overlaps their inner side by one unit
  // and forms the line between them.
  EdgedBox(p, -l + 1, -w + 1, length - 2, width - 2, c.body);
  p.Box(-l + 1, w - 3, length - 2, 2, c.shade);
}

void Tank(ArtPen& p, const Paint& c, bool anim) {
  Hull(p, c, anim, 24, 14);
  // The wide ink line ends one unit beyond the thinner coloured one, which leaves an edge round
  // the barrel. The turret disc comes afterwards and hides the barrel's root.
  p.Line({2, 0}, {19, 0}, 3, kInk);
  p.Line({2, 0}, {18, 0}, 1.5, c.shade);
  EdgedDisc(p, {0, 0}, 5.5, c.light);
  p.Disc({-1, -1}, 2, c.body);
}

void Gun(ArtPen& p, const Paint& c, bool anim, bool rockets) {
  Hull(p, c, anim, 24, 14);
  if (rockets) {
    Edged(p, {{6, -5}, {-9, -5}, {-9, 5}, {6, 5}}, c.light);
    // Three rows of four tubes: y is -3, 0 and 3, x is -7, -3.5, 0 and 3.5. These steps are exact
    // in binary, so the comparison with the end value is reliable.
    for (double y = -3; y <= 3; y += 3)
      for (double x = -7; x <= 4; x += 3.5) p.Disc({x, y}, 1.1, kInk);
  } else {
    EdgedBox(p, -9, -5, 12, 10, c.light);
    p.Line({3, 0}, {20, 0}, 4.5, kInk);
    p.Line({3, 0}, {19, 0}, 2.5, c.shade);
    p.Disc({19, 0}, 2, kInk);
  }
}

void AntiAir(ArtPen& p, const Paint& c, bool anim, bool missiles) {
  // The hull is always asked for its resting look, so this vehicle shows no exhaust and no moving
  // tracks. Its animation is the single disc at the end.
  Hull(p, c, false, 24, 14);
  EdgedDisc(p, {-1, 0}, 5, c.light);
  if (missiles) {
    for (double y : {-3.0, 3.0}) {
      EdgedBox(p, -4, y - 1.3, 15, 2.6, kWhite);
      p.Polygon({{11, y - 1.3}, {14, y}, {11, y + 1.3}}, Cube(255, 0, 0));
    }
  } else {
    for (double y : {-2.0, 2.0}) p.Line({3, y}, {16, y}, 1.6, kInk);
  }
  // With missiles the disc glows green at x -8, behind the turret. With guns it is a yellow flash
  // at x 17, just past the barrels, which end at 16.
  if (anim) p.Disc({missiles ? -8.0 : 17.0, 0}, 2, missiles ? kGlowGreen : kFlameCore);
}

// Call this before drawing the body, which covers the inner part of the wheels. For a width of 12
// they span y -7 to -5 and 5 to 7.
void Wheels(ArtPen& p, double length, double width, bool anim) {
  for (double x : {-length * 0.35, length * 0.35})
    for (double y : {-width / 2 - 1, width / 2 - 1}) {
      p.Box(x - 3, y, 6, 2, kInk);
      if (anim) p.Box(x - 1, y, 1, 2, Grey(20));
    }
}

void Carrier(ArtPen& p, const Paint& c, bool anim, bool turret) {
  Wheels(p, 22, 12, anim);
  EdgedBox(p, -11, -5, 22, 10, c.body);
  EdgedBox(p, -9, -4, 10, 8, c.shade);
  if (turret) {
    EdgedDisc(p, {3, 0}, 3.5, c.light);
    p.Line({5, 0}, {16, 0}, 1.3, kInk);
  }
  if (anim && !turret) p.Disc({-14, 0}, 2.3, Grey(26));
}

void Infantry(ArtPen& p, const Paint& c, bool anim) {
  const ArtPoint men[3] = {{8, 0}, {-6, -9}, {-6, 9}};
  for (int i = 0; i < 3; ++i) {
    // One leg's end moves 3 units forward and the other's 3 back. The man with index 1 gets the
    // opposite sign, so the group does not march in step.
    const double step = anim ? (i % 2 ? 3 : -3) : 0;
    const ArtPoint m = men[i];
    p.Line({m.x - 5 + step, m.y - 3}, {m.x + 1, m.y}, 2.5, kInk);
    p.Line({m.x - 5 - step, m.y + 3}, {m.x + 1, m.y}, 2.5, kInk);
    EdgedBox(p, m.x - 2.5, m.y - 5, 5, 10, c.body);
    EdgedDisc(p, {m.x + 0.5, m.y}, 2.8, c.light);
    p.Line({m.x + 2, m.y - 4}, {m.x + 11, m.y - 4}, 1.5, kInk);
  }
}

void Supply(ArtPen& p, const Paint& c, bool anim) {
  Wheels(p, 24, 12, anim);
  EdgedBox(p, 6, -5, 7, 10, c.body);
  p.Box(10, -4, 2, 8, kGlass);
  EdgedBox(p, -13, -6, 18, 12, c.light);
  // Two crossing bars make a green cross centred on (-4, 0), the middle of the cargo box, which
  // runs from x -13 to 5.
  p.Box(-6, -4, 4, 8, Cube(0, 204, 0));
  p.Box(-8, -2, 8, 4, Cube(0, 204, 0));
}

void Scout(ArtPen& p, const Paint& c, bool anim) {
  Wheels(p, 16, 10, anim);
  Edged(p, {{10, 0}, {7, -5}, {-8, -5}, {-8, 5}, {7, 5}}, c.body);
  p.Box(-1, -3, 5, 6, kGlass);
  p.Line({-5, 2}, {-13, 8}, 1, kInk);
  p.Disc({-13, 8}, 1.5, anim ? kGlowRed : c.light);
}

void Ship(ArtPen& p, const Paint& c, bool anim, double length, double width) {
  // The hull lies centred on the origin with its bow at x = l, and narrows to a point over the
  // last 8 units. Ship types draw their deck on top, so they must call this first.
  const double l = length / 2, w = width / 2;
  // Bow waves and wake are laid before the hull, which then covers the parts of the lines that
  // fall inside it.
  if (anim) {
    p.Line({l, 0}, {l - 6, -w - 3}, 1.5, kWhite);
    p.Line({l, 0}, {l - 6, w + 3}, 1.5, kWhite);
    p.Line({-l - 2, 0}, {-l - 8, 0}, 2.5, kWhite);
  }
  Edged(p, {{l, 0}, {l - 8, -w}, {-l, -w}, {-l, w}, {l - 8, w}}, c.body);
  p.Polygon({{l - 8, w - 1.5}, {-l, w - 1.5}, {-l, w}, {l - 8, w}}, c.shade);
}

void Warship(ArtPen& p, const Paint& c, bool anim) {
  Ship(p, c, anim, 34, 10);
  EdgedBox(p, -6, -3, 10, 6, c.light);
  EdgedDisc(p, {9, 0}, 2.5, c.detail);
  p.Line({9, 0}, {15, 0}, 1.3, kInk);
  EdgedDisc(p, {-11, 0}, 2.2, c.detail);
}

void FlatTop(ArtPen& p, const Paint& c, bool anim, bool helicopters) {
  Ship(p, c, anim, 36, 14);
  EdgedBox(p, -16, -6, 26, 12, Grey(14));
  if (helicopters) {
    // Ring and bars form a landing mark: two uprights and a crossbar make an H centred on (-3, 0),
    // the same middle as the ring.
    p.Ring({-3, 0}, 4, 1, kWhite);
    p.Box(-5, -2.5, 1, 5, kWhite);
    p.Box(-2, -2.5, 1, 5, kWhite);
    p.Box(-5, -0.5, 4, 1, kWhite);
  } else {
    // Five dashes along the deck's centre line, at x -14, -9, -4, 1 and 6. The next would start at
    // 11, past the deck's end at 10.
    for (double x = -14; x < 9; x += 5) p.Box(x, -0.5, 3, 1, kWhite);
  }
  EdgedBox(p, -2, 4, 6, 3, c.light);
}

void CargoShip(ArtPen& p, const Paint& c, bool anim, bool landing) {
  if (landing) {
    Ship(p, c, anim, 32, 12);
    // The hull has tapered to 3 units either side at x 12, but this box is 4 either side, so it
    // gives the pointed bow a blunt front.
    p.Box(12, -4, 3, 8, c.detail);
    EdgedBox(p, -14, -4, 18, 8, Grey(16));
    EdgedBox(p, -13, -3, 5, 6, c.light);
  } else {
    Ship(p, c, anim, 34, 12);
    // Three pairs of containers, at x -10, -4 and 2. Each is 5 long in steps of 6, so neighbours
    // share a one-unit strip of ink.
    for (double x = -10; x < 8; x += 6) {
      EdgedBox(p, x, -4, 5, 3.5, Cube(204, 102, 51));
      EdgedBox(p, x, 0.5, 5, 3.5, Cube(0, 102, 170));
    }
    EdgedBox(p, -16, -3, 4, 6, c.light);
  }
}

void Submarine(ArtPen& p, const Paint& c, bool anim) {
  if (anim) {
    p.Line({-18, 0}, {-26, -2}, 1.5, kWhite);
    p.Line({-18, 0}, {-26, 2}, 1.5, kWhite);
    p.Disc({4, -7}, 1.5, kWhite);
  }
  // The ellipse gets its edge by hand: ink first, then the hull with both radii one unit smaller.
  p.Ellipse({0, 0}, 18, 4.5, kInk);
  p.Ellipse({0, 0}, 17, 3.5, c.detail);
  p.Ellipse({0, -1}, 15, 1.5, c.shade);
  EdgedBox(p, 2, -2, 5, 4, c.body);
  p.Line({-16, 0}, {-19, -4}, 1.5, kInk);
  p.Line({-16, 0}, {-19, 4}, 1.5, kInk);
}

// The numbers are the row order of the sheets: 0 to 9 fill the first half, 10 to 19 the second.
// Icon 19 is reached through the default, which also takes any number out of range. Only the shape
// is drawn here; the rim is added by Sprite.
void Icon(ArtPen& p, int icon, const Paint& c, bool anim) {
  switch (icon) {
    case 0:
      Jet(p, c, anim, false);
      break;
    case 1:
      Jet(p, c, anim, true);
      break;
    case 2:
      Transport(p, c, anim);
      break;
    case 3:
      Helicopter(p, c, anim, true);
      break;
    case 4:
      Helicopter(p, c, anim, false);
      break;
    case 5:
      Tank(p, c, anim);
      break;
    case 6:
      Gun(p, c, anim, false);
      break;
    case 7:
      Gun(p, c, anim, true);
      break;
    case 8:
      AntiAir(p, c, anim, false);
      break;
    case 9:
      AntiAir(p, c, anim, true);
      break;
    case 10:
      Carrier(p, c, anim, true);
      break;
    case 11:
      Infantry(p, c, anim);
      break;
    case 12:
      Supply(p, c, anim);
      break;
    case 13:
      Scout(p, c, anim);
      break;
    case 14:
      Warship(p, c, anim);
      break;
    case 15:
      FlatTop(p, c, anim, false);
      break;
    case 16:
      FlatTop(p, c, anim, true);
      break;
    case 17:
      CargoShip(p, c, anim, false);
      break;
    case 18:
      CargoShip(p, c, anim, true);
      break;
    default:
      Submarine(p, c, anim);
      break;
  }
}

// The screen direction of a facing: 0 up and right, 1 down and right, 2 down and left, 3 up
// and left (the diagonals of the hex's box).
double FacingAngle(int facing) { return (-1 + 2 * facing) * kPi / 4; }

// A one-pixel rim of `color` round everything drawn in the cell (x, y, cell): on the key pixels
// that touch the drawing, so that the troop stands off the grass, the sea and the fog alike.
void Rim(IndexedArt& art, int x, int y, int cell, uint8_t color) {
  // The drawing is recorded before any rim pixel is set. Testing the art directly would take fresh
  // rim pixels for part of the drawing, and the rim would spread across the cell. Index 0 counts
  // as empty.
  std::vector<uint8_t> drawn(static_cast<size_t>(cell * cell));
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i)
      drawn[static_cast<size_t>(j * cell + i)] = art.At(x + i, y + j) != 0;
  // Positions outside the cell count as empty, so a neighbouring sprite never causes a rim here. A
  // drawing that reaches the cell's border gets no rim on that side, as the rim stays within the
  // cell.
  auto at = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < cell && j < cell && drawn[static_cast<size_t>(j * cell + i)];
  };
  for (int j = 0; j < cell; ++j)
    for (int i = 0; i < cell; ++i)
      if (!at(i, j) && (at(i - 1, j) || at(i + 1, j) || at(i, j - 1) || at(i, j + 1)))
        art.Set(x + i, y + j, color);
}

// The rims of the two looks: a troop that may still act is ringed in light, one that has acted
// in dark, so both stand out from the terrain and tell apart at a glance.
constexpr uint8_t kReadyRim = kWhite;
constexpr uint8_t kDoneRim = kInk;

// The sprite's body sits in the middle of the box, clear of the badges above and below it.
void Sprite(IndexedArt& art, int x, int y, int cell, int icon, int facing, const Paint& c,
            bool anim, bool acted) {
  // The shapes are laid out for a 64-pixel cell. There the pen's scale is 1.4, making a 34-unit
  // icon about 48 pixels long, and the centre is raised by 2 pixels. A 32-pixel cell halves both.
  const double scale = cell / 64.0;
  ArtPen p(art, x + cell / 2.0, y + cell / 2.0 - 2 * scale, FacingAngle(facing), scale * 1.4, x, y,
           cell, cell);
  Icon(p, icon, c, anim);
  // This must follow the icon, since the rim is found from the pixels already drawn. For the same
  // reason the cell has to be empty beforehand.
  Rim(art, x, y, cell, acted ? kDoneRim : kReadyRim);
}

// One sheet holds ten icons, one per row, with eight 64-pixel columns: the four facings at rest,
// then the same four in the animation phase. Half 0 gives icons 0 to 9, half 1 gives 10 to 19.
IndexedArt LargeTroops(int set, int half) {
  // The fill of 0 matters, because Rim takes that index for empty.
  IndexedArt art(512, 640, 0);
  const Paint c = SetPaint(set);
  const bool acted = set == 4;
  for (int row = 0; row < 10; ++row)
    for (int facing = 0; facing < 4; ++facing) {
      Sprite(art, facing * 64, row * 64, 64, half * 10 + row, facing, c, false, acted);
      Sprite(art, 256 + facing * 64, row * 64, 64, half * 10 + row, facing, c, true, acted);
    }
  return art;
}

IndexedArt SmallTroops(int half) {
  IndexedArt art(480, 320, 0);
  // The column order is not the numeric order: the first column of each block belongs to country
  // 2, the second to country 1.
  const int countries[5] = {2, 1, 4, 3, 5};
  for (int row = 0; row < 10; ++row)
    for (int k = 0; k < 5; ++k) {
      const int icon = half * 10 + row;
      // The fifteen columns are three blocks of five countries: at rest from x 0, animated from
      // 160, acted from 320. Every small icon has facing 1. The column at x 224, for example, is
      // country 4 in the animation phase.
      Sprite(art, k * 32, row * 32, 32, icon, 1, CountryPaint(countries[k], false), false, false);
      Sprite(art, 160 + k * 32, row * 32, 32, icon, 1, CountryPaint(countries[k], false), true,
             false);
      Sprite(art, 320 + k * 32, row * 32, 32, icon, 1, CountryPaint(countries[k], true), false,
             true);
    }
  return art;
}

// ---- Mov_sora, Mov_riku, Mov_fune, Mov_sen ----

// The middle of side d of the hex, from the box's centre, at size 32: half the way to the
// neighbour's box.
ArtPoint SideMiddle(int d) {
  int nx = -1, ny = -1;
  // Hex (20, 20) is only a sample. Its own position drops out when the two box corners are
  // subtracted, leaving the step to the neighbour.
  HexNeighbour(20, 20, d, &nx, &ny);
  int ax = 0, ay = 0, bx = 0, by = 0;
  HexToPixelAtSize(20, 20, &ax, &ay, 32);
  HexToPixelAtSize(nx, ny, &bx, &by, 32);
  return {(bx - ax) / 2.0, (by - ay) / 2.0};
}

// The edge colour is drawn 2 wider than the line, so one unit of it shows on each side.
struct TrailLook {
  uint8_t edge, line;
  double width;
  bool dashed;
};

void TrailSegment(ArtPen& p, ArtPoint a, ArtPoint b, const TrailLook& look) {
  if (!look.dashed) {
    p.Line(a, b, look.width + 2, look.edge);
    p.Line(a, b, look.width, look.line);
    return;
  }
  // Four dashes start at each quarter of the way and cover 0.16 of it: 0 to 0.16, 0.25 to 0.41,
  // 0.5 to 0.66 and 0.75 to 0.91. The gap left at the end separates the last dash from a segment
  // that continues from b.
  for (int k = 0; k < 4; ++k) {
    const double t0 = k / 4.0, t1 = t0 + 0.16;
    const ArtPoint s{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
        e{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
    p.Line(s, e, look.width + 2, look.edge);
    p.Line(s, e, look.width, look.line);
  }
}

// Turns a mask with one bit set into its side number: 0x10 gives 4. A mask with no bit or several
// among the six falls back to side 0.
int SideOf(int bit) {
  for (int d = 0; d < 6; ++d)
    if (bit == (1 << d)) return d;
  return 0;
}

// Start pieces carry a ring where the move began, end pieces an arrowhead where it ended.
void TrailPiece(IndexedArt& art, int x, int y, int bit, const TrailLook& look, bool start) {
  ArtPen p(art, x + 32, y + 32, 0.0, 1.0, x, y, 64, 64);
  const ArtPoint m = SideMiddle(SideOf(bit));
  // The line is drawn first, so that the ring or arrowhead lies over its inner end.
  TrailSegment(p, {0, 0}, m, look);
  if (start) {
    p.Ring({0, 0}, 5, look.width + 2, look.edge);
    p.Ring({0, 0}, 5, look.width, look.line);
  } else {
    const double len = std::sqrt(m.x * m.x + m.y * m.y);
    // The unit vector points from the side towards the centre, the way the move comes in. For a
    // side middle at (-30, 40) it is (0.6, -0.8), which puts the outer tip at (4.2, -5.6) and the
    // base corners at (4.8, 3.6) and (-4.8, -3.6).
    const double ux = -m.x / len, uy = -m.y / len;
    p.Polygon({{ux * 7, uy * 7}, {-uy * 6, ux * 6}, {uy * 6, -ux * 6}}, look.edge);
    p.Polygon({{ux * 5, uy * 5}, {-uy * 4, ux * 4}, {uy * 4, -ux * 4}}, look.line);
  }
}

void TrailPassage(IndexedArt& art, int x, int y, int bits, const TrailLook& look) {
  ArtPen p(art, x + 32, y + 32, 0.0, 1.0, x, y, 64, 64);
  int sides[2] = {0, 0}, n = 0;
  // Takes the two lowest bits that are set; 0x14 gives sides 2 and 4. The test on n keeps the
  // index within the array.
  for (int d = 0; d < 6 && n < 2; ++d)
    if (bits & (1 << d)) sides[n++] = d;
  // Both segments run the same way, in at one side and out at the other, so the dashes keep their
  // spacing through the centre.
  TrailSegment(p, SideMiddle(sides[0]), {0, 0}, look);
  TrailSegment(p, {0, 0}, SideMiddle(sides[1]), look);
}

struct TrailCellSpec {
  int bits;
  int x, y;
};
// Each entry sets two side bits and the corner of its 64-pixel cell. The nine pairs are those
// whose sides are not consecutive, counting 5 and 0 as consecutive too.
constexpr TrailCellSpec kPassages[9] = {{0x14, 0, 0},   {0x11, 64, 0},   {0x05, 128, 0},
                                        {0x28, 192, 0}, {0x22, 256, 0},  {0x12, 0, 64},
                                        {0x0A, 64, 64}, {0x24, 128, 64}, {0x09, 192, 64}};
constexpr TrailCellSpec kGroundPieces[6] = {{0x01, 64, 128}, {0x02, 0, 192}, {0x04, 128, 192},
                                            {0x08, 64, 192}, {0x10, 0, 128}, {0x20, 128, 128}};
constexpr TrailCellSpec kSeaEnds[6] = {{0x01, 192, 192}, {0x02, 0, 128},  {0x04, 0, 192},
                                       {0x08, 64, 192},  {0x10, 64, 128}, {0x20, 128, 192}};
// The same arrangement as the ground pieces, moved down by 128 pixels to leave room for the
// arrowheads above.
constexpr TrailCellSpec kSeaStarts[6] = {{0x01, 64, 256}, {0x02, 0, 320}, {0x04, 128, 320},
                                         {0x08, 64, 320}, {0x10, 0, 256}, {0x20, 128, 256}};

IndexedArt Trails(int sheet) {
  IndexedArt art(320, 384, 0);
  const TrailLook looks[4] = {
      {Cube(51, 102, 170), kWhite, 2, true},         // air: a dashed vapour line
      {Brown(0), Cube(255, 204, 85), 3, false},      // land: a track
      {Blue(2), kWhite, 3, false},                   // sea: the wake
      {Cube(0, 0, 85), Cube(0, 204, 255), 2, true},  // undersea: a dashed line
  };
  // The sheet number is used unchecked and must be 0 to 3, in the order of the file names in
  // AddTroopSheets.
  const TrailLook& look = looks[sheet];
  for (const TrailCellSpec& c : kPassages) TrailPassage(art, c.x, c.y, c.bits, look);
  if (sheet == 2) {
    for (const TrailCellSpec& c : kSeaEnds) TrailPiece(art, c.x, c.y, c.bits, look, false);
    for (const TrailCellSpec& c : kSeaStarts) TrailPiece(art, c.x, c.y, c.bits, look, true);
  } else {
    // On these sheets a move's first and last hex share their pieces: a ring at the centre.
    for (const TrailCellSpec& c : kGroundPieces) TrailPiece(art, c.x, c.y, c.bits, look, true);
  }
  return art;
}

}  // namespace

void DrawTroopIcon(IndexedArt& art, int x, int y, int cell, int icon) {
  // At this scale 38 units fill the cell, so a 34-unit icon keeps about 2 units of margin at each
  // end. The icon points right, is centred without the upward shift of Sprite, and gets no rim.
  ArtPen p(art, x + cell / 2.0, y + cell / 2.0, 0.0, cell / 38.0, x, y, cell, cell);
  Icon(p, icon, SetPaint(1), false);
}

void AddTroopSheets(SheetList& sheets) {
  // Files come in pairs, one per half, for sets 1 to 4. Index 5 gives set 3, half 1. The list of
  // names must follow this order.
  for (int i = 0; i < 8; ++i)
    sheets.push_back({sample_map::kLargeTroopFiles[i], LargeTroops(i / 2 + 1, i % 2)});
  sheets.push_back({"Uni_s1.mbm", SmallTroops(0)});
  sheets.push_back({"Uni_s2.mbm", SmallTroops(1)});
  const char* trails[4] = {"Mov_sora.mbm", "Mov_riku.mbm", "Mov_fune.mbm", "Mov_sen.mbm"};
  for (int i = 0; i < 4; ++i) sheets.push_back({trails[i], Trails(i)});
}
