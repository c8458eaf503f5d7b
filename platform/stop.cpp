/*
 * Ends the program on a fatal error, flushing stderr first because abort need not.
 */
#include "platform/stop.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

void StopProgram(const char* prefix, const char* fmt, std::va_list args) {
  std::fputs(prefix, stderr);
  std::vfprintf(stderr, fmt, args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace plat
