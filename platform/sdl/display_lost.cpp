/*
 * Swaps Xlib's fatal I/O error handler for one that reports and exits, under SDL's X11 driver
 * only.
 */
#include "platform/sdl/display_lost.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace win {
namespace {

int DisplayLost(Display* display) {
  const char* name = display ? DisplayString(display) : nullptr;
  std::fprintf(stderr, "SDL: the connection to the display '%s' was lost; the program ends\n",
               name ? name : "");
  // _Exit runs no exit handlers and need not flush stdio, so this comes first.
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void EndAtOnceWhenTheDisplayIsLost() {
  // Null until SDL's video has started, so an earlier call installs nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(DisplayLost);
}

}  // namespace win
