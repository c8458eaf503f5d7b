// Field access through a record handle's row pointer. A handle made while the game-data blocks
// are not held has no row: it then reads 0 (an empty text) and writes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/field.h"

namespace model {

inline uint8_t RowU8(const uint8_t* row, size_t off) { return row ? GetU8(row, off) : 0; }
inline uint16_t RowU16(const uint8_t* row, size_t off) { return row ? GetU16(row, off) : 0; }
inline int32_t RowS32(const uint8_t* row, size_t off) { return row ? GetS32(row, off) : 0; }

inline void RowSetU8(uint8_t* row, size_t off, uint8_t v) {
  if (row) SetU8(row, off, v);
}
inline void RowSetU16(uint8_t* row, size_t off, uint16_t v) {
  if (row) SetU16(row, off, v);
}
inline void RowSetS32(uint8_t* row, size_t off, int32_t v) {
  if (row) SetS32(row, off, v);
}

// Copies a text field into `out` (len + 1 bytes), terminated; empty without a row.
inline void RowCopyText(const uint8_t* row, size_t off, size_t len, char* out) {
  if (row) {
    CopyText(row, off, len, out);
  } else {
    out[0] = '\0';
  }
}
inline void RowSetText(uint8_t* row, size_t off, size_t len, std::string_view text) {
  if (row) SetText(row, off, len, text);
}

}  // namespace model
