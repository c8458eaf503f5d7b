// The real window's size and full-screen state kept between runs, in a small file of the
// player's own: $XDG_STATE_HOME/tz2/window (~/.local/state/tz2/window by default), beside none of
// the game's files. Its lines are "width=W", "height=H", "fullscreen=0" or "=1", and the size of
// the desktop the window showed, "desktop_width=W" and "desktop_height=H" (a size kept for
// another desktop is not the window's for this one).
#pragma once

#include <cstddef>
#include <string>

#include "platform/win/win_types.h"

namespace win::sdl_window {

struct KeptWindow {
  Size size;  // the window's picture when not full screen
  bool full_screen = false;
  Size desktop;  // the desktop it showed
  friend bool operator==(const KeptWindow&, const KeptWindow&) = default;
};

// The largest file read: the kept state is some eighty bytes.
constexpr size_t kLargestKeptFile = 4096;

// Where the state is kept: in the user's state folder (os::UserStateFolder: $XDG_STATE_HOME/tz2/
// when that is an absolute path, else ~/.local/state/tz2/); empty when the user has no home
// (nothing is kept then).
std::string KeptWindowPath();

enum class KeptRead { kRead, kMissing, kDamaged };
// Reads the file at `path`. A missing file answers kMissing and says nothing; a file that cannot
// be read, is larger than kLargestKeptFile or holds anything but its five lines with sizes from
// 1 to 16384 answers kDamaged after saying so on stderr. `kept` changes only on kRead.
KeptRead ReadKeptWindow(const std::string& path, KeptWindow* kept);

// Writes the state to `path` whole (a new file renamed over the old), making its folders as
// needed; false, after a message on stderr, when it cannot.
bool WriteKeptWindow(const std::string& path, const KeptWindow& kept);

}  // namespace win::sdl_window
