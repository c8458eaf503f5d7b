// Drawing on an IndexedArt for the map's sheets: filled polygons, thick lines, discs and rings
// in floating-point coordinates through a transform (a cell's centre, a turn for a facing, a
// scale for the small hexes), clipped to the cell. Pixels are filled where their centres lie
// inside, so the same shape gives the same pixels on every run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class IndexedArt;

struct ArtPoint {
  double x = 0, y = 0;
  constexpr ArtPoint() = default;
  // Any pair of numbers, so that shapes can be written with whole and fractional places alike.
  template <class A, class B>
  constexpr ArtPoint(A a, B b) : x(static_cast<double>(a)), y(static_cast<double>(b)) {}
};

class ArtPen {
 public:
  // Local (0, 0) lands at (cx, cy) of the art; local x runs along `angle` (radians, screen
  // coordinates: y down), every length is multiplied by `scale`. Nothing is drawn outside the
  // clip rectangle (x, y, w, h).
  ArtPen(IndexedArt& art, double cx, double cy, double angle, double scale, int clip_x, int clip_y,
         int clip_w, int clip_h);
  // A pen for the whole cell (x, y, w, h) with its origin at the cell's centre, no turn.
  static ArtPen ForCell(IndexedArt& art, int x, int y, int w, int h, double scale = 1.0);

  ArtPoint Map(ArtPoint local) const;
  void Polygon(std::initializer_list<ArtPoint> points, uint8_t color);
  void Polygon(const std::vector<ArtPoint>& points, uint8_t color);
  void Box(double x, double y, double w, double h, uint8_t color);
  void Line(ArtPoint a, ArtPoint b, double width, uint8_t color);
  void Disc(ArtPoint centre, double radius, uint8_t color);
  void Ellipse(ArtPoint centre, double rx, double ry, uint8_t color);
  void Ring(ArtPoint centre, double radius, double width, uint8_t color);

 private:
  void FillDevice(const std::vector<ArtPoint>& device, uint8_t color);

  IndexedArt& art_;
  double cx_, cy_, cos_, sin_, scale_;
  int clip_x0_, clip_y0_, clip_x1_, clip_y1_;
};

// The diamond of a 2s x 2s box at (x, y): for each row the first and last column inside (the
// edges count as inside both neighbours, as the map's point test has it).
void DiamondSpan(int s, int row, int* first, int* last);
// Draws the diamond's outline.
void DiamondOutline(IndexedArt& art, int x, int y, int s, uint8_t color);

// A cheap deterministic hash of three numbers, for textures.
uint32_t ArtHash(int a, int b, int c);

// Colours of the designed game colour table the map's art is drawn in (never index 0, the key).
namespace map_colors {
constexpr uint8_t kInk = 12;  // (1, 1, 1): outlines, never the key
constexpr uint8_t kWhite = 11;
constexpr uint8_t kWater1 = 70;  // the two animated water blues
constexpr uint8_t kWater2 = 71;
constexpr uint8_t kGlowGreen = 64;  // animated lights
constexpr uint8_t kGlowRed = 65;
uint8_t Grey(int level);  // 0 (20, 20, 20) to 40 (220, 220, 220), steps of 5
uint8_t Cube(int r, int g, int b);
uint8_t Green(int i);  // 0 dark to 9 light
uint8_t Brown(int i);
uint8_t Blue(int i);
// The five countries' colours (1 blue, 2 red, 3 yellow, 4 green, 5 black) and their darker
// shades; 0 and 6 a neutral grey.
uint8_t CountryColor(int country);
uint8_t CountryShade(int country);
}  // namespace map_colors
