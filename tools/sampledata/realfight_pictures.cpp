// The battle viewer's pictures in the Real folder (Data2): sprite sheets on black (muzzle flash,
// tracer, smoke trail, fireball, ground blast with its scorch mark, ship fire, splash, smoke) and
// the 600 x 400 backgrounds of every number "tikei.xxv" gives, for both halves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/realfight_samples.h"

namespace {

// Backgrounds are numbered 0 to 9 and each number gives two files, one a half, so the last loop
// writes up to twenty.
constexpr int kBackgroundCount = 10;
constexpr int kWidth = 600;
constexpr int kHeight = 400;

uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }
// A level outside 0 to 40 is held at the nearer end, so the index stays within the 41 steps from
// kColorGreyFirst.
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + std::clamp(level, 0, 40)); }

// A fixed scatter in place of a random generator: the same x, y and seed give the same value, so
// every run draws the same pictures. Callers take the remainder while the value is still unsigned,
// so their offsets start from 0 and never turn negative.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Tests the ellipse equation multiplied out, so it needs no division. The rim counts as inside,
// which makes the shape 2 * rx + 1 wide. A radius of zero or less draws nothing.
void Ellipse(IndexedArt& art, int cx, int cy, int rx, int ry, uint8_t color) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) art.Set(cx + x, cy + y, color);
}

void Disc(IndexedArt& art, int cx, int cy, int r, uint8_t color) {
  Ellipse(art, cx, cy, r, r, color);
}

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// A sheet of `cells` cells of `size` in `columns`, each drawn by `draw` (cell, cell count, art,
// cell origin x, y).
template <class Draw>
IndexedArt Sheet(int cells, int size, int columns, Draw draw) {
  // Rounds up so that a part-filled last row still gets its space: 10 cells in 4 columns would
  // take (10 + 3) / 4 = 3 rows.
  const int rows = (cells + columns - 1) / columns;
  IndexedArt art(size * columns, size * rows, 0);
  // Cells run left to right, then down: cell 7 of a 5-column sheet of 48-pixel cells starts at x
  // 96, y 48.
  for (int c = 0; c < cells; ++c) draw(c, cells, art, (c % columns) * size, (c / columns) * size);
  return art;
}

// Fire colours from the hottest: white-yellow, yellow, orange, red, dark red.
const uint8_t kFire[5] = {Cube(255, 255, 153), Cube(255, 204, 0), Cube(255, 153, 0),
                          Cube(255, 51, 0), Cube(153, 0, 0)};

void Flash(int c, int n, IndexedArt& a, int x0, int y0) {
  // The radius jumps up and then dies away: 6, 11, 16, 13, 10, 7 over the six cells.
  const int r = c < 2 ? 6 + c * 5 : 16 - (c - 2) * 3;
  const int cx = x0 + 16, cy = y0 + 16;
  for (int k = 0; k < 8; ++k) {
    // Eight rays 45 degrees apart, turned by 0.3 radian more in each cell so that the flash does
    // not stand still.
    const double angle = k * 3.14159265358979 / 4 + c * 0.3;
    for (int t = 0; t < r + 3; ++t)
      a.Set(cx + static_cast<int>(std::lround(std::cos(angle) * t)),
            cy + static_cast<int>(std::lround(std::sin(angle) * t)), kFire[2]);
  }
  // The discs go over the rays, the hotter and smaller one last, so only the ray tips stay orange.
  Disc(a, cx, cy, r * 2 / 3, kFire[1]);
  Disc(a, cx, cy, r / 3, kFire[0]);
  (void)n;
}

void Tracer(int c, int, IndexedArt& a, int x0, int y0) {
  for (int k = 0; k < 3; ++k) {
    // Each streak moves 5 pixels a cell and wraps within 22: the third one stands at offset 22 in
    // cell 0, then at 4 + 23 % 22 = 5 in cell 1.
    const int x = x0 + 4 + ((c * 5 + k * 9) % 22);
    a.Fill(x, y0 + 14 + k * 2, 8, 2, k == 1 ? kFire[0] : kFire[1]);
  }
  Disc(a, x0 + 16, y0 + 16, 3, kFire[0]);
}

void Trail(int c, int, IndexedArt& a, int x0, int y0) {
  // Cell c holds c + 1 puffs, so the trail grows upwards by one a cell. Puff 3 has radius 6, sits
  // 9 pixels above the first and has grey level 27.
  for (int k = 0; k <= c; ++k) {
    const int r = 3 + k;
    Disc(a, x0 + 16 + (k % 2) * 2, y0 + 28 - k * 3, r, Grey(36 - k * 3));
  }
  if (c < 3) Disc(a, x0 + 16, y0 + 28, 4, kFire[1]);
}

void Fireball(int c, int n, IndexedArt& a, int x0, int y0) {
  const int cx = x0 + 24, cy = y0 + 24;
  // Grows by 3 a cell and stops at 22, which keeps the ball inside its 48-pixel cell around the
  // centre at 24.
  const int r = std::min(22, 6 + c * 3);
  if (c < n - 3) {
    // The colour cools every three cells: orange in 0 to 2, red in 3 to 5, dark red in 6. The
    // inner disc stays one step hotter, and the limits keep a longer sheet inside kFire.
    Disc(a, cx, cy, r, kFire[std::min(4, 2 + c / 3)]);
    Disc(a, cx, cy, r * 2 / 3, kFire[std::min(3, 1 + c / 3)]);
    Disc(a, cx, cy, std::max(1, r / 3 - c), kFire[0]);
  } else {
    // The last three cells are smoke: fade runs 0, 1, 2 and the puffs shrink through radius 9, 7,
    // 5. The cell number goes into the hash, so they shift from cell to cell.
    const int fade = c - (n - 3);
    for (int k = 0; k < 6; ++k)
      Disc(a, cx + static_cast<int>(Hash(k, c, 7) % 17) - 8,
           cy + static_cast<int>(Hash(k, c, 9) % 17) - 8, 9 - fade * 2, Grey(12 - fade * 3));
  }
  // Bits of debris flying out.
  for (int k = 0; k < 6 && c > 1 && c < n - 2; ++k)
    a.Fill(cx + static_cast<int>(Hash(k, 1, 3) % 41) - 20 + (k % 2 ? c : -c),
           cy - 18 + static_cast<int>(Hash(k, 2, 3) % 21), 2, 2, Grey(4));
}

// The ground blast rises from the bottom of its cell; its last cell is the scorch mark left on
// the ground.
void GroundBlast(int c, int n, IndexedArt& a, int x0, int y0) {
  const int cx = x0 + 24, bottom = y0 + 46;
  if (c == n - 1) {
    // The widest ellipse comes first; the smaller ones on top leave it showing as a rim.
    Ellipse(a, cx, bottom - 3, 20, 4, Grey(2));
    Ellipse(a, cx, bottom - 3, 13, 3, Cube(51, 0, 0));
    Ellipse(a, cx, bottom - 3, 6, 2, Grey(0));
    return;
  }
  const int h = std::min(40, 10 + c * 5);
  const int w = std::min(20, 8 + c * 2);
  if (c < n - 4) {
    // Centre and half-height are both h / 2, so the column keeps its foot at the bottom while it
    // rises. With 12 cells this branch covers 0 to 7, and cells 8 to 10 are the drifting smoke.
    Ellipse(a, cx, bottom - h / 2, w, h / 2, kFire[std::min(4, 1 + c / 2)]);
    Ellipse(a, cx, bottom - h / 3, w * 2 / 3, h / 3, kFire[std::min(3, c / 2)]);
    Ellipse(a, cx, bottom - 6, w, 5, kFire[2]);
  } else {
    const int k = c - (n - 4);
    Ellipse(a, cx, bottom - 24 - k * 3, 16 - k * 2, 12 - k * 2, Grey(14 - k * 3));
  }
  Ellipse(a, cx, bottom - 2, 18, 3, Grey(3));
}

// A ship on fire: the blast (0-3), flames that flicker (4-8) and the smoke of the sinking (9-11).
void ShipFire(int c, int, IndexedArt& a, int x0, int y0) {
  const int cx = x0 + 24, bottom = y0 + 46;
  // The cell ranges are fixed numbers, not taken from the cell count, so a change to the sheet's
  // 12 cells must be made here too.
  if (c < 4) {
    // The centre rises as fast as the half-height grows, so the foot stays 2 pixels above the
    // bottom and only the top climbs, 6 pixels a cell.
    Ellipse(a, cx, bottom - 10 - c * 3, 8 + c * 4, 8 + c * 3, kFire[1 + c / 2]);
    Disc(a, cx, bottom - 12 - c * 3, 4 + c, kFire[0]);
  } else if (c < 9) {
    for (int k = 0; k < 5; ++k) {
      // Tongues are 12 to 27 pixels high, picked anew for each cell; together with the cycling
      // colour this makes the flicker.
      const int h = 12 + static_cast<int>(Hash(k, c, 11) % 16);
      const int x = cx - 16 + k * 8;
      Ellipse(a, x, bottom - h / 2, 4, h / 2, kFire[1 + (k + c) % 3]);
    }
    Ellipse(a, cx, bottom - 30, 14, 8, Grey(8));
  } else {
    Ellipse(a, cx, bottom - 20 - (c - 9) * 4, 18 - (c - 9) * 3, 12, Grey(10 + (c - 9) * 3));
  }
  Ellipse(a, cx, bottom - 1, 20, 2, Cube(204, 255, 255));
}

void Splash(int c, int n, IndexedArt& a, int x0, int y0) {
  const int cx = x0 + 24, bottom = y0 + 46;
  // Up and down again: with 10 cells the rise is 0, 1, 2, 3, 4, 4, 3, 2, 1, 0.
  const int rise = c < n / 2 ? c : n - 1 - c;
  const int h = 8 + rise * 7;
  // Five jets, the outer ones lower and shorter. In cell 0 the outermost would get 4 - 8 = -4 as
  // half-height, which Ellipse skips, so the minimum of 1 keeps them visible.
  for (int k = -2; k <= 2; ++k)
    Ellipse(a, cx + k * 6, bottom - h / 2 + std::abs(k) * 3, 3,
            std::max(1, h / 2 - std::abs(k) * 4),
            k == 0 ? Cube(255, 255, 255) : Cube(204, 255, 255));
  Ellipse(a, cx, bottom - 1, 12 + c, 2, Cube(153, 204, 255));
}

void Smoke(int c, int, IndexedArt& a, int x0, int y0) {
  const int cx = x0 + 24, cy = y0 + 28 - c;
  // The hash leaves out the cell number, so the five puffs keep their places relative to the
  // centre while they swell and the cloud rises a pixel a cell.
  for (int k = 0; k < 5; ++k)
    Disc(a, cx + static_cast<int>(Hash(k, 3, 5) % 13) - 6,
         cy + static_cast<int>(Hash(k, 4, 5) % 9) - 4, 5 + c * 2, Grey(26 - c * 2));
  if (c < 2) Disc(a, cx, cy, 4, kFire[1]);
}

// The backgrounds: a sky to the horizon and the ground or sea below, drawn in bands a little
// dithered so that the palette's steps do not show as stripes.
struct Ground {
  // Palette indexes: a and b alternate from band to band, far next to the horizon and near below
  // it.
  uint8_t near_a, near_b, far_a, far_b;
};

Ground GroundOf(int number) {
  switch (number) {
    case 1:
      return {Cube(102, 204, 51), Cube(51, 153, 0), Cube(102, 153, 51), Cube(153, 204, 85)};
    case 2:
      return {Cube(204, 153, 85), Cube(255, 204, 85), Cube(204, 153, 85), Cube(153, 102, 85)};
    case 3:
      return {Cube(255, 255, 255), Cube(204, 204, 255), Cube(204, 204, 255), Cube(153, 204, 255)};
    case 4:
      return {Cube(51, 102, 0), Cube(0, 102, 0), Cube(51, 102, 51), Cube(0, 51, 0)};
    case 5:
      return {Grey(24), Grey(20), Grey(28), Grey(22)};
    case 6:
    case 8:
      return {Cube(0, 51, 170), Cube(0, 102, 170), Cube(51, 102, 170), Cube(0, 102, 255)};
    case 9:
      return {Cube(102, 153, 51), Cube(153, 102, 51), Cube(102, 102, 51), Cube(153, 153, 85)};
    default:
      return {Cube(102, 153, 0), Cube(51, 153, 0), Cube(102, 153, 51), Cube(153, 153, 85)};
  }
}

// Paints from back to front: sky, clouds, ground, then what stands on it. Nothing random depends
// on the half, so both halves start from the same picture.
IndexedArt Background(int number, bool second_half) {
  IndexedArt art(kWidth, kHeight, 0);
  const bool sky_view = number == 7 || number == 8;
  const int horizon = sky_view ? 310 : 130;
  const uint8_t sky[4] = {Cube(51, 102, 255), Cube(102, 153, 255), Cube(153, 204, 255),
                          Cube(204, 255, 255)};
  for (int y = 0; y < horizon; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // The noise of 0 to 23 moves a band edge by up to about six rows. With the horizon at 130,
      // row 30 gives 120 plus noise, so noise of 10 or more already takes the second colour. The
      // limit of 3 is needed at the last rows, where the quotient can reach 4.
      const int band =
          std::min(3, (y * 4 + static_cast<int>(Hash(x, y, 1) % 24)) / std::max(1, horizon));
      art.Set(x, y, sky[band]);
    }
  // Clouds.
  for (int k = 0; k < (sky_view ? 9 : 4); ++k) {
    const int cx = static_cast<int>(Hash(k, number, 2) % kWidth);
    // Keeps the cloud centres from row 20 to 31 rows above the horizon, for example 20 to 99 when
    // it is at 130.
    const int cy = 20 + static_cast<int>(Hash(k, number, 3) % std::max(1, horizon - 50));
    for (int j = 0; j < 4; ++j)
      Ellipse(art, cx + j * 18 - 27, cy + (j % 2) * 4, 22, 9,
              j % 2 ? Cube(255, 255, 255) : Cube(204, 204, 255));
  }
  // Number 7 takes the colours of number 0, but the switch below still sees 7 and so adds no
  // hills.
  const Ground g = GroundOf(number == 7 ? 0 : number);
  // Bands that widen towards the viewer, their edges dithered.
  for (int y = horizon; y < kHeight; ++y) {
    const int depth = y - horizon;
    const bool near = depth > (kHeight - horizon) / 3;
    // Starts at 2, so the division below never meets zero, and reaches 22 at depth 100.
    const int band = 2 + depth * depth / 500;
    for (int x = 0; x < kWidth; ++x) {
      // One value for three neighbouring pixels gives a coarse grain. It changes only rows close
      // to an edge: at depth 43 the band is 5, and a wobble of 2 turns 43 / 5 = 8 into 45 / 5 = 9,
      // the other colour.
      const int wobble = static_cast<int>(Hash(x / 3, y, 4) % 3);
      const bool alt = ((depth + wobble) / band) % 2 == 0;
      art.Set(x, y, near ? (alt ? g.near_a : g.near_b) : (alt ? g.far_a : g.far_b));
    }
  }
  // What the land holds on the horizon: trees, houses, hills, dunes, waves.
  switch (number) {
    case 4:
      for (int k = 0; k < 40; ++k) {
        const int x = static_cast<int>(Hash(k, 1, 6) % kWidth),
                  y = horizon + static_cast<int>(Hash(k, 2, 6) % 200);
        // Nearer trees are larger: radius 6 on the horizon, 22 at 199 rows below it. All have one
        // colour, so the order of drawing does not matter.
        Disc(art, x, y, 6 + (y - horizon) / 12, Cube(0, 51, 0));
      }
      break;
    case 5:
      // Houses 22 wide every 26 pixels leave gaps of 4. Their feet stand on the horizon, and the
      // windows keep 4 rows from the roof, so the lowest house has one row of them.
      for (int x = 0; x < kWidth; x += 26) {
        const int h = 14 + static_cast<int>(Hash(x, 3, 6) % 30);
        art.Fill(x, horizon - h, 22, h, Grey(12 + static_cast<int>(Hash(x, 4, 6) % 14)));
        for (int wy = horizon - h + 4; wy < horizon - 4; wy += 8)
          art.Fill(x + 4, wy, 4, 3, Cube(255, 255, 153));
      }
      art.Fill(0, horizon + 90, kWidth, 14, Grey(8));
      break;
    case 9:
    case 0:
      for (int k = 0; k < 5; ++k)
        Ellipse(art, static_cast<int>(Hash(k, 5, 6) % kWidth), horizon, 70 + k * 10,
                number == 9 ? 40 : 14, number == 9 ? Cube(102, 102, 51) : Cube(102, 153, 51));
      break;
    case 2:
      // Drawn column by column as a sine that swings 12 rows either way and repeats about every
      // 251 pixels.
      for (int x = 0; x < kWidth; ++x)
        art.Fill(x, horizon + 60 + static_cast<int>(std::lround(std::sin(x / 40.0) * 12)), 1, 3,
                 Cube(153, 102, 51));
      break;
    case 6:
    case 8:
      for (int k = 0; k < 80; ++k) {
        const int x = static_cast<int>(Hash(k, 7, 6) % kWidth);
        // Leaves four rows clear below the horizon and four at the bottom of the picture; the
        // strokes lengthen with nearness.
        const int y =
            horizon + 4 + static_cast<int>(Hash(k, 8, 6) % std::max(1, kHeight - horizon - 8));
        art.Fill(x, y, 6 + (y - horizon) / 10, 1, Cube(204, 255, 255));
      }
      break;
    default:
      break;
  }
  if (!second_half) return art;
  // The second half looks the other way: the picture mirrored.
  IndexedArt mirrored(kWidth, kHeight, 0);
  // Needs a second picture, because writing in place would overwrite columns not yet read. Column
  // 0 goes to 599 and 599 to 0.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) mirrored.Set(kWidth - 1 - x, y, art.At(x, y));
  return mirrored;
}

}  // namespace

bool GenerateRealFightPictures(const std::string& folder) {
  // The figures are cells, cell size and columns. The size must suit the draw function, whose
  // centre is written for it: 16 for cells of 32, 24 for cells of 48. After the first failed write
  // nothing more is drawn and the result is false.
  bool ok = Write(folder, "Data2/anime/flash.bmp", Sheet(6, 32, 6, Flash));
  ok = ok && Write(folder, "Data2/anime/tracer.bmp", Sheet(6, 32, 6, Tracer));
  ok = ok && Write(folder, "Data2/anime/trail.bmp", Sheet(8, 32, 4, Trail));
  ok = ok && Write(folder, "Data2/anime/fireball.bmp", Sheet(10, 48, 5, Fireball));
  ok = ok && Write(folder, "Data2/anime/explode.bmp", Sheet(12, 48, 4, GroundBlast));
  ok = ok && Write(folder, "Data2/anime/shipfire.bmp", Sheet(12, 48, 4, ShipFire));
  ok = ok && Write(folder, "Data2/anime/splash.bmp", Sheet(10, 48, 5, Splash));
  ok = ok && Write(folder, "Data2/anime/smoke.bmp", Sheet(8, 48, 4, Smoke));
  for (int n = 0; ok && n < kBackgroundCount; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "Data2/back/back_r/BACK%02dr.bmp", n);
    ok = Write(folder, name, Background(n, false));
    std::snprintf(name, sizeof name, "Data2/back/back_l/BACK%02dl.bmp", n);
    ok = ok && Write(folder, name, Background(n, true));
  }
  return ok;
}
