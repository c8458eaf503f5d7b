// Texts cut to whole characters: the boxes never show half a double-byte character, whether the
// cut comes from a byte limit of their own or from a caller's snprintf into a fixed line.
#pragma once

#include <cstddef>

// The length of the longest start of `text` (zero-terminated, or not past `max_bytes`) of at
// most `max_bytes` bytes that ends between two whole characters: a double-byte character lying
// across the limit is left out, and so is a lead byte with nothing after it (a text cut short
// earlier).
size_t WholeCharacterLength(const char* text, size_t max_bytes);
// Copies that start of `text` of at most out_size - 1 bytes and a terminator into `out`.
void CopyWholeCharacters(char* out, size_t out_size, const char* text);
