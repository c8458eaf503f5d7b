// The executable: answers --version and --help as a Linux program does (the game itself reads
// no command line: any other argument is ignored), says so when the game's fonts are missing,
// makes its backends known (the SDL window, and the headless one for TZ2_BACKEND=headless),
// starts the one chosen with the audio it brings, and hands over to the game's entry point. The
// backend stops here, in the platform's shutdown, and nowhere else.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/headless/headless.h"
#include "platform/os/heap_pages.h"
#include "platform/sdl/desktop_alert.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "shell/app_main.h"

#ifndef TZ2_VERSION
#define TZ2_VERSION "0"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: tz2 [--help | --version]\n"
    "A Japanese turn-based strategy game of modern combined-arms warfare on hex maps.\n"
    "Started without options, it opens its window; it reads no other argument.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "TZ2_SCREEN=WIDTHxHEIGHT sets the size of the game's desktop (1024x768 unless set;\n"
    "640x480 to 4096x4096). See tz2(6) for where the game keeps its settings and saves.\n";

// The answer to --help or --version, whichever comes first among the arguments; null for none.
const char* OptionAnswer(int argc, char** argv) {
  static const std::string version = std::string("tz2 ") + TZ2_VERSION + "\n";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return kUsage;
    if (std::strcmp(argv[i], "--version") == 0) return version.c_str();
  }
  return nullptr;
}

// Without the IPA fonts every text of the game is blank: the player is told before the window
// opens, in a box of the desktop's own (the real window's backend only) as well as on stderr,
// and the game then starts as it would.
void SayWhenFontsAreMissing() {
  const std::vector<std::string> missing = gdi::MissingGameFonts();
  if (missing.empty()) return;
  const std::string text = gdi::MissingGameFontsMessage(missing);
  std::fprintf(stderr, "tz2: %s\n", text.c_str());
  const char* backend = std::getenv("TZ2_BACKEND");
  if (backend == nullptr || *backend == '\0' || std::strcmp(backend, "sdl") == 0)
    win::ShowDesktopAlert("tz2: the Japanese fonts are missing", text);
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* answer = OptionAnswer(argc, argv)) {
    std::fputs(answer, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // One heap for every thread: the music is read by a thread of its own (the soundfont's 15 MB
  // each time), and an arena of its own per such thread kept that memory apart from the heap
  // the game frees into, some 10 MB more on the map.
  mallopt(M_ARENA_MAX, 1);
  // The start's windows, pictures and files on large pages: the first picture comes sooner by a
  // third on a virtual machine, where each small page touched for the first time is slow.
  os::GiveHeapLargePages(os::kStartLargeHeapBytes);
  SayWhenFontsAreMissing();
  win::RegisterSdlBackend();
  win::RegisterHeadlessBackend();
  if (!win::InitPlatform()) return 1;
  int code = WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL);
  win::ShutdownPlatform();
  return code;
}
