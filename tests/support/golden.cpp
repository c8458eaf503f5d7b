/*
 * Checks screenshots against stored PNGs and probes areas for a colour. MatchesGolden crops the
 * area into a 32-bit surface, then either stores it through Rewrite or reads the stored picture
 * with ReadPng and compares the two. A mismatch goes through DifferencePicture and LeavePictures,
 * whose paths end up in the failure text. The set of names rewritten in this run decides whether a
 * check in update mode writes or compares. The ink probes read the screenshot directly and need no
 * stored picture.
 */
#include "tests/support/golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace golden {
namespace {

// Comparisons pass over the skipped rectangles, so this colour is not matched against the screen
// as long as a check keeps the skip list its picture was stored with.
constexpr gdi::ColorRef kSkipFill = gdi::Rgb(255, 0, 255);

// Pixels lie in memory as blue, green, red and an unused byte. There is no bounds check and the
// step is four bytes, so the surface must be 32-bit and the point inside it.
void Put(gdi::Surface& s, int x, int y, gdi::ColorRef c) {
  uint8_t* p = s.Row(y) + 4 * x;
  p[0] = gdi::BlueOf(c);
  p[1] = gdi::GreenOf(c);
  p[2] = gdi::RedOf(c);
  p[3] = 0;
}

// Leaves out the fourth byte, so two pixels that differ only there compare equal. The same limits
// hold as for Put.
gdi::ColorRef Get(const gdi::Surface& s, int x, int y) {
  const uint8_t* p = s.Row(y) + 4 * x;
  return gdi::Rgb(p[2], p[1], p[0]);
}

bool Skipped(const std::vector<gdi::Rect>& skip, int x, int y) {
  for (const gdi::Rect& r : skip)
    if (r.Contains({x, y})) return true;
  return false;
}

// The largest of the three channel differences, not their sum: #102030 against #12202a gives 2, 0
// and 6, so the gap is 6.
int ChannelGap(gdi::ColorRef a, gdi::ColorRef b) {
  const int dr = std::abs(gdi::RedOf(a) - gdi::RedOf(b));
  const int dg = std::abs(gdi::GreenOf(a) - gdi::GreenOf(b));
  const int db = std::abs(gdi::BlueOf(a) - gdi::BlueOf(b));
  return std::max(dr, std::max(dg, db));
}

std::string Hex(gdi::ColorRef c) {
  // Room for '#', six hex digits and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", gdi::RedOf(c), gdi::GreenOf(c), gdi::BlueOf(c));
  return text;
}

std::string Describe(const gdi::Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// The picture as it is stored: the skipped rectangles filled, so that text never reaches it.
gdi::Surface StoredForm(const gdi::Surface& actual, const std::vector<gdi::Rect>& skip) {
  gdi::Surface out = Crop(actual, actual.bounds());
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (Skipped(skip, x, y)) Put(out, x, y, kSkipFill);
  return out;
}

// Differing pixels red, skipped ones tinted magenta, the rest a dimmed copy of the actual picture.
gdi::Surface DifferencePicture(const gdi::Surface& actual, const gdi::Surface& expected,
                               const std::vector<gdi::Rect>& skip) {
  // Both pictures must have the same size, since Get reads `expected` without a bounds check;
  // MatchesGolden compares the sizes first.
  gdi::Surface out(gdi::PixelFormat::kXrgb32, actual.width(), actual.height());
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const gdi::ColorRef a = Get(actual, x, y);
      // Dividing the sum by 9 gives a third of the average brightness. White gives 765 / 9 = 85,
      // so even the tint's 96 + 85 = 181 fits in a byte, and the red marks stand out.
      const uint8_t grey =
          static_cast<uint8_t>((gdi::RedOf(a) + gdi::GreenOf(a) + gdi::BlueOf(a)) / 9);
      if (Skipped(skip, x, y))
        Put(out, x, y,
            gdi::Rgb(static_cast<uint8_t>(96 + grey), grey, static_cast<uint8_t>(96 + grey)));
      else if (a != Get(expected, x, y))
        Put(out, x, y, gdi::Rgb(255, 0, 0));
      else
        Put(out, x, y, gdi::Rgb(grey, grey, grey));
    }
  }
  return out;
}

// Writes the picture under a name of this process first and renames it into place, so a test
// program running beside this one never reads half a picture of the same name.
void WritePngWhole(const gdi::Surface& picture, const std::string& path) {
  // The part file lies in the same folder as its target, so the rename stays on one file system
  // and replaces the old picture in one step.
  const std::string part = path + "." + std::to_string(::getpid()) + ".part";
  gdi::WritePng(picture, part);
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
}

// Leaves the actual picture (and, when given, the difference picture) in the build's output.
std::string LeavePictures(const std::string& name, const gdi::Surface& actual,
                          const gdi::Surface* diff) {
  // The error_code forms do not throw, so trouble with the folder does not replace the mismatch
  // being reported with an exception.
  std::error_code ec;
  std::filesystem::create_directories(OutputPath(""), ec);
  std::string where = OutputPath(name + ".actual.png");
  WritePngWhole(actual, where);
  if (diff != nullptr) {
    WritePngWhole(*diff, OutputPath(name + ".diff.png"));
    where += " and " + OutputPath(name + ".diff.png");
  }
  return where;
}

// The names rewritten by this run: a second check of the same name (another desktop size, say)
// compares with what the first one stored, so that two different screens never share a picture
// unnoticed.
std::set<std::string>& RewrittenNames() {
  static std::set<std::string> names;
  return names;
}

::testing::AssertionResult Rewrite(const std::string& name, const gdi::Surface& stored) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(GoldenPath(name)).parent_path(), ec);
  if (!gdi::WritePng(stored, GoldenPath(name)))
    return ::testing::AssertionFailure() << "cannot rewrite " << GoldenPath(name);
  // Noted only after the picture was written, so a later check of the name tries again if this one
  // failed.
  RewrittenNames().insert(name);
  std::printf("golden: rewrote %s\n", GoldenPath(name).c_str());
  return ::testing::AssertionSuccess();
}

}  // namespace

std::string GoldenPath(const std::string& name) {
  return std::string(TZ2_SOURCE_DIR) + "/tests/golden/" + name + ".png";
}

std::string OutputPath(const std::string& file_name) {
  return std::string(TZ2_BINARY_DIR) + "/golden/" + file_name;
}

bool UpdatingGoldens() {
  const char* value = std::getenv("TZ2_UPDATE_GOLDEN");
  // Only the exact text "1" turns updating on; an unset variable or a value such as "true" leaves
  // the checks comparing.
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// The result is 32-bit whatever the format of `shot`, which Put and Get depend on. A negative
// width or height becomes 0.
gdi::Surface Crop(const gdi::Surface& shot, gdi::Rect area) {
  gdi::Surface out(gdi::PixelFormat::kXrgb32, std::max(0, area.Width()),
                   std::max(0, area.Height()));
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      Put(out, x, y, gdi::ReadPixel(shot, area.left + x, area.top + y));
  return out;
}

::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, gdi::Rect area,
                                         const std::string& name,
                                         const std::vector<gdi::Rect>& skip) {
  // An empty area has no pixel that could differ and would otherwise pass without checking
  // anything.
  if (area.IsEmpty())
    return ::testing::AssertionFailure() << "golden " << name << ": empty area " << Describe(area);
  const gdi::Surface actual = Crop(shot, area);
  // In update mode the first check of a name stores its picture and passes; the next one with that
  // name falls through and compares with the file just written.
  if (UpdatingGoldens() && !RewrittenNames().contains(name))
    return Rewrite(name, StoredForm(actual, skip));
  gdi::Surface expected;
  std::string error;
  if (!ReadPng(GoldenPath(name), &expected, &error)) {
    return ::testing::AssertionFailure()
           << "golden " << name << ": " << error << "; the screen is in "
           << LeavePictures(name, actual, nullptr)
           << " (look at it, then TZ2_UPDATE_GOLDEN=1 stores it)";
  }
  // This has to come before the pixel loop, which reads both pictures at the same coordinates.
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    return ::testing::AssertionFailure()
           << "golden " << name << ": the screen area is " << actual.width() << " x "
           << actual.height() << ", the stored picture " << expected.width() << " x "
           << expected.height() << "; the screen is in " << LeavePictures(name, actual, nullptr);
  }
  int differing = 0;
  gdi::Rect spread;
  gdi::Point first{-1, -1};
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      // The coordinates count from the corner of the area: with area.left at 100, a skip rectangle
      // starting at x = 10 covers the screen from x = 110.
      if (Skipped(skip, x, y) || Get(actual, x, y) == Get(expected, x, y)) continue;
      // The scan goes row by row, so this is the leftmost differing pixel of the topmost row that
      // has one.
      if (differing++ == 0) first = {x, y};
      // Each pixel counts as a 1 x 1 rectangle, so the right and bottom edges reported lie one
      // past the last differing pixel.
      spread = plat::Union(spread, gdi::Rect{x, y, x + 1, y + 1});
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const gdi::Surface diff = DifferencePicture(actual, expected, skip);
  return ::testing::AssertionFailure()
         << "golden " << name << ": " << differing << " pixels differ from " << GoldenPath(name)
         << ", within " << Describe(spread) << "; the first at (" << first.x << ", " << first.y
         << ") shows " << Hex(Get(actual, first.x, first.y)) << " for "
         << Hex(Get(expected, first.x, first.y)) << "; pictures in "
         << LeavePictures(name, actual, &diff);
}

::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, const std::string& name,
                                         const std::vector<gdi::Rect>& skip) {
  return MatchesGolden(shot, shot.bounds(), name, skip);
}

// Each comparison adds 1 or 0. The tolerance is inclusive: with 6, a pixel whose worst channel is
// off by exactly 6 still counts.
int CountInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int tolerance) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      n += ChannelGap(gdi::ReadPixel(shot, x, y), ink) <= tolerance;
  return n;
}

::testing::AssertionResult HasInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink,
                                  int at_least, int tolerance) {
  const int n = CountInk(shot, area, ink, tolerance);
  if (n >= at_least) return ::testing::AssertionSuccess() << n << " pixels of " << Hex(ink);
  gdi::ColorRef nearest = 0;
  // One more than the largest possible gap of 255, so the first pixel looked at is always taken.
  // In an empty area none is, and the message names #000000.
  int best = 256;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const gdi::ColorRef c = gdi::ReadPixel(shot, x, y);
      // The strict comparison keeps the first of several equally near colours.
      if (ChannelGap(c, ink) < best) {
        best = ChannelGap(c, ink);
        nearest = c;
      }
    }
  }
  return ::testing::AssertionFailure()
         << n << " pixels of " << Hex(ink) << " in " << Describe(area) << ", wanted at least "
         << at_least << "; the nearest colour there is " << Hex(nearest);
}

// `out` is assigned only after the whole picture has been decoded, so a failed read leaves the
// caller's surface as it was.
bool ReadPng(const std::string& path, gdi::Surface* out, std::string* error) {
  png_image image;
  // libpng's simplified interface wants the structure zeroed and its version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *error = "cannot read " + path + " (" + image.message + ")";
    return false;
  }
  // Has libpng deliver three bytes per pixel, red first, whatever colour type the file uses.
  image.format = PNG_FORMAT_RGB;
  // The limit is checked before the buffer is allocated and holds it to 8192 * 8192 * 3 =
  // 201326592 bytes.
  if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
    // Leaving between the begin and finish calls means the read state must be released here.
    png_image_free(&image);
    *error = path + " has an unusable size";
    return false;
  }
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    *error = "cannot read " + path + " (" + image.message + ")";
    png_image_free(&image);
    return false;
  }
  gdi::Surface s(gdi::PixelFormat::kXrgb32, static_cast<int32_t>(image.width),
                 static_cast<int32_t>(image.height));
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      // The row stride of 0 passed above means rows without padding, so in a picture 640 wide the
      // pixel (2, 1) starts at byte (640 + 2) * 3 = 1926.
      const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * image.width + x) * 3;
      Put(s, x, y, gdi::Rgb(p[0], p[1], p[2]));
    }
  }
  *out = std::move(s);
  return true;
}

}  // namespace golden
