// The real audio output's converter of the sounds (the one the SDL output plays them through):
// every rate the wave player takes comes out at the output's rate to its last frame, the result
// is made once at its size, the converter's own work stays small beside it however low the
// sound's rate, and samples that make no sound, or one longer than the mixer takes, are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/av/wave_format.h"
#include "platform/sdl/sound_conversion.h"

namespace sdl_sound_conversion_test_cases {

using av::WaveFormat;

constexpr uint32_t kOutRate = 44100;

WaveFormat Format(int bits, int channels, uint32_t rate) {
  WaveFormat f;
  f.channels = static_cast<uint16_t>(channels);
  f.bits_per_sample = static_cast<uint16_t>(bits);
  f.samples_per_sec = rate;
  f.block_align = static_cast<uint16_t>(channels * bits / 8);
  f.avg_bytes_per_sec = rate * f.block_align;
  return f;
}

// `frames` frames of one steady level: 192 in 8 bits (16384 on the output), 12000 in 16 bits.
std::vector<uint8_t> Steady(const WaveFormat& f, size_t frames) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < frames * f.channels; ++i) {
    if (f.bits_per_sample == 8) {
      bytes.push_back(192);
    } else {
      bytes.push_back(12000 & 0xFF);
      bytes.push_back(12000 >> 8);
    }
  }
  return bytes;
}
int SteadyLevel(const WaveFormat& f) { return f.bits_per_sample == 8 ? 16384 : 12000; }

struct Made {
  const char* name;
  WaveFormat format;
  size_t frames;
  size_t out_frames;
};

TEST(SdlSoundConversion, EveryRateComesOutAtTheOutputsRateToItsLastFrame) {
  const Made cases[] = {
      {"8_bit_mono_at_1000", Format(8, 1, 1000), 2000, 88200},
      {"16_bit_stereo_at_192000_one_frame", Format(16, 2, 192000), 1, 1},
      {"16_bit_mono_at_192000_one_frame", Format(16, 1, 192000), 1, 1},
      {"16_bit_stereo_at_192000", Format(16, 2, 192000), 19200, 4410},
      // Slow rates in one piece: SDL's own flush of its stream loses the last 1,024 frames here.
      {"8_bit_mono_at_22050_a_tenth", Format(8, 1, 22050), 2205, 4410},
      {"8_bit_mono_at_11025", Format(8, 1, 11025), 1103, 4412},
      {"16_bit_stereo_at_the_outputs_rate", Format(16, 2, 44100), 1000, 1000},
  };
  for (const Made& c : cases) {
    const std::vector<uint8_t> in = Steady(c.format, c.frames);
    std::vector<int16_t> out;
    ASSERT_TRUE(av::ConvertSoundForOutput(c.format, in.data(), in.size(), c.format.samples_per_sec,
                                          kOutRate, 2, &out))
        << c.name;
    EXPECT_EQ(out.size(), c.out_frames * 2) << c.name;
    EXPECT_EQ(out.capacity(), out.size()) << c.name << ": the result is made once, at its size";
    EXPECT_EQ(av::ConvertedFrames(c.frames, c.format.samples_per_sec, kOutRate), c.out_frames)
        << c.name;
    if (c.out_frames < 100) continue;
    // The level holds in both channels from the first tenth to the last, the end included: the
    // resampler's held-back frames came out with the samples, not as silence.
    for (size_t frame : {c.out_frames / 10, c.out_frames / 2, c.out_frames * 9 / 10}) {
      for (int channel = 0; channel < 2; ++channel) {
        EXPECT_NEAR(out[frame * 2 + channel], SteadyLevel(c.format), SteadyLevel(c.format) / 50)
            << c.name << " at frame " << frame << ", channel " << channel;
      }
    }
  }
}

struct Refused {
  const char* name;
  WaveFormat format;
  size_t bytes;
  uint32_t rate;  // the rate it is played at
};

TEST(SdlSoundConversion, SamplesThatMakeNoSoundOrTooLongAOneAreRefused) {
  WaveFormat pcm24 = Format(16, 1, 8000);
  pcm24.bits_per_sample = 24;
  pcm24.block_align = 3;
  const Refused cases[] = {
      {"one_byte_of_16_bit_mono", Format(16, 1, 22050), 1, 22050},
      {"three_bytes_of_16_bit_stereo", Format(16, 2, 22050), 3, 22050},
      {"24_bit", pcm24, 300, 8000},
      // Three minutes and a frame at 1,000 frames a second (a 180 KB file, 32 MB converted).
      {"longer_than_three_minutes_at_1000", Format(8, 1, 1000), 180001, 1000},
      // Half a minute of samples at 8,000 a second, played at 1,000 a second: four minutes.
      {"too_long_at_the_rate_it_is_played_at", Format(8, 1, 8000), 240000, 1000},
      {"no_rate", Format(8, 1, 8000), 800, 0},
  };
  for (const Refused& c : cases) {
    const std::vector<uint8_t> in(c.bytes, 0x80);
    std::vector<int16_t> out(7, 1);  // left over from an earlier sound
    EXPECT_FALSE(
        av::ConvertSoundForOutput(c.format, in.data(), in.size(), c.rate, kOutRate, 2, &out))
        << c.name;
    EXPECT_TRUE(out.empty()) << c.name;
  }
  // The longest sound at the rate it is played at is taken.
  const WaveFormat f = Format(8, 1, 8000);
  const std::vector<uint8_t> in(180000, 0x80);
  std::vector<int16_t> out;
  EXPECT_TRUE(av::ConvertSoundForOutput(f, in.data(), in.size(), 1000, 8000, 1, &out));
  EXPECT_EQ(out.size(), 1440000u);
}

// A number of kilobytes from the process's status ("VmRSS:", what it holds in memory now;
// "VmHWM:", the most it held since the peak was last reset), in bytes; 0 when it cannot be read.
size_t StatusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0)
      return std::strtoull(line.c_str() + std::strlen(key), nullptr, 10) * 1024;
  return 0;
}
// Makes the process's peak its present size (the kernel's "5" of clear_refs).
bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

// A minute of 8-bit mono samples at 1,000 frames a second: 60 KB that make 10 MB at the output.
// Converted whole, in a buffer of the samples' size times the converter's growth, the work took
// over 40 MB beside the result; a piece at a time it stays a small part of the result. The
// process's peak memory over the conversion is what it cost.
TEST(SdlSoundConversion, TheMemoryItTakesIsLittleMoreThanTheResultAtTheLowestRate) {
  const WaveFormat f = Format(8, 1, 1000);
  const std::vector<uint8_t> in = Steady(f, 60000);
  std::vector<int16_t> out;
  const size_t before = StatusBytes("VmRSS:");
  ASSERT_GT(before, 0u);
  ASSERT_TRUE(ResetPeakMemory());
  ASSERT_TRUE(av::ConvertSoundForOutput(f, in.data(), in.size(), 1000, kOutRate, 2, &out));
  const size_t peak = StatusBytes("VmHWM:");
  const size_t result = out.size() * sizeof(int16_t);
  EXPECT_EQ(result, 60000u * 44100 / 1000 * 4);
  EXPECT_EQ(out.capacity(), out.size());
  EXPECT_LT(peak - before, result * 3 / 2) << "the peak grew by " << (peak - before) / 1024
                                           << " KB for a result of " << result / 1024 << " KB";
}

}  // namespace sdl_sound_conversion_test_cases
