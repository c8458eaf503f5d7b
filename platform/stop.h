// The loud end of the window system and the graphics layer: a request they cannot carry out
// stops the program with a line that names the call, never a quiet null answer.
#pragma once

#include <cstdarg>

namespace plat {

// Writes `prefix`, the formatted message and a line end to stderr, then aborts.
[[noreturn]] void StopProgram(const char* prefix, const char* fmt, std::va_list args);

}  // namespace plat
