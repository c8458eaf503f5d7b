// A warning box of the desktop itself, for what must be said before the game's window opens:
// drawn by SDL with the desktop's own font, so that it reads even where the game's fonts are
// missing. Only the executable links it.
#pragma once

#include <string>

namespace win {

// Shows `utf8_text` under `utf8_title` in a box with one OK button, and waits until it is
// answered. False when no box can be shown (no display); the caller has said it on stderr.
bool ShowDesktopAlert(const std::string& utf8_title, const std::string& utf8_text);

}  // namespace win
