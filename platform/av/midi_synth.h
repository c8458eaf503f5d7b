// The MIDI synthesiser of the real audio output: FluidSynth with one soundfont, playing one track
// at a time from its file's bytes into the output's buffers. The library is loaded when the first
// synthesiser is made, by whichever thread makes it, so that the program starts without it. Made
// with dynamic sample loading: only the instruments a track selects hold their samples in memory.
// Not safe across threads: the owner keeps the track calls and the rendering under one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace av {

class MidiSynth {
 public:
  // Loads the library and the soundfont and makes a synthesiser rendering stereo at `rate`
  // frames per second. Slow (a fifth of a second and more); null with the reason in `error`.
  static std::unique_ptr<MidiSynth> Create(const std::string& soundfont, int rate,
                                           std::string* error);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Plays a standard MIDI file from its start, in place of the track playing; false when the
  // bytes are not a MIDI file.
  bool Start(const std::vector<uint8_t>& midi);
  // Silences and forgets the track.
  void Stop();
  // True while a track is playing: from Start until it has played to its end or is stopped.
  bool Playing() const;
  // Writes `frames` stereo frames of the track (silence when none plays) to `out`.
  void Render(int16_t* out, size_t frames);

  struct Library;

 private:
  MidiSynth() = default;
  const Library* lib_ = nullptr;
  void* settings_ = nullptr;
  void* synth_ = nullptr;
  void* player_ = nullptr;
};

}  // namespace av
