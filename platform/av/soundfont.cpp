/*
 * Picks the first soundfont path that opens, by opening and closing it, and words the message for
 * when none does.
 */
#include "platform/av/soundfont.h"

#include <cstdio>

namespace av {

std::string FindSoundFont(std::span<const char* const> paths) {
  for (const char* path : paths) {
    if (std::FILE* f = std::fopen(path, "rb")) {
      std::fclose(f);
      return path;
    }
  }
  return "";
}

std::string MissingSoundFontMessage(std::span<const char* const> paths) {
  std::string text = "tz2: no General MIDI soundfont (looked for";
  // Becomes a comma after the first path, giving "(looked for a, b, c)".
  const char* separator = " ";
  for (const char* path : paths) {
    text += separator;
    text += path;
    separator = ", ";
  }
  text +=
      "); the music stays silent. Install the Debian package timgm6mb-soundfont or "
      "fluid-soundfont-gm";
  return text;
}

}  // namespace av
