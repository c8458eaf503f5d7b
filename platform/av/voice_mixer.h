// The mixing of the sound voices for an audio output: each voice plays a sound already in the
// output's own format (signed 16-bit samples, the output's channels interleaved, at its rate),
// once or looping, and the voices are added into each buffer the output asks for. One voice a
// sound: starting a sound again starts it over on its own voice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace av {

class VoiceMixer {
 public:
  using Samples = std::shared_ptr<const std::vector<int16_t>>;

  explicit VoiceMixer(int voices) : voices_(static_cast<size_t>(voices)) {}

  // Starts `samples` from its first sample under `key`, on the voice the key already has or on a
  // free one. False when every voice is busy with another key (or there is nothing to play).
  bool Start(uint32_t key, Samples samples, bool loop);
  void Stop(uint32_t key);
  void StopAll();
  bool IsPlaying(uint32_t key) const;

  // Adds every playing voice into `out` (`count` samples), saturating at the 16-bit limits; a
  // voice that plays to its end is free again.
  void MixInto(int16_t* out, size_t count);

 private:
  struct Voice {
    bool busy = false;
    uint32_t key = 0;
    Samples samples;
    size_t at = 0;
    bool loop = false;
  };
  Voice* Find(uint32_t key);
  std::vector<Voice> voices_;
};

}  // namespace av
