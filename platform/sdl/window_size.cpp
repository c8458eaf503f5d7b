#include "platform/sdl/window_size.h"

#include <algorithm>
#include <cstdint>

namespace win::sdl_window {
namespace {

// The room the picture has: the usable area less the frame.
Size Room(Size usable, Frame frame) {
  return {usable.cx - frame.left - frame.right, usable.cy - frame.top - frame.bottom};
}

}  // namespace

Size ChooseWindowSize(Size desktop, Size usable, Frame frame) {
  if (desktop.cx <= 0 || desktop.cy <= 0) return {kSmallestWidth, kSmallestHeight};
  const Size room = Room(usable, frame);
  const int whole = std::min(room.cx / desktop.cx, room.cy / desktop.cy);
  if (whole >= 1) return {desktop.cx * whole, desktop.cy * whole};
  // Too small for the desktop itself: scaled down by the tighter side, in whole pixels (64-bit:
  // products of two screen sizes).
  int w = std::max(room.cx, 0), h = std::max(room.cy, 0);
  if (static_cast<int64_t>(w) * desktop.cy < static_cast<int64_t>(h) * desktop.cx)
    h = static_cast<int>(static_cast<int64_t>(w) * desktop.cy / desktop.cx);
  else
    w = static_cast<int>(static_cast<int64_t>(h) * desktop.cx / desktop.cy);
  if (w < kSmallestWidth || h < kSmallestHeight) {
    // Kept at the smallest window, the aspect as near as the two smallest sides allow.
    const int by_width =
        static_cast<int>(static_cast<int64_t>(kSmallestWidth) * desktop.cy / desktop.cx);
    if (by_width >= kSmallestHeight) return {kSmallestWidth, by_width};
    return {static_cast<int>(static_cast<int64_t>(kSmallestHeight) * desktop.cx / desktop.cy),
            kSmallestHeight};
  }
  return {w, h};
}

Size ReturningWindowSize(Size kept, Size kept_for, Size desktop, Size usable, Frame frame) {
  const Size room = Room(usable, frame);
  if (kept_for == desktop && kept.cx >= kSmallestWidth && kept.cy >= kSmallestHeight &&
      kept.cx <= room.cx && kept.cy <= room.cy)
    return kept;
  return ChooseWindowSize(desktop, usable, frame);
}

}  // namespace win::sdl_window
