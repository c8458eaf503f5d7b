/*
 * Draws each cursor as a 32 x 32 indexed picture and encodes it as hot spot, bitmap header, colour
 * table, colour image and transparency mask. Only the downward arrow is drawn; quarter turns make
 * the other three, so a change to it shows in all four directions. Index 0 marks transparency from
 * the drawing through to the mask.
 */
#include "resources/cursors.h"

#include "platform/win/resources.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"

namespace {

constexpr int kSide = 32;
constexpr uint8_t kClear = 0;  // where the screen shows through
// Nearly black (1, 1, 1) in the designed colours; an outline in index 0 would be masked out by
// Encode.
constexpr uint8_t kInk = 12;
constexpr uint8_t kWhite = kColorWhite;

// The arrow pointing down inside its frame; the other directions turn it.
IndexedArt DownArrow() {
  IndexedArt art(kSide, kSide, kClear);
  art.Frame(1, 1, 30, 30, kInk);
  art.Frame(2, 2, 28, 28, kWhite);
  art.Frame(3, 3, 26, 26, kInk);
  art.Fill(12, 5, 8, 12, kInk);
  art.Fill(13, 6, 6, 11, kWhite);
  for (int r = 0; r < 10; ++r) {
    // At r = 0 half is 10: ink covers columns 5 to 26 and white 7 to 24. At r = 9 half is 1, and
    // ink alone forms the tip in columns 14 to 17.
    const int half = 10 - r;
    art.Fill(16 - half - 1, 16 + r, 2 * half + 2, 1, kInk);
    if (half > 1) art.Fill(16 - half + 1, 16 + r, 2 * half - 2, 1, kWhite);
  }
  return art;
}

// The picture turned a quarter clockwise `turns` times, about the cursor's hot spot (15, 15).
IndexedArt Turned(const IndexedArt& in, int turns) {
  IndexedArt out = in;
  for (int t = 0; t < turns; ++t) {
    IndexedArt next(kSide, kSide, kClear);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // The tip at (15, 25) moves to (5, 15), so one turn points left. Row 31 would land in
        // column -1 and is dropped, so the art must stay within 0 to 30.
        const int nx = 30 - y, ny = x;  // about (15, 15)
        if (nx >= 0 && nx < kSide) next.Set(nx, ny, out.At(x, y));
      }
    out = next;
  }
  return out;
}

// A closed hand seen from above: the knuckles along the top, the thumb on the left.
IndexedArt GrabbingHand() {
  IndexedArt art(kSide, kSide, kClear);
  const uint8_t skin = static_cast<uint8_t>(CubeColor(255, 204, 170));
  const uint8_t shade = static_cast<uint8_t>(CubeColor(204, 153, 85));
  art.Fill(4, 6, 18, 16, kInk);
  art.Fill(5, 7, 16, 14, skin);
  for (int k = 0; k < 4; ++k) {
    art.Fill(6 + 4 * k, 4, 5, 6, kInk);
    art.Fill(7 + 4 * k, 5, 3, 5, skin);
    art.Fill(7 + 4 * k, 9, 3, 1, shade);
  }
  art.Fill(1, 10, 6, 8, kInk);
  art.Fill(2, 11, 4, 6, skin);
  art.Fill(7, 21, 12, 4, kInk);
  art.Fill(8, 21, 10, 3, shade);
  return art;
}

void Put16(std::vector<uint8_t>& v, size_t at, int x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

std::vector<uint8_t> Encode(const IndexedArt& art, int hot_x, int hot_y) {
  // Both strides are multiples of four, as DIB rows require; the mask packs 32 pixels into 4
  // bytes.
  const size_t color_stride = kSide, mask_stride = 4;
  std::vector<uint8_t> out(4 + 40 + 1024 + (color_stride + mask_stride) * kSide, 0);
  Put16(out, 0, hot_x);
  Put16(out, 2, hot_y);
  Put32(out, 4, 40);
  Put32(out, 8, kSide);
  // A cursor's header counts colour image and mask together, hence twice the height.
  Put32(out, 12, 2 * kSide);
  Put16(out, 16, 1);
  Put16(out, 18, 8);
  Put32(out, 36, 256);
  const gdi::RgbQuad* colors = DesignedGameColors();
  for (int i = 0; i < 256; ++i) {
    out[44 + 4 * i] = colors[i].blue;
    out[44 + 4 * i + 1] = colors[i].green;
    out[44 + 4 * i + 2] = colors[i].red;
  }
  const size_t image = 44 + 1024, mask = image + color_stride * kSide;
  for (int y = 0; y < kSide; ++y) {
    const int row = kSide - 1 - y;
    for (int x = 0; x < kSide; ++x) {
      const uint8_t index = art.At(x, y);
      out[image + row * color_stride + x] = index;
      // A set mask bit keeps the screen pixel, provided the colour there is black, as index 0 is.
      // For x = 10 this sets 0x20 in the row's second byte.
      if (index == kClear)
        out[mask + row * mask_stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> MakeCursorResource(int id) {
  switch (id) {
    case kCursorScrollDown:
      return Encode(DownArrow(), 15, 15);
    case kCursorScrollLeft:
      return Encode(Turned(DownArrow(), 1), 15, 15);
    case kCursorScrollUp:
      return Encode(Turned(DownArrow(), 2), 15, 15);
    case kCursorScrollRight:
      return Encode(Turned(DownArrow(), 3), 15, 15);
    case kCursorGrab:
      return Encode(GrabbingHand(), 7, 6);
    default:
      return {};
  }
}

void RegisterCursorResources() {
  // Relies on the ids running from 142 to 146 without a gap, the grabbing hand included.
  for (int id = kCursorScrollDown; id <= kCursorScrollUp; ++id)
    win::RegisterResourceData(win::ResourceType::kCursor, id, MakeCursorResource(id));
}
