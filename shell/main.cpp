// The executable: makes its backends known (the SDL window, and the headless one for
// TZ2_BACKEND=headless), starts the one chosen with the audio it brings, and hands over to the
// game's entry point. The backend stops here, in the platform's shutdown, and nowhere else.
#include <malloc.h>

#include "platform/headless/headless.h"
#include "platform/os/heap_pages.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "shell/app_main.h"

int main() {
  // One heap for every thread: the music is read by a thread of its own (the soundfont's 15 MB
  // each time), and an arena of its own per such thread kept that memory apart from the heap
  // the game frees into, some 10 MB more on the map.
  mallopt(M_ARENA_MAX, 1);
  // The start's windows, pictures and files on large pages: the first picture comes sooner by a
  // third on a virtual machine, where each small page touched for the first time is slow.
  os::GiveHeapLargePages(os::kStartLargeHeapBytes);
  win::RegisterSdlBackend();
  win::RegisterHeadlessBackend();
  if (!win::InitPlatform()) return 1;
  int code = WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL);
  win::ShutdownPlatform();
  return code;
}
