/*
 * Compares part of a screenshot with a stored PNG and counts pixels of a given colour.
 * MatchesGolden crops the shot, paints over the skipped rectangles, then either stores the result
 * or reads the stored picture through ReadPng and compares the two. The crop and the decoded file
 * are both 32-bit surfaces filled through Put, so their pixels compare directly. CountInk and
 * HasInk read the uncropped shot in its own coordinates.
 */
#include "box_golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace box_golden {
namespace {

// Painted into the crop before it is stored or compared, so a skipped pixel matches only if the
// golden was written with the same skip list. After changing a list, rewrite its golden.
constexpr gdi::ColorRef kSkipped = gdi::Rgb(255, 0, 255);

// Stores the colour with its bytes reversed: 0x030201 becomes the bytes 3, 2, 1, 0. There is no
// bounds check, and the step of 4 bytes needs a 32-bit surface.
void Put(gdi::Surface& s, int x, int y, gdi::ColorRef c) {
  uint8_t* p = s.Row(y) + 4 * x;
  p[0] = static_cast<uint8_t>((c >> 16) & 0xFF);
  p[1] = static_cast<uint8_t>((c >> 8) & 0xFF);
  p[2] = static_cast<uint8_t>(c & 0xFF);
  p[3] = 0;
}

// The rectangles count from the top left corner of the cropped area, not of the shot.
bool Skipped(const std::vector<gdi::Rect>& skip, int x, int y) {
  for (const gdi::Rect& r : skip)
    if (r.Contains({x, y})) return true;
  return false;
}

int Channel(gdi::ColorRef c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool Near(gdi::ColorRef a, gdi::ColorRef b, int tolerance) {
  // Channels are judged one by one, not summed: with tolerance 5, 100 against 105 passes and 106
  // fails, whatever the other two do.
  for (int shift : {0, 8, 16})
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  return true;
}

}  // namespace

bool UpdatingGoldens() {
  const char* flag = std::getenv("TZ2_UPDATE_GOLDEN");
  // Just the exact value "1" turns updating on; "0", "true" or an empty value still compares.
  return flag != nullptr && std::strcmp(flag, "1") == 0;
}

std::string GoldenPath(const std::string& name) {
  return std::string(TZ2_SOURCE_DIR) + "/tests/ui/golden/" + name + ".png";
}

gdi::Surface Crop(const gdi::Surface& shot, gdi::Rect area) {
  // Right and bottom are exclusive: an area (10, 20)-(110, 60) gives a picture of 100 x 40.
  gdi::Surface out(gdi::PixelFormat::kXrgb32, area.right - area.left, area.bottom - area.top);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) Put(out, x, y, gdi::ReadPixel(shot, area.left + x, area.top + y));
  return out;
}

bool ReadPng(const std::string& path, gdi::Surface* out) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // These four settings bring palette, grey, 16-bit and alpha pictures to three 8-bit samples per
  // pixel, which the loop below relies on when it reads row[3 * x].
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Must follow the settings above and precede png_get_rowbytes, which otherwise reports the row
  // size of the file's own format.
  png_read_update_info(png, info);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  std::vector<uint8_t> row(png_get_rowbytes(png, info));
  *out = gdi::Surface(gdi::PixelFormat::kXrgb32, w, h);
  for (int y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < w; ++x) Put(*out, x, y, gdi::Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, gdi::Rect area, const std::string& name,
                                         const std::vector<gdi::Rect>& skip) {
  gdi::Surface actual = Crop(shot, area);
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (Skipped(skip, x, y)) Put(actual, x, y, kSkipped);
  // An update returns before any comparison, so it passes whenever the file can be written.
  if (UpdatingGoldens()) {
    std::filesystem::create_directories(std::filesystem::path(GoldenPath(name)).parent_path());
    if (!gdi::WritePng(actual, GoldenPath(name)))
      return ::testing::AssertionFailure() << "cannot write " << GoldenPath(name);
    return ::testing::AssertionSuccess();
  }
  gdi::Surface golden;
  const std::string out_dir = std::string(TZ2_BINARY_DIR) + "/golden";
  std::filesystem::create_directories(out_dir);
  const std::string actual_path = out_dir + "/" + name + ".actual.png";
  if (!ReadPng(GoldenPath(name), &golden)) {
    gdi::WritePng(actual, actual_path);
    return ::testing::AssertionFailure() << "no golden picture " << GoldenPath(name) << " (the shot is in "
                                         << actual_path << "; TZ2_UPDATE_GOLDEN=1 writes it)";
  }
  // Sizes are checked first because the loop below reads the golden at the crop's coordinates.
  if (golden.width() != actual.width() || golden.height() != actual.height()) {
    gdi::WritePng(actual, actual_path);
    return ::testing::AssertionFailure() << name << ": " << actual.width() << " x " << actual.height()
                                         << " against a golden " << golden.width() << " x " << golden.height();
  }
  int differ = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (gdi::ReadPixel(actual, x, y) != gdi::ReadPixel(golden, x, y) && ++differ == 1) {
        // The count rises only at a differing pixel and equals 1 just once, so this keeps the
        // first mismatch in row order, in crop coordinates.
        first_x = x;
        first_y = y;
      }
  if (differ == 0) return ::testing::AssertionSuccess();
  gdi::WritePng(actual, actual_path);
  return ::testing::AssertionFailure() << name << ": " << differ << " pixels differ, the first at (" << first_x << ", "
                                       << first_y << "); the shot is in " << actual_path;
}

int CountInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int tolerance) {
  int n = 0;
  // The bounds are half-open, as in Crop, so an empty area counts 0.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += Near(gdi::ReadPixel(shot, x, y), ink, tolerance);
  return n;
}

::testing::AssertionResult HasInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int at_least,
                                  int tolerance) {
  const int n = CountInk(shot, area, ink, tolerance);
  if (n >= at_least) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n << " pixels of ink (" << Channel(ink, 0) << ", " << Channel(ink, 8) << ", "
                                       << Channel(ink, 16) << ") in (" << area.left << ", " << area.top << ")-("
                                       << area.right << ", " << area.bottom << "), " << at_least << " wanted";
}

}  // namespace box_golden
