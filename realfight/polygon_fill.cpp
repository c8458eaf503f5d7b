// Texture conversion and the scanline polygon filler of the battle viewer.
//
// A polygon is walked from its top vertex down two chains of edges, the left and the right; each
// row between them is one span. Positions and texture coordinates step in 16.16 fixed point
// (64-bit, so no coordinate a file or a camera can give overflows); texels are fetched with both
// coordinates wrapped to 0..255. Spans include both ends, rows include the top and bottom rows.
#include "realfight/polygon_fill.h"

#include "core/state_resets.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

struct FillState {
  int bits_per_pixel = 8;
  uint32_t pixel_table[256] = {};
  // What the table was built from: a frame that draws to the same surface format with the same
  // palette keeps it (the viewer sets the format before every frame).
  bool table_built = false;
  uint32_t table_masks[3] = {};
  gdi::RgbQuad table_colors[256] = {};
  uint8_t* base = nullptr;
  int32_t pitch = 0;
  int32_t limit_left = 0, limit_top = 0, limit_right = 640, limit_bottom = 480;
  int32_t clip_left = 0, clip_top = 0, clip_right = 640, clip_bottom = 480;
  const uint8_t* texture = nullptr;
};

FillState g_fill;

int TexelBytesOf(int bits_per_pixel) {
  switch (bits_per_pixel) {
    case 16:
      return 2;
    case 24:
    case 32:
      return 4;
    default:
      return 1;
  }
}

int PixelBytesOf(int bits_per_pixel) {
  switch (bits_per_pixel) {
    case 16:
      return 2;
    case 24:
      return 3;
    case 32:
      return 4;
    default:
      return 1;
  }
}

uint32_t Channel(uint8_t component, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = 24 - std::countl_zero(mask);
  const uint32_t c = component;
  return (shift >= 0 ? c << shift : c >> -shift) & mask;
}

// One edge of a chain: x, u and v of the current row in 16.16 and their steps a row.
struct Edge {
  int64_t x = 0, dx = 0;
  int64_t u = 0, du = 0;
  int64_t v = 0, dv = 0;
  int rows = 0;
};

// A chain of edges down one side of the polygon.
struct Chain {
  int vertex = 0;  // the vertex the current edge ends at
  int low = 0;     // the vertex the last edge with height ended at (the chain's lowest so far)
  int dir = 1;
  int steps = 0;  // vertices walked
  bool tail_done = false;
  bool active = true;
  Edge edge;
};

struct Polygon {
  int count = 0;
  int x[8] = {}, y[8] = {};
  int64_t u[8] = {}, v[8] = {};
};

constexpr int64_t kHalf = 0x8000;

// Sets up the chain's next edge that has height; at the bottom one more row at the chain's lowest
// vertex (so the bottom row is filled from edge to edge); then the chain is done.
void NextEdge(const Polygon& p, Chain& c) {
  while (c.steps < p.count - 1) {
    const int from = c.vertex;
    const int to = (from + c.dir + p.count) % p.count;
    const int dy = p.y[to] - p.y[from];
    if (dy < 0) break;  // the chain turned upwards: it has reached the bottom
    c.vertex = to;
    ++c.steps;
    if (dy == 0) continue;
    c.low = to;
    Edge& e = c.edge;
    e.x = int64_t{p.x[from]} << 16;
    e.dx = ((int64_t{p.x[to]} - p.x[from]) << 16) / dy;
    e.u = (p.u[from] << 16) + kHalf;
    e.du = ((p.u[to] - p.u[from]) << 16) / dy;
    e.v = (p.v[from] << 16) + kHalf;
    e.dv = ((p.v[to] - p.v[from]) << 16) / dy;
    e.rows = dy;
    return;
  }
  if (c.tail_done) {
    c.active = false;
    return;
  }
  c.tail_done = true;
  Edge& e = c.edge;
  e.x = int64_t{p.x[c.low]} << 16;
  e.u = (p.u[c.low] << 16) + kHalf;
  e.v = (p.v[c.low] << 16) + kHalf;
  e.dx = e.du = e.dv = 0;
  e.rows = 1;
}

// Moves a chain down by `rows` rows.
void Advance(const Polygon& p, Chain& c, int64_t rows) {
  while (rows > 0 && c.active) {
    Edge& e = c.edge;
    if (rows < e.rows) {
      e.x += e.dx * rows;
      e.u += e.du * rows;
      e.v += e.dv * rows;
      e.rows -= static_cast<int>(rows);
      return;
    }
    rows -= e.rows;
    NextEdge(p, c);
  }
}

void Step(const Polygon& p, Chain& c) {
  Edge& e = c.edge;
  e.x += e.dx;
  e.u += e.du;
  e.v += e.dv;
  if (--e.rows <= 0) NextEdge(p, c);
}

inline int TexelIndex(int64_t u, int64_t v) {
  return static_cast<int>((((v >> 16) & 255) << 8) | ((u >> 16) & 255));
}

template <int kPixelBytes, int kTexelBytes>
void TexturedSpan(uint8_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv,
                  const uint8_t* texture) {
  for (int i = 0; i < n; ++i) {
    std::memcpy(out, texture + static_cast<size_t>(TexelIndex(u, v)) * kTexelBytes, kPixelBytes);
    out += kPixelBytes;
    u += du;
    v += dv;
  }
}

template <int kPixelBytes>
void FlatSpan(uint8_t* out, int n, uint32_t value) {
  if constexpr (kPixelBytes == 1) {
    std::memset(out, static_cast<int>(value & 0xFF), static_cast<size_t>(n));
  } else {
    for (int i = 0; i < n; ++i) {
      std::memcpy(out, &value, kPixelBytes);  // little-endian: the low bytes of the pixel
      out += kPixelBytes;
    }
  }
}

void DrawSpan(uint8_t* row, const Edge& left, const Edge& right, bool flat, uint32_t flat_value) {
  const int64_t xl = left.x >> 16;
  const int64_t xr = right.x >> 16;
  if (xr < xl) return;
  int64_t du = 0, dv = 0;
  if (xr > xl) {
    du = (right.u - left.u) / (xr - xl);
    dv = (right.v - left.v) / (xr - xl);
  }
  const int64_t start = std::max<int64_t>(xl, g_fill.clip_left);
  const int64_t end = std::min<int64_t>(xr, int64_t{g_fill.clip_right} - 1);
  if (start > end) return;
  const int n = static_cast<int>(end - start + 1);
  const int64_t cut = start - xl;
  const int64_t u = left.u + du * cut;
  const int64_t v = left.v + dv * cut;
  const int bpp = g_fill.bits_per_pixel;
  uint8_t* out = row + start * PixelBytesOf(bpp);
  if (flat || g_fill.texture == nullptr) {
    switch (bpp) {
      case 16:
        FlatSpan<2>(out, n, flat_value);
        break;
      case 24:
        FlatSpan<3>(out, n, flat_value);
        break;
      case 32:
        FlatSpan<4>(out, n, flat_value);
        break;
      default:
        FlatSpan<1>(out, n, flat_value);
        break;
    }
    return;
  }
  switch (bpp) {
    case 16:
      TexturedSpan<2, 2>(out, n, u, v, du, dv, g_fill.texture);
      break;
    case 24:
      TexturedSpan<3, 4>(out, n, u, v, du, dv, g_fill.texture);
      break;
    case 32:
      TexturedSpan<4, 4>(out, n, u, v, du, dv, g_fill.texture);
      break;
    default:
      TexturedSpan<1, 1>(out, n, u, v, du, dv, g_fill.texture);
      break;
  }
}

}  // namespace

void BuildPixelTable(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                     const gdi::RgbQuad* colors) {
  g_fill.table_built = false;
  for (int i = 0; i < 256; ++i) {
    const gdi::RgbQuad c = colors ? colors[i] : gdi::RgbQuad{};
    g_fill.pixel_table[i] =
        Channel(c.red, red_mask) | Channel(c.green, green_mask) | Channel(c.blue, blue_mask);
  }
}

void SetTargetPixelFormat(int bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                          uint32_t blue_mask, const gdi::RgbQuad* colors) {
  g_fill.bits_per_pixel =
      bits_per_pixel == 16 || bits_per_pixel == 24 || bits_per_pixel == 32 ? bits_per_pixel : 8;
  // The 8-bit target writes palette indices and reads no table.
  if (g_fill.bits_per_pixel == 8) return;
  gdi::RgbQuad wanted[256] = {};
  if (colors) std::memcpy(wanted, colors, sizeof(wanted));
  const uint32_t masks[3] = {red_mask, green_mask, blue_mask};
  if (g_fill.table_built && std::memcmp(masks, g_fill.table_masks, sizeof(masks)) == 0 &&
      std::memcmp(wanted, g_fill.table_colors, sizeof(wanted)) == 0)
    return;
  BuildPixelTable(red_mask, green_mask, blue_mask, wanted);
  std::memcpy(g_fill.table_masks, masks, sizeof(masks));
  std::memcpy(g_fill.table_colors, wanted, sizeof(wanted));
  g_fill.table_built = true;
}

uint32_t GetPixelTableValue(int index) {
  index &= 255;
  return g_fill.bits_per_pixel == 8 ? static_cast<uint32_t>(index) : g_fill.pixel_table[index];
}

int TargetTexelBytes() { return TexelBytesOf(g_fill.bits_per_pixel); }

void ConvertPixelRows(const uint8_t* in, uint8_t* out, int rows, int width) {
  const int bpp = g_fill.bits_per_pixel;
  const size_t n = static_cast<size_t>(rows) * static_cast<size_t>(width);
  switch (bpp) {
    case 16:
      for (size_t i = 0; i < n; ++i) {
        const uint32_t p = g_fill.pixel_table[in[i]];
        out[2 * i] = static_cast<uint8_t>(p);
        out[2 * i + 1] = static_cast<uint8_t>(p >> 8);
      }
      break;
    case 24:
    case 32:
      for (size_t i = 0; i < n; ++i) {
        const uint32_t p = g_fill.pixel_table[in[i]] & (bpp == 24 ? 0xFFFFFFu : 0xFFFFFFFFu);
        std::memcpy(out + 4 * i, &p, 4);
      }
      break;
    default:
      std::memcpy(out, in, n);
      break;
  }
}

void ConvertTexture(const uint8_t* texture8, uint8_t* out) {
  ConvertPixelRows(texture8, out, kTextureSize, kTextureSize);
}

void SetFillSurface(uint8_t* base, int32_t pitch) {
  g_fill.base = base;
  g_fill.pitch = pitch;
}

void SetFillLimitRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  g_fill.limit_left = left;
  g_fill.limit_top = top;
  g_fill.limit_right = right;
  g_fill.limit_bottom = bottom;
  SetFillClipRect(g_fill.clip_left, g_fill.clip_top, g_fill.clip_right, g_fill.clip_bottom);
}

void SetFillClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  g_fill.clip_left = std::max(left, g_fill.limit_left);
  g_fill.clip_top = std::max(top, g_fill.limit_top);
  g_fill.clip_right = std::min(right, g_fill.limit_right);
  g_fill.clip_bottom = std::min(bottom, g_fill.limit_bottom);
}

void SetFillTexture(const uint8_t* texture) { g_fill.texture = texture; }

void FillPolygon(int count, const uint32_t* points, const uint32_t* texture_coords) {
  if (count < 1 || count > 7 || points == nullptr || texture_coords == nullptr ||
      g_fill.base == nullptr)
    return;
  if (g_fill.clip_left >= g_fill.clip_right || g_fill.clip_top >= g_fill.clip_bottom) return;
  Polygon p;
  p.count = count;
  int top = 0;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (int i = 0; i < count; ++i) {
    p.x[i] = static_cast<int16_t>(points[i] & 0xFFFF);
    p.y[i] = static_cast<int16_t>(points[i] >> 16);
    p.u[i] = texture_coords[i] & 0xFFFF;
    p.v[i] = texture_coords[i] >> 16;
    if (i == 0 || p.y[i] <= p.y[top]) top = i;  // the last of equal ones
    min_x = i == 0 ? p.x[i] : std::min(min_x, p.x[i]);
    max_x = i == 0 ? p.x[i] : std::max(max_x, p.x[i]);
    min_y = i == 0 ? p.y[i] : std::min(min_y, p.y[i]);
    max_y = i == 0 ? p.y[i] : std::max(max_y, p.y[i]);
  }
  if (max_x < g_fill.clip_left || min_x >= g_fill.clip_right || min_y >= g_fill.clip_bottom ||
      max_y < g_fill.clip_top)
    return;
  const int first = std::max(min_y, g_fill.clip_top);
  const int last = std::min(max_y, g_fill.clip_bottom - 1);

  // A flat polygon: one palette colour, whatever the texture holds.
  // Its pixel comes from the pixel table, so it is colour c at 16, 24 and 32 bits too, not texel
  // (c, 0).
  const int probe = std::min(count, 3);
  bool flat = texture_coords[0] < 256;
  for (int i = 1; i < probe; ++i) flat = flat && texture_coords[i] == texture_coords[0];
  const uint32_t flat_value = GetPixelTableValue(static_cast<int>(texture_coords[0] & 0xFF));

  // The chain that leaves the top vertex further to the left runs down the left side.
  const int prev = (top + count - 1) % count;
  const int next = (top + 1) % count;
  const int64_t slope_prev =
      ((int64_t{p.x[prev]} - p.x[top]) << 14) / (int64_t{p.y[prev]} - p.y[top] + 1);
  const int64_t slope_next =
      ((int64_t{p.x[next]} - p.x[top]) << 14) / (int64_t{p.y[next]} - p.y[top] + 1);
  Chain left, right;
  left.vertex = right.vertex = left.low = right.low = top;
  left.dir = slope_prev < slope_next ? -1 : 1;
  right.dir = -left.dir;
  if (count == 1 || max_y == min_y) {
    // One row: one span from the leftmost to the rightmost vertex.
    int l = 0, r = 0;
    for (int i = 1; i < count; ++i) {
      if (p.x[i] < p.x[l]) l = i;
      if (p.x[i] > p.x[r]) r = i;
    }
    left.vertex = left.low = l;
    right.vertex = right.low = r;
    left.steps = right.steps = count - 1;
  }
  NextEdge(p, left);
  NextEdge(p, right);
  Advance(p, left, first - p.y[top]);
  Advance(p, right, first - p.y[top]);
  uint8_t* row = g_fill.base + static_cast<int64_t>(first) * g_fill.pitch;
  for (int y = first; y <= last && left.active && right.active; ++y) {
    DrawSpan(row, left.edge, right.edge, flat, flat_value);
    Step(p, left);
    Step(p, right);
    row += g_fill.pitch;
  }
}

namespace {
const StateReset kRealfightPolygonFillReset(ResetStage::kAreas, [] { g_fill = FillState{}; });
}  // namespace
