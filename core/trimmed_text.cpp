#include "core/trimmed_text.h"

#include <cstddef>
#include <cstring>

namespace {
// No reset (scratch): the text handed out, written by every call before it is read.
char g_trimmed[513];
}  // namespace

const char* TrimTrailingSpaces(const char* text) {
  size_t len = 0;
  if (text) {
    while (len < 512 && text[len]) ++len;
    std::memcpy(g_trimmed, text, len);
  }
  g_trimmed[len] = '\0';
  size_t end = len;
  while (end > 0 && g_trimmed[end - 1] == ' ') --end;
  if (end > 0) g_trimmed[end] = '\0';
  return g_trimmed;
}
