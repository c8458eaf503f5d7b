/*
 * Cuts CP932 text between characters by walking from its start, since a trail byte can look like a
 * single-byte character or a lead byte.
 */
#include "ui/whole_characters.h"

#include <cstdint>
#include <cstring>

#include "platform/cp932.h"

size_t WholeCharacterLength(const char* text, size_t max_bytes) {
  if (text == nullptr) return 0;
  size_t i = 0;
  while (i < max_bytes && text[i] != 0) {
    if (plat::IsCp932LeadByte(static_cast<uint8_t>(text[i]))) {
      if (i + 2 > max_bytes || text[i + 1] == 0) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

void CopyWholeCharacters(char* out, size_t out_size, const char* text) {
  if (out == nullptr || out_size == 0) return;
  const size_t n = WholeCharacterLength(text, out_size - 1);
  // memmove allows `text` to overlap `out`.
  if (n > 0) std::memmove(out, text, n);
  out[n] = '\0';
}
