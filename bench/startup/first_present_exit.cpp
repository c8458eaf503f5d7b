// Preloaded into a program by bench/startup.sh: its first SDL_RenderPresent is passed on to SDL
// and then ends the program at once, so that the program's run time is its start-up to its first
// picture on the screen. With FIRST_PRESENT_MEMORY set, the program's peak memory (VmHWM) up to
// that moment is written to standard error first.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real != nullptr) real(renderer);
  if (std::getenv("FIRST_PRESENT_MEMORY") != nullptr) {
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::fputs(line, stderr);
      std::fclose(status);
    }
  }
  _exit(0);
}
