#include "map/hex_geometry.h"

#include <algorithm>
#include <vector>

#include "core/state_resets.h"
#include "map/hex_size_setting.h"
#include "rules/hex_neighbour.h"

namespace {

uint8_t g_hex_size = 32;

// Side of the square map picture at the current size.
int MapPictureSide() { return g_hex_size == 16 ? 840 : 1680; }

}  // namespace

uint8_t GetHexSize() { return g_hex_size; }

void SetHexSize(uint8_t size) {
  g_hex_size = size;
  SetHexSizeSetting(size == 16 ? 1 : 0);
}

void ResetHexSize() { g_hex_size = 32; }

int HexToPixel(int x, int y, int* px, int* py) {
  HexBoxOrigin(x, y, g_hex_size, px, py);
  return 1;
}

int HexToPixelAtSize(int x, int y, int* px, int* py, int size) {
  if (static_cast<uint8_t>(x) > 47 || static_cast<uint8_t>(y) > 47) return 0;
  HexBoxOrigin(x, y, size, px, py);
  return 1;
}

bool PointInHex(int px, int py, int bx, int by) {
  const int s = g_hex_size;
  if (px < bx || px > bx + 2 * s || py < by || py > by + 2 * s) return false;
  const int dx = px - bx;
  const int dy = py - by;
  if (dx <= s && dy <= s) return dx + dy >= s;
  if (dx <= s) return dy - s <= dx;
  if (dy <= s) return dy >= dx - s;
  return dx + dy <= 3 * s;
}

namespace {

// The hexes of the grid filed by where their boxes lie, in squares of one box (2s) a side: a
// pixel can only lie in the boxes filed in its own square and the three up and to the left of
// it. Every square keeps its hexes in the scan order (y, then x), so the first one that holds
// the pixel is the one a scan of the whole grid finds first, edges shared by two hexes included.
class BoxIndex {
 public:
  explicit BoxIndex(int s) : side_(2 * s) {
    int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    for (int i = 0; i < 48 * 48; ++i) {
      HexBoxOrigin(i % 48, i / 48, s, &bx_[i], &by_[i]);
      min_x = std::min(min_x, bx_[i]);
      min_y = std::min(min_y, by_[i]);
      max_x = std::max(max_x, bx_[i]);
      max_y = std::max(max_y, by_[i]);
    }
    min_x_ = min_x;
    min_y_ = min_y;
    columns_ = (max_x - min_x) / side_ + 1;
    rows_ = (max_y - min_y) / side_ + 1;
    squares_.resize(static_cast<size_t>(columns_ * rows_));
    for (int i = 0; i < 48 * 48; ++i)
      squares_[static_cast<size_t>(Square(bx_[i], by_[i]))].push_back(static_cast<uint16_t>(i));
  }

  uint16_t Find(int X, int Y) const {
    int best = 48 * 48;
    const int cx = FloorDiv(X - min_x_, side_), cy = FloorDiv(Y - min_y_, side_);
    for (int sy = cy - 1; sy <= cy; ++sy) {
      for (int sx = cx - 1; sx <= cx; ++sx) {
        if (sx < 0 || sy < 0 || sx >= columns_ || sy >= rows_) continue;
        for (uint16_t i : squares_[static_cast<size_t>(sy * columns_ + sx)]) {
          if (i >= best) break;
          if (PointInHex(X, Y, bx_[i], by_[i])) {
            best = i;
            break;
          }
        }
      }
    }
    return best == 48 * 48 ? kNoHexAtPixel
                           : static_cast<uint16_t>((best % 48) | ((best / 48) << 8));
  }

 private:
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
  int Square(int x, int y) const {
    return FloorDiv(y - min_y_, side_) * columns_ + FloorDiv(x - min_x_, side_);
  }

  int side_;
  int min_x_ = 0, min_y_ = 0, columns_ = 0, rows_ = 0;
  int bx_[48 * 48] = {};
  int by_[48 * 48] = {};
  std::vector<std::vector<uint16_t>> squares_;
};

}  // namespace

uint16_t FindHexAtPixel(int X, int Y) {
  static const BoxIndex large(32);
  static const BoxIndex small(16);
  return (g_hex_size == 16 ? small : large).Find(X, Y);
}

int ViewCellToPixel(int p[2], uint16_t cell, int c) {
  const int e = c / 2;
  const int cx = cell & 0xFF;
  const int cy = cell >> 8;
  int X = cx * c;
  int Y = cy * e;
  if (cy & 1) {
    X -= e;
    Y -= e;
  }
  p[0] = X < 0 ? 0 : X;
  p[1] = Y < 0 ? 0 : Y;
  return 1;
}

int PixelToViewCell(int X, int Y, uint16_t* cell, uint16_t origin, int c) {
  const int e = c / 2;
  int ref[2];
  ViewCellToPixel(ref, origin, c);
  X += ref[0];
  Y += ref[1];
  int col = X / c;
  int row = Y / e;
  const int u = X % e;
  const int v = Y % e;
  const bool xeven = ((X / e) & 1) == 0;
  const bool yeven = ((Y / e) & 1) == 0;
  const bool b_or_c = xeven != yeven;
  const int w = b_or_c ? e - u : u;
  if (xeven) {  // A and B
    if (v > w) ++row;
  } else if (yeven) {  // C
    if (v > w) {
      ++col;
      ++row;
    }
  } else {  // D
    if (v > w) {
      ++row;
    } else {
      ++col;
    }
  }
  *cell = static_cast<uint16_t>((col & 0xFF) | ((row & 0xFF) << 8));
  return 1;
}

int HexAtViewCell(uint16_t cell, uint16_t* hex) {
  if (cell == 0) {
    *hex = 0;
    return 1;
  }
  const int s = g_hex_size;
  const int side = MapPictureSide();
  uint16_t last = 0;
  PixelToViewCell(side, side, &last, 0, s);
  int cx = cell & 0xFF;
  int cy = cell >> 8;
  if (cx >= (last & 0xFF)) cx = last & 0xFF;
  if (cy >= (last >> 8)) cy = last >> 8;
  int p[2];
  ViewCellToPixel(p, static_cast<uint16_t>(cx | (cy << 8)), s);
  *hex = FindHexAtPixel(p[0], p[1]);
  return 1;
}

int ConvertToHexAxes(int* a, int* b) {
  const int x = *a;
  const int y = *b;
  const int q = x / 3;
  int g = 3 * (q - y);
  if (g < 0) g = 0;
  int d = y - q;
  if (d < 0) d = 0;
  *a = g;
  *b = d;
  return x - g;
}

namespace {
const StateReset kMapHexGeometryReset(ResetStage::kAreas, ResetHexSize);
}  // namespace
