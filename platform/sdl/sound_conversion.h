// The real audio output's converter: a sound's samples, read at the rate it is played at, made
// into the output's own format (signed 16-bit samples, the output's channels interleaved, at the
// output's rate) for a voice of the mixer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/av/wave_format.h"

namespace av {

// The frames that `frames` read at `rate` make at `out_rate`, the last part-frame counted whole.
uint64_t ConvertedFrames(uint64_t frames, uint32_t rate, uint32_t out_rate);

// Converts `bytes` of samples in `format`, read at `rate` frames a second (the sound's own rate or
// the one its next play asks for), into `out` for an output of `out_channels` (1 or 2) at
// `out_rate`. The result's size is worked out first and `out` is made that size once; SDL's
// streaming converter then takes the samples a piece at a time, so that the work beside the
// result stays a few pieces' worth however long the sound is.
// False, with `out` empty, when the samples are no sound the mixer plays (IsPlayableSound), the
// sound read at `rate` would last longer than kLongestSoundMs, or SDL cannot convert them. A
// sound that lasts less than one frame of the output still makes one.
bool ConvertSoundForOutput(const WaveFormat& format, const uint8_t* samples, size_t bytes,
                           uint32_t rate, uint32_t out_rate, int out_channels,
                           std::vector<int16_t>* out);

}  // namespace av
