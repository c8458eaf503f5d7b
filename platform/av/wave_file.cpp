/*
 * Walks the chunks of a RIFF WAVE file in memory until it meets the data chunk, taking the format
 * on the way. The result points into the caller's bytes, which must outlive it.
 */
#include "platform/av/wave_file.h"

#include <cstring>

namespace av {
namespace {
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
}  // namespace

bool ParseWaveFile(const uint8_t* bytes, size_t size, WaveView* out) {
  if (bytes == nullptr || out == nullptr || size < 12) return false;
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  bool have_format = false;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = bytes + pos;
    size_t length = Le32(chunk + 4);
    size_t body = pos + 8;
    // Cannot wrap below zero, since the loop condition leaves room for the chunk header.
    size_t present = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || present < 16) return false;
      have_format = ReadWaveFormat(bytes + body, 16, &out->format);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format has to come before the data, because the walk ends at the data chunk.
      if (!have_format) return false;
      out->samples = bytes + body;
      out->sample_bytes = length < present ? length : present;
      return true;
    }
    if (length > present) return false;
    // Chunks are padded to an even length: one at 12 with 5 bytes of body is followed by the next
    // at 20 + 5 + 1 = 26.
    pos = body + length + (length & 1);
  }
  return false;
}

}  // namespace av
