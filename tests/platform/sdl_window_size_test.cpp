// The real window's size on the player's screen, for every desktop size on the screens players
// have: the largest whole multiple of the desktop that fits the usable area (the screen less its
// panel) with the window manager's frame, else the desktop scaled down with its aspect kept; and
// the size a window comes back at, kept while it still fits the screen and was kept for the same
// desktop.
#include <gtest/gtest.h>

#include "platform/sdl/window_size.h"

namespace sdl_window_size_test_cases {

using win::Size;
using win::sdl_window::ChooseWindowSize;
using win::sdl_window::Frame;
using win::sdl_window::ReturningWindowSize;

// A window manager's title bar and borders: 28 pixels high, 4 wide in all.
constexpr Frame kFramed{24, 2, 4, 2};
constexpr Frame kBare{};

struct Case {
  Size desktop;
  Size screen;
  int panel;  // the screen's panel, off its height
  Frame frame;
  Size window;
};

std::string Name(const Case& c) {
  return std::to_string(c.desktop.cx) + "x" + std::to_string(c.desktop.cy) + " on " +
         std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy) + " less " +
         std::to_string(c.panel) + (c.frame.top ? ", framed" : ", bare");
}

TEST(WindowSize, TheLargestWholeMultipleThatFitsElseScaledDownWithItsAspect) {
  const Case kCases[] = {
      // 1366 x 768: the 1024 x 768 desktop does not fit under a panel and a title bar.
      {{1024, 768}, {1366, 768}, 20, kFramed, {960, 720}},
      {{1024, 768}, {1366, 768}, 30, kFramed, {946, 710}},  // 710 * 4 / 3 rounded down
      {{1024, 768}, {1366, 768}, 40, kBare, {970, 728}},
      {{1024, 768}, {1366, 768}, 0, kBare, {1024, 768}},  // exactly the screen
      {{640, 480}, {1366, 768}, 30, kFramed, {640, 480}},
      {{800, 600}, {1366, 768}, 30, kFramed, {800, 600}},
      // 1920 x 1080
      {{1024, 768}, {1920, 1080}, 40, kFramed, {1024, 768}},
      {{640, 480}, {1920, 1080}, 40, kFramed, {1280, 960}},
      {{800, 600}, {1920, 1080}, 40, kFramed, {800, 600}},  // twice is 1200 high
      // 2560 x 1440
      {{1024, 768}, {2560, 1440}, 40, kFramed, {1024, 768}},
      {{640, 480}, {2560, 1440}, 40, kFramed, {1280, 960}},
      {{640, 480}, {2560, 1440}, 0, kBare, {1920, 1440}},  // three times, to the last line
      {{800, 600}, {2560, 1440}, 40, kFramed, {1600, 1200}},
      // 3840 x 2160: no longer a tenth of the screen
      {{1024, 768}, {3840, 2160}, 40, kFramed, {2048, 1536}},
      {{640, 480}, {3840, 2160}, 40, kFramed, {2560, 1920}},
      {{800, 600}, {3840, 2160}, 40, kFramed, {2400, 1800}},
      // Screens smaller than the desktop
      {{1024, 768}, {800, 600}, 0, kBare, {800, 600}},
      {{1024, 768}, {640, 480}, 0, kBare, {640, 480}},
      {{800, 600}, {800, 600}, 0, kFramed, {762, 572}},
      {{800, 600}, {640, 480}, 0, kBare, {640, 480}},
      {{640, 480}, {640, 480}, 0, kBare, {640, 480}},
      {{640, 480}, {640, 480}, 0, kFramed, {602, 452}},
      // A tall desktop on a wide screen: the height decides.
      {{640, 1024}, {1920, 1080}, 40, kFramed, {632, 1012}},
  };
  for (const Case& c : kCases) {
    const Size usable{c.screen.cx, c.screen.cy - c.panel};
    const Size got = ChooseWindowSize(c.desktop, usable, c.frame);
    EXPECT_EQ(got, c.window) << Name(c) << ": " << got.cx << "x" << got.cy;
    EXPECT_LE(got.cx + c.frame.left + c.frame.right, usable.cx) << Name(c);
    EXPECT_LE(got.cy + c.frame.top + c.frame.bottom, usable.cy) << Name(c);
  }
}

TEST(WindowSize, NeverSmallerThanTheSmallestWindow) {
  EXPECT_EQ(ChooseWindowSize({1024, 768}, {100, 100}, kBare), (Size{160, 120}));
  EXPECT_EQ(ChooseWindowSize({640, 1024}, {100, 100}, kBare), (Size{160, 256}));
  EXPECT_EQ(ChooseWindowSize({1024, 768}, {0, 0}, kFramed), (Size{160, 120}));
}

TEST(WindowSize, AKeptSizeComesBackWhileItFits) {
  const Size usable{1920, 1040};  // room for 1916 x 1012 inside the frame
  const struct {
    Size kept, window;
  } kCases[] = {
      {{1200, 900}, {1200, 900}},    // a size of the player's own, not a multiple
      {{1916, 1012}, {1916, 1012}},  // the whole room
      {{1917, 1012}, {1024, 768}},   // a pixel too wide: chosen again
      {{1916, 1013}, {1024, 768}},  {{2048, 1536}, {1024, 768}},  // kept on a larger screen
      {{159, 120}, {1024, 768}},                                  // below the smallest window
      {{0, 0}, {1024, 768}},                                      // none kept
  };
  for (const auto& c : kCases) {
    const Size got = ReturningWindowSize(c.kept, {1024, 768}, {1024, 768}, usable, kFramed);
    EXPECT_EQ(got, c.window) << c.kept.cx << "x" << c.kept.cy;
  }
  // A size kept for another desktop is none for this one, even where it fits.
  EXPECT_EQ(ReturningWindowSize({640, 480}, {640, 480}, {1024, 768}, usable, kFramed),
            (Size{1024, 768}));
  EXPECT_EQ(ReturningWindowSize({1200, 900}, {800, 600}, {640, 480}, usable, kFramed),
            (Size{1280, 960}));
}

}  // namespace sdl_window_size_test_cases
