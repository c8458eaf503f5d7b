/*
 * Saves the window's sizes and full-screen flag as lines of text and reads them back strictly: an
 * unknown or repeated key or a number out of range rejects the whole file. A read hands its values
 * over only after every check has passed, and a write goes to a second file that then takes the
 * old one's place.
 */
#include "platform/sdl/window_keep.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/os/user_folders.h"

namespace win::sdl_window {
namespace {

constexpr int kLargestSide = 16384;

// A decimal number from 0 to kLargestSide, nothing else on the line.
bool ParseNumber(std::string_view text, int* value) {
  // Five characters are enough for the largest value, 16384, and keep the number well within an
  // int.
  if (text.empty() || text.size() > 5) return false;
  int v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character that is no digit, so "640x" or a line ending in a
  // carriage return leaves `end` short and is refused.
  if (error != std::errc() || end != text.data() + text.size() || v < 0 || v > kLargestSide)
    return false;
  *value = v;
  return true;
}

// Parses the file's text; false for anything but the five lines, each once.
bool Parse(std::string_view text, KeptWindow* kept) {
  constexpr std::string_view kKeys[] = {"width", "height", "fullscreen", "desktop_width",
                                        "desktop_height"};
  // -1 marks a key not seen yet. ParseNumber never gives it, so it shows a repeated key in the
  // loop and a missing one after it.
  int values[5] = {-1, -1, -1, -1, -1};
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, eq);
    int* into = nullptr;
    for (size_t k = 0; k < std::size(kKeys); ++k)
      if (key == kKeys[k]) into = &values[k];
    int value = 0;
    if (into == nullptr || *into != -1 || !ParseNumber(line.substr(eq + 1), &value)) return false;
    *into = value;
  }
  const auto [width, height, full, desktop_width, desktop_height] = values;
  // A missing key is still -1 and fails here, as does a size of 0, which ParseNumber lets through
  // because `fullscreen` needs it.
  if (width < 1 || height < 1 || (full != 0 && full != 1) || desktop_width < 1 ||
      desktop_height < 1)
    return false;
  kept->size = {width, height};
  kept->full_screen = full == 1;
  kept->desktop = {desktop_width, desktop_height};
  return true;
}

}  // namespace

std::string KeptWindowPath() {
  const std::string folder = os::UserStateFolder("tz2");
  return folder.empty() ? folder : folder + "window";
}

KeptRead ReadKeptWindow(const std::string& path, KeptWindow* kept) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    // ENOTDIR means that a part of the path is no folder, so there is no kept file there either.
    if (errno == ENOENT || errno == ENOTDIR) return KeptRead::kMissing;
    std::fprintf(stderr, "window: cannot read %s (%s): the window opens at its own size\n",
                 path.c_str(), std::strerror(errno));
    return KeptRead::kDamaged;
  }
  // One byte more than the limit: a read that fills it shows the file to be too large.
  std::string text(kLargestKeptFile + 1, '\0');
  const size_t n = std::fread(text.data(), 1, text.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  text.resize(n);
  // The order matters: Parse runs only on text that was read without error and is within the
  // limit.
  const char* why = failed                 ? "it cannot be read"
                    : n > kLargestKeptFile ? "it is larger than the window's state can be"
                    : !Parse(text, kept)   ? "it is damaged"
                                           : nullptr;
  if (why == nullptr) return KeptRead::kRead;
  std::fprintf(stderr, "window: %s is ignored, as %s: the window opens at its own size\n",
               path.c_str(), why);
  return KeptRead::kDamaged;
}

bool WriteKeptWindow(const std::string& path, const KeptWindow& kept) {
  // In the same folder as `path`, so that the rename stays within one file system.
  const std::string fresh = path + ".new";
  // Room for the longest text: 58 characters of keys and line ends, four numbers of up to 11 and
  // the flag make 103.
  char text[160];
  const int n = std::snprintf(
      text, sizeof text,
      "width=%d\nheight=%d\nfullscreen=%d\ndesktop_width=%d\ndesktop_height=%d\n", kept.size.cx,
      kept.size.cy, kept.full_screen ? 1 : 0, kept.desktop.cx, kept.desktop.cy);
  const size_t slash = path.rfind('/');
  bool ok = slash != std::string::npos && os::MakeUserFolders(path.substr(0, slash + 1));
  if (ok) {
    FILE* f = std::fopen(fresh.c_str(), "wb");
    ok = f != nullptr;
    if (f) {
      ok = std::fwrite(text, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
      // Closed even after a short write. Buffered bytes may fail to be written only now, so the
      // result of the close counts too.
      ok = std::fclose(f) == 0 && ok;
    }
    ok = ok && std::rename(fresh.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    // Taken before the remove, which may set errno itself.
    const int error = errno;
    std::remove(fresh.c_str());
    std::fprintf(stderr, "window: cannot keep the window's size in %s (%s)\n", path.c_str(),
                 std::strerror(error));
  }
  return ok;
}

}  // namespace win::sdl_window
