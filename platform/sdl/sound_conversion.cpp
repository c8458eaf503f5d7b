#include "platform/sdl/sound_conversion.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace av {
namespace {

// The output one piece of the samples makes, in frames: SDL's converter works a piece at a time
// in buffers of its own of about that size.
constexpr uint64_t kPieceOutputFrames = 16384;
// Pieces of silence that may follow the samples before the result is full: the resampler holds
// back a few hundred frames of the samples' end until more input comes, and silence brings them
// out (one piece is enough; the rest is room to spare).
constexpr int kMostSilentPieces = 8;

struct StreamFree {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamFree>;

// Takes what the stream has converted into `out`, never past its size `total` (in samples).
bool Drain(SDL_AudioStream* stream, size_t total, std::vector<int16_t>* out) {
  for (;;) {
    const int available = SDL_AudioStreamAvailable(stream);
    const size_t room = total - out->size();
    if (available <= 0 || room == 0) return available >= 0;
    const size_t have = out->size();
    const size_t want = std::min(static_cast<size_t>(available) / sizeof(int16_t), room);
    out->resize(have + want);
    const int got =
        SDL_AudioStreamGet(stream, out->data() + have, static_cast<int>(want * sizeof(int16_t)));
    out->resize(have + (got > 0 ? static_cast<size_t>(got) / sizeof(int16_t) : 0));
    if (got <= 0) return got == 0;
  }
}

}  // namespace

uint64_t ConvertedFrames(uint64_t frames, uint32_t rate, uint32_t out_rate) {
  if (rate == 0) return 0;
  return (frames * out_rate + rate - 1) / rate;
}

bool ConvertSoundForOutput(const WaveFormat& format, const uint8_t* samples, size_t bytes,
                           uint32_t rate, uint32_t out_rate, int out_channels,
                           std::vector<int16_t>* out) {
  *out = std::vector<int16_t>();  // nothing of an earlier sound, nor its room
  if (samples == nullptr || rate == 0 || out_rate == 0 || out_channels < 1 || out_channels > 2 ||
      !IsPlayableSound(format, bytes))
    return false;
  const size_t frame_bytes = format.block_align;
  const uint64_t frames = bytes / frame_bytes;
  // Played at another rate than its own, the sound lasts longer or shorter: the same longest
  // length holds at the rate it is played at.
  if (frames * 1000 > kLongestSoundMs * rate) return false;
  const size_t total = static_cast<size_t>(ConvertedFrames(frames, rate, out_rate)) * out_channels;

  const bool eight_bit = format.bits_per_sample == 8;
  Stream stream(SDL_NewAudioStream(eight_bit ? AUDIO_U8 : AUDIO_S16LSB,
                                   static_cast<Uint8>(format.channels), static_cast<int>(rate),
                                   AUDIO_S16SYS, static_cast<Uint8>(out_channels),
                                   static_cast<int>(out_rate)));
  if (!stream) return false;
  out->reserve(total);
  const uint64_t piece = std::max<uint64_t>(256, kPieceOutputFrames * rate / out_rate);
  for (uint64_t at = 0; at < frames && out->size() < total; at += piece) {
    const uint64_t n = std::min(piece, frames - at);
    const uint8_t* from = samples + at * frame_bytes;
    if (SDL_AudioStreamPut(stream.get(), from, static_cast<int>(n * frame_bytes)) != 0 ||
        !Drain(stream.get(), total, out)) {
      *out = std::vector<int16_t>();
      return false;
    }
  }
  // The samples' end, held back by the resampler, comes out before silence: the silence itself is
  // not kept, as the result stops at its size. (The stream's own flush is not used: in SDL 2.26 it
  // loses that end whenever the last piece was larger than its small staging buffer, and pads 8-bit
  // samples with zero bytes, their lowest value, instead of their silence.)
  if (out->size() < total) {
    const std::vector<uint8_t> silence(static_cast<size_t>(piece) * frame_bytes,
                                       eight_bit ? 0x80 : 0);
    for (int i = 0; i < kMostSilentPieces && out->size() < total; ++i) {
      if (SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) != 0 ||
          !Drain(stream.get(), total, out)) {
        *out = std::vector<int16_t>();
        return false;
      }
    }
  }
  return true;
}

}  // namespace av
