// The real window's size on the player's screen: the virtual desktop shown as large as fits the
// screen's usable area (the screen less its panels and docks) with the window manager's frame
// around it, by a whole factor of the desktop where one fits, else scaled down with its aspect
// kept.
#pragma once

#include "platform/win/win_types.h"

namespace win::sdl_window {

// The window manager's frame around the window's picture (0 each without a window manager).
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The smallest window the game opens (a usable area smaller than this gives this size).
constexpr int kSmallestWidth = 160;
constexpr int kSmallestHeight = 120;

// The size of the window's picture for a desktop of `desktop` on a usable area of `usable`: the
// largest whole multiple of the desktop that fits with the frame, else the desktop scaled down
// to the room left, its aspect kept (rounded down), never below the smallest window.
Size ChooseWindowSize(Size desktop, Size usable, Frame frame);

// The size a window comes back at: `kept`, the size it had when the game last ran showing a
// desktop of `kept_for`, while that was this desktop and it fits the usable area with the frame;
// otherwise (or without one: 0 x 0) the chosen size.
Size ReturningWindowSize(Size kept, Size kept_for, Size desktop, Size usable, Frame frame);

}  // namespace win::sdl_window
