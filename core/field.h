// Packed little-endian access to the fields of a record kept in a game-data block.
// Records are file formats: fields follow each other without padding and may stand at odd
// offsets, so they are read and written byte by byte, never through a struct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp932.h"

namespace model {

inline uint8_t GetU8(const uint8_t* rec, size_t off) { return rec[off]; }
inline uint16_t GetU16(const uint8_t* rec, size_t off) {
  return static_cast<uint16_t>(rec[off] | (rec[off + 1] << 8));
}
inline uint32_t GetU32(const uint8_t* rec, size_t off) {
  return static_cast<uint32_t>(rec[off]) | (static_cast<uint32_t>(rec[off + 1]) << 8) |
         (static_cast<uint32_t>(rec[off + 2]) << 16) | (static_cast<uint32_t>(rec[off + 3]) << 24);
}
inline int8_t GetS8(const uint8_t* rec, size_t off) { return static_cast<int8_t>(GetU8(rec, off)); }
inline int32_t GetS32(const uint8_t* rec, size_t off) {
  return static_cast<int32_t>(GetU32(rec, off));
}

inline void SetU8(uint8_t* rec, size_t off, uint8_t v) { rec[off] = v; }
inline void SetU16(uint8_t* rec, size_t off, uint16_t v) {
  rec[off] = static_cast<uint8_t>(v);
  rec[off + 1] = static_cast<uint8_t>(v >> 8);
}
inline void SetU32(uint8_t* rec, size_t off, uint32_t v) {
  rec[off] = static_cast<uint8_t>(v);
  rec[off + 1] = static_cast<uint8_t>(v >> 8);
  rec[off + 2] = static_cast<uint8_t>(v >> 16);
  rec[off + 3] = static_cast<uint8_t>(v >> 24);
}
inline void SetS8(uint8_t* rec, size_t off, int8_t v) { SetU8(rec, off, static_cast<uint8_t>(v)); }
inline void SetS32(uint8_t* rec, size_t off, int32_t v) {
  SetU32(rec, off, static_cast<uint32_t>(v));
}

// A fixed-size CP932 text field: unterminated when full, zero bytes after the end otherwise.
// The length of the text held, at most `len`.
inline size_t TextLength(const uint8_t* rec, size_t off, size_t len) {
  const void* end = std::memchr(rec + off, 0, len);
  return end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - (rec + off)) : len;
}
inline std::string_view GetText(const uint8_t* rec, size_t off, size_t len) {
  return {reinterpret_cast<const char*>(rec + off), TextLength(rec, off, len)};
}
// Copies the text into `out`, which holds len + 1 bytes, and terminates it.
inline void CopyText(const uint8_t* rec, size_t off, size_t len, char* out) {
  size_t n = TextLength(rec, off, len);
  std::memcpy(out, rec + off, n);
  out[n] = '\0';
}
// Stores a text, cut at a character boundary to fit, and zeroes the rest of the field.
inline void SetText(uint8_t* rec, size_t off, size_t len, std::string_view text) {
  size_t n = plat::Cp932CutLength(text.substr(0, text.find('\0')), len);
  std::memcpy(rec + off, text.data(), n);
  std::memset(rec + off + n, 0, len - n);
}

}  // namespace model
