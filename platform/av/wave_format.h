// The sample format of a sound: the fields of a WAV file's "fmt " chunk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace av {

constexpr uint16_t WAVE_FORMAT_PCM = 1;

struct WaveFormat {
  uint16_t format_tag = WAVE_FORMAT_PCM;
  uint16_t channels = 1;
  uint32_t samples_per_sec = 22050;
  uint32_t avg_bytes_per_sec = 22050;
  uint16_t block_align = 1;
  uint16_t bits_per_sample = 8;
};

// Reads the 16 bytes of a "fmt " chunk body (little-endian). False when fewer are given.
bool ReadWaveFormat(const uint8_t* bytes, size_t size, WaveFormat* out);

// True for the formats the mixer plays: PCM, 8 or 16 bits, 1 or 2 channels, a rate of
// 1000 to 192000 and a block alignment that matches.
bool IsPlayableFormat(const WaveFormat& format);

// The longest sound the mixer takes, at its own rate: three minutes. The real output holds each
// sound converted to its own format (16-bit stereo at 44,100 frames a second, some 10 MB a
// minute), so what a sound costs follows its length, not its file's size: a 2 MB file of 8-bit
// samples at 1,000 frames a second lasts over half an hour and would take 1.4 GB converted. The
// game's effects and voices last seconds.
constexpr uint64_t kLongestSoundMs = 3 * 60 * 1000;

// True for samples the mixer plays: a playable format, at least one whole frame, and no longer
// than kLongestSoundMs at the format's own rate.
bool IsPlayableSound(const WaveFormat& format, size_t bytes);

// Milliseconds that `bytes` of samples last at `rate` frames per second (0 = the format's own);
// whole frames only.
uint64_t SoundDurationMs(const WaveFormat& format, size_t bytes, uint32_t rate = 0);

}  // namespace av
