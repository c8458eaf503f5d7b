/*
 * Decodes the format fields of a WAV file and decides from them whether the mixer takes a sound
 * and how long it lasts. Reading only decodes; the limits are applied by IsPlayableFormat, which
 * IsPlayableSound runs first.
 */
#include "platform/av/wave_format.h"

namespace av {
namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ReadWaveFormat(const uint8_t* bytes, size_t size, WaveFormat* out) {
  if (bytes == nullptr || out == nullptr || size < 16) return false;
  out->format_tag = Le16(bytes);
  out->channels = Le16(bytes + 2);
  out->samples_per_sec = Le32(bytes + 4);
  out->avg_bytes_per_sec = Le32(bytes + 8);
  out->block_align = Le16(bytes + 12);
  out->bits_per_sample = Le16(bytes + 14);
  return true;
}

bool IsPlayableFormat(const WaveFormat& f) {
  if (f.format_tag != WAVE_FORMAT_PCM) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return false;
  if (f.samples_per_sec < 1000 || f.samples_per_sec > 192000) return false;
  // 16-bit stereo must give 2 * 2 = 4. A format that passes has a block alignment of at least 1,
  // so IsPlayableSound can divide by it.
  return f.block_align == f.channels * (f.bits_per_sample / 8);
}

bool IsPlayableSound(const WaveFormat& f, size_t bytes) {
  if (!IsPlayableFormat(f) || bytes < f.block_align) return false;
  // Whole frames by whole milliseconds: a sound that ends within its last millisecond counts as
  // that long.
  const uint64_t frames = bytes / f.block_align;
  // Compared as products to avoid a division that would round: at 22050 frames a second the limit
  // is 3,969,000 frames.
  return frames * 1000 <= kLongestSoundMs * f.samples_per_sec;
}

uint64_t SoundDurationMs(const WaveFormat& f, size_t bytes, uint32_t rate) {
  if (rate == 0) rate = f.samples_per_sec;
  if (rate == 0 || f.block_align == 0) return 0;
  uint64_t frames = bytes / f.block_align;
  // Rounds up, so a single frame at 22050 counts as 1 ms, not 0.
  return (frames * 1000 + rate - 1) / rate;
}

}  // namespace av
