/*
 * Draws vector shapes into an indexed picture and supplies the hash and palette colours that go
 * with them. Boxes, lines, ellipses and rings are all reduced to polygons; Polygon carries the
 * points through Map into picture pixels, and FillDevice fills them inside the pen's clip
 * rectangle. A pen's position, angle, scale and clip are set when it is made, so the result
 * depends on the order of the calls only in that later shapes cover earlier ones. The diamond
 * functions work in whole pixels and bypass the pen.
 */
#include "tools/sampledata/map_art.h"

#include <algorithm>
#include <cmath>

#include "resources/indexed_art.h"

// The clip is cut to the picture and kept half-open, x1 and y1 being just outside. A rectangle
// wholly off the picture leaves an empty range, and nothing is drawn.
ArtPen::ArtPen(IndexedArt& art, double cx, double cy, double angle, double scale, int clip_x,
               int clip_y, int clip_w, int clip_h)
    : art_(art),
      cx_(cx),
      cy_(cy),
      cos_(std::cos(angle)),
      sin_(std::sin(angle)),
      scale_(scale),
      clip_x0_(std::max(0, clip_x)),
      clip_y0_(std::max(0, clip_y)),
      clip_x1_(std::min(art.width(), clip_x + clip_w)),
      clip_y1_(std::min(art.height(), clip_y + clip_h)) {}

// The origin is the cell's middle, which may fall on half a pixel: x 10 and w 33 give 26.5.
ArtPen ArtPen::ForCell(IndexedArt& art, int x, int y, int w, int h, double scale) {
  return ArtPen(art, x + w / 2.0, y + h / 2.0, 0.0, scale, x, y, w, h);
}

// Scales, then turns, then shifts. As y runs downwards, a positive angle turns clockwise on the
// screen.
ArtPoint ArtPen::Map(ArtPoint p) const {
  const double x = p.x * scale_, y = p.y * scale_;
  return {cx_ + x * cos_ - y * sin_, cy_ + x * sin_ + y * cos_};
}

// Even-odd scanline fill: where an outline crosses itself, doubly enclosed parts stay open.
void ArtPen::FillDevice(const std::vector<ArtPoint>& d, uint8_t color) {
  if (d.size() < 3) return;
  double top = d[0].y, bottom = d[0].y;
  for (const ArtPoint& p : d) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(clip_y0_, static_cast<int>(std::floor(top)));
  const int y1 = std::min(clip_y1_ - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < d.size(); ++i) {
      const ArtPoint& a = d[i];
      const ArtPoint& b = d[(i + 1) % d.size()];
      // Half-open in y, so a corner shared by two edges counts once and crossings come in pairs.
      // Level edges never pass, which also keeps the division below from meeting zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Takes the pixels whose centres lie between the crossings: 2.3 and 5.7 give 2 to 5.
      const int x0 = std::max(clip_x0_, static_cast<int>(std::ceil(xs[i] - 0.5)));
      const int x1 = std::min(clip_x1_ - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5)));
      for (int x = x0; x <= x1; ++x) art_.Set(x, y, color);
    }
  }
}

void ArtPen::Polygon(std::initializer_list<ArtPoint> points, uint8_t color) {
  Polygon(std::vector<ArtPoint>(points), color);
}

void ArtPen::Polygon(const std::vector<ArtPoint>& points, uint8_t color) {
  std::vector<ArtPoint> d;
  d.reserve(points.size());
  for (const ArtPoint& p : points) d.push_back(Map(p));
  FillDevice(d, color);
}

void ArtPen::Box(double x, double y, double w, double h, uint8_t color) {
  Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color);
}

void ArtPen::Line(ArtPoint a, ArtPoint b, double width, uint8_t color) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  // Without a length there is no direction to set the width against, so a dot is drawn.
  if (len <= 0.0) {
    Disc(a, width / 2, color);
    return;
  }
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
          color);
}

void ArtPen::Ellipse(ArtPoint c, double rx, double ry, uint8_t color) {
  std::vector<ArtPoint> pts;
  constexpr int kSteps = 28;
  for (int i = 0; i < kSteps; ++i) {
    const double t = 2 * 3.14159265358979 * i / kSteps;
    pts.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  Polygon(pts, color);
}

void ArtPen::Disc(ArtPoint c, double r, uint8_t color) { Ellipse(c, r, r, color); }

// The band lies half inside and half outside r.
void ArtPen::Ring(ArtPoint c, double r, double width, uint8_t color) {
  constexpr int kSteps = 32;
  for (int i = 0; i < kSteps; ++i) {
    const double t0 = 2 * 3.14159265358979 * i / kSteps,
                 t1 = 2 * 3.14159265358979 * (i + 1) / kSteps;
    Line({c.x + r * std::cos(t0), c.y + r * std::sin(t0)},
         {c.x + r * std::cos(t1), c.y + r * std::sin(t1)}, width, color);
  }
}

// For s = 4, row 1 gives 3 to 5, row 4 gives 0 to 8 and row 6 gives 2 to 6.
void DiamondSpan(int s, int row, int* first, int* last) {
  // The point test of the map: inside when |dx - s| + |dy - s| <= s.
  const int d = row <= s ? row : 2 * s - row;
  *first = s - d;
  *last = s + d;
}

void DiamondOutline(IndexedArt& art, int x, int y, int s, uint8_t color) {
  for (int row = 0; row < 2 * s; ++row) {
    int a = 0, b = 0;
    DiamondSpan(s, row, &a, &b);
    art.Set(x + a, y + row, color);
    art.Set(x + b, y + row, color);
  }
}

// Unsigned arithmetic wraps by definition, so equal inputs give equal values on every platform.
uint32_t ArtHash(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u +
               static_cast<uint32_t>(c) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

#include "resources/game_colors.h"

namespace map_colors {
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + std::clamp(level, 0, 40)); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }
// Green, Brown and Blue are adjoining runs of ten palette entries; the clamp keeps an index from
// sliding into the next run.
uint8_t Green(int i) { return static_cast<uint8_t>(216 + std::clamp(i, 0, 9)); }
uint8_t Brown(int i) { return static_cast<uint8_t>(226 + std::clamp(i, 0, 9)); }
uint8_t Blue(int i) { return static_cast<uint8_t>(236 + std::clamp(i, 0, 9)); }
uint8_t CountryColor(int country) {
  switch (country) {
    case 1:
      return Cube(0, 102, 255);
    case 2:
      return Cube(255, 0, 0);
    case 3:
      return Cube(255, 204, 0);
    case 4:
      return Cube(0, 204, 0);
    case 5:
      return Grey(4);
    default:
      return Grey(26);
  }
}
// The darker partner of CountryColor; both need the same cases.
uint8_t CountryShade(int country) {
  switch (country) {
    case 1:
      return Cube(0, 51, 170);
    case 2:
      return Cube(153, 0, 0);
    case 3:
      return Cube(153, 102, 0);
    case 4:
      return Cube(0, 102, 0);
    case 5:
      return Grey(0);
    default:
      return Grey(16);
  }
}
}  // namespace map_colors
