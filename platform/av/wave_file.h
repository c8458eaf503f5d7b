// A RIFF WAVE file read by the layer itself (the sndPlaySound stand-in): the chunks are walked,
// every size is checked against the bytes present.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/av/wave_format.h"

namespace av {

struct WaveView {
  WaveFormat format;
  const uint8_t* samples = nullptr;  // into the file's bytes
  size_t sample_bytes = 0;
};

// False when the bytes are not a RIFF WAVE file with a "fmt " and a "data" chunk; a data chunk
// that claims more than the file holds is cut to what is there.
bool ParseWaveFile(const uint8_t* bytes, size_t size, WaveView* out);

}  // namespace av
