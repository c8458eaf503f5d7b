// CP932 (Shift-JIS) byte texts: character boundaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// True for a byte that starts a double-byte character.
constexpr bool IsCp932LeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest prefix of `text` of at most `max_bytes` that does not end inside a double-byte
// character.
constexpr size_t Cp932CutLength(std::string_view text, size_t max_bytes) {
  size_t i = 0;
  while (i < text.size()) {
    size_t n = (IsCp932LeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + n > max_bytes) break;
    i += n;
  }
  return i;
}

}  // namespace plat

// Conversion between CP932 bytes and Unicode (for glyph lookup, window titles and text input).

namespace plat {

// Decodes the character at the start of `text` into `*code` and returns its length in bytes
// (1 or 2; 0 for an empty text). Bytes that are no CP932 character give U+FFFD; a lead byte
// with nothing after it counts as one byte.
size_t DecodeCp932Char(std::string_view text, char32_t* code);
std::u32string Cp932ToUtf32(std::string_view text);
std::string Cp932ToUtf8(std::string_view text);
// Characters that CP932 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp932(std::string_view text);

}  // namespace plat
