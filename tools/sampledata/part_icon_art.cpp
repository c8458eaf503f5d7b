// The part icons' symbols, drawn with the map art's pen in a frame of about 24 x 24 units round
// the badge's centre.
#include "tools/sampledata/part_icon_art.h"

#include <cmath>
#include <vector>

#include "resources/indexed_art.h"
#include "tools/sampledata/map_art.h"

namespace {

using namespace map_colors;

constexpr double kPi = 3.14159265358979;
constexpr uint8_t kSymbol = kWhite;

ArtPoint Polar(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

void Gear(ArtPen& p, uint8_t plate) {
  for (int k = 0; k < 8; ++k) p.Line(Polar(5, k * kPi / 4), Polar(10.5, k * kPi / 4), 3.5, kSymbol);
  p.Disc({0, 0}, 7, kSymbol);
  p.Disc({0, 0}, 2.5, plate);
}

void Star(ArtPen& p) {
  std::vector<ArtPoint> points;
  for (int k = 0; k < 10; ++k)
    points.push_back(Polar(k % 2 == 0 ? 11.5 : 4.8, -kPi / 2 + k * kPi / 5));
  p.Polygon(points, kSymbol);
}

void Symbol(ArtPen& p, int icon, uint8_t plate) {
  switch (icon) {
    case 1:
      Gear(p, plate);
      break;
    case 2:  // composite armour: a shield of two layers
      p.Polygon({{-8, -10}, {8, -10}, {8, 0}, {0, 10}, {-8, 0}}, kSymbol);
      p.Line({0, -10}, {0, 10}, 2, plate);
      break;
    case 3:  // armour plates, one over another
      p.Box(-10, -9, 14, 5, kSymbol);
      p.Box(-7, -2, 14, 5, kSymbol);
      p.Box(-4, 5, 14, 5, kSymbol);
      break;
    case 4:  // a long gun on its turret
      p.Box(-10, 2, 11, 7, kSymbol);
      p.Line({-2, 4}, {11, -8}, 2.5, kSymbol);
      break;
    case 5:  // a shell flying far
      p.Polygon({{-7, -3.5}, {4, -3.5}, {10, 0}, {4, 3.5}, {-7, 3.5}}, kSymbol);
      p.Line({-11, -7}, {-3, -7}, 1.5, kSymbol);
      p.Line({-11, 7}, {-3, 7}, 1.5, kSymbol);
      break;
    case 6:  // a sight's cross hairs
      p.Ring({0, 0}, 7, 2.2, kSymbol);
      p.Line({-11, 0}, {-3, 0}, 2, kSymbol);
      p.Line({3, 0}, {11, 0}, 2, kSymbol);
      p.Line({0, -11}, {0, -3}, 2, kSymbol);
      p.Line({0, 3}, {0, 11}, 2, kSymbol);
      break;
    case 7:  // terrain following: a flight line over the hills
      p.Polygon({{-11, 10}, {-5, 2}, {-1, 6}, {4, -1}, {11, 10}}, kSymbol);
      p.Line({-11, -7}, {6, -7}, 2, kSymbol);
      p.Polygon({{6, -11}, {11, -7}, {6, -3}}, kSymbol);
      break;
    case 8:  // a test flask
      p.Polygon({{-3, -11}, {3, -11}, {3, -3}, {9, 10}, {-9, 10}, {-3, -3}}, kSymbol);
      p.Polygon({{-5.5, 3}, {5.5, 3}, {7.5, 8}, {-7.5, 8}}, Cube(102, 255, 102));
      break;
    case 9:  // a cluster warhead's bomblets
      for (const ArtPoint c :
           {ArtPoint{0, -7}, ArtPoint{-7, 0}, ArtPoint{7, 0}, ArtPoint{-4, 7}, ArtPoint{4, 7}})
        p.Disc(c, 3, kSymbol);
      p.Disc({0, 0}, 2, kSymbol);
      break;
    case 10:  // the capture flag
      p.Line({-7, -11}, {-7, 11}, 2, kSymbol);
      p.Polygon({{-6, -11}, {10, -6}, {-6, -1}}, kSymbol);
      break;
    case 11:  // fuel: a drop
      p.Disc({0, 3}, 7, kSymbol);
      p.Polygon({{0, -11}, {6.3, 0}, {-6.3, 0}}, kSymbol);
      break;
    case 12:  // repair: a spanner
      p.Line({-9, 9}, {3, -3}, 3.5, kSymbol);
      p.Ring({6, -6}, 4.5, 3, kSymbol);
      p.Line({6, -6}, {12, -12}, 3.5, plate);
      break;
    case 13:  // camouflage: the eye struck through
      p.Ellipse({0, 0}, 10, 5.5, kSymbol);
      p.Disc({0, 0}, 3, plate);
      p.Line({-10, 9}, {10, -9}, 2.2, kSymbol);
      break;
    case 14:  // fire control: the bolt that strikes first
      p.Polygon({{2, -11}, {-7, 2}, {-1, 2}, {-3, 11}, {7, -2}, {1, -2}}, kSymbol);
      break;
    case 15:  // a drone and its four rotors
      p.Line({-7, -7}, {7, 7}, 2.5, kSymbol);
      p.Line({-7, 7}, {7, -7}, 2.5, kSymbol);
      for (const ArtPoint c : {ArtPoint{-7, -7}, ArtPoint{7, -7}, ArtPoint{-7, 7}, ArtPoint{7, 7}})
        p.Ring(c, 3.5, 1.5, kSymbol);
      p.Disc({0, 0}, 3, kSymbol);
      break;
    case 16:  // a missile (the pen turns it to climb)
      p.Polygon({{-10, -2.5}, {5, -2.5}, {12, 0}, {5, 2.5}, {-10, 2.5}}, kSymbol);
      p.Polygon({{-10, -2.5}, {-5, -2.5}, {-12, -7}}, kSymbol);
      p.Polygon({{-10, 2.5}, {-5, 2.5}, {-12, 7}}, kSymbol);
      break;
    case 17:  // a radio mast sending
      p.Ring({0, -5}, 7, 1.5, kSymbol);
      p.Disc({0, -5}, 2.5, kSymbol);
      p.Line({0, -4}, {0, 10}, 2, kSymbol);
      p.Line({-6, 10}, {6, 10}, 2, kSymbol);
      break;
    case 18:  // tracks and their wheels
      for (const double y : {-4.5, 4.5}) {
        p.Box(-11, y - 3, 22, 6, kSymbol);
        for (const double x : {-7.0, 0.0, 7.0}) p.Disc({x, y}, 1.6, plate);
      }
      break;
    case 19:
      p.Polygon({{0, -11}, {11, 8}, {0, 4}, {-11, 8}}, kSymbol);
      break;  // a wing
    case 20:  // a rotor's three blades
      for (int k = 0; k < 3; ++k)
        p.Line({0, 0}, Polar(11, -kPi / 2 + k * 2 * kPi / 3), 3.5, kSymbol);
      p.Disc({0, 0}, 3.5, kSymbol);
      p.Disc({0, 0}, 1.2, plate);
      break;
    case 21:  // a magazine with its rounds
      p.Box(-8, -10, 16, 20, kSymbol);
      p.Box(-6, -8, 12, 16, plate);
      for (const double x : {-4.0, -0.5, 3.0}) {
        p.Box(x, -4, 2, 9, kSymbol);
        p.Disc({x + 1, -4}, 1, kSymbol);
      }
      break;
    case 22:  // a thruster: its chamber, its bell and the flame (the pen turns it to fire down)
      p.Box(-11, -4, 6, 8, kSymbol);
      p.Polygon({{-5, -2.5}, {3, -8}, {3, 8}, {-5, 2.5}}, kSymbol);
      p.Polygon({{4, -6}, {12, 0}, {4, 6}}, Cube(255, 153, 0));
      break;
    case 23:
      Star(p);
      break;  // command
    default:  // radar: a dish on its stand
      p.Disc({-1, -3}, 8, kSymbol);
      p.Disc({3, -7}, 7.5, plate);
      p.Line({-3, -3}, {5, -10}, 1.5, kSymbol);
      p.Line({-2, 2}, {-2, 10}, 2.5, kSymbol);
      p.Line({-7, 10}, {3, 10}, 2.5, kSymbol);
      break;
  }
}

}  // namespace

void DrawPartSymbol(IndexedArt& art, int x, int y, int size, int icon, uint8_t plate) {
  const int inset = 3;
  const int x0 = x + inset, y0 = y + inset, w = size - 2 * inset;
  const double angle = icon == 16 ? -kPi / 4 : icon == 22 ? kPi / 2 : 0.0;
  ArtPen p(art, x + size / 2.0, y + size / 2.0, angle, size / 32.0, x0, y0, w, w);
  Symbol(p, icon, plate);
  // A dark rim round the symbol where it meets the plate, so that it stands off every colour.
  std::vector<uint8_t> symbol(static_cast<size_t>(w * w));
  for (int j = 0; j < w; ++j)
    for (int i = 0; i < w; ++i)
      symbol[static_cast<size_t>(j * w + i)] = art.At(x0 + i, y0 + j) == kSymbol;
  auto on = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < w && j < w && symbol[static_cast<size_t>(j * w + i)];
  };
  for (int j = 0; j < w; ++j)
    for (int i = 0; i < w; ++i)
      if (!on(i, j) && art.At(x0 + i, y0 + j) == plate &&
          (on(i - 1, j) || on(i + 1, j) || on(i, j - 1) || on(i, j + 1)))
        art.Set(x0 + i, y0 + j, kInk);
}
