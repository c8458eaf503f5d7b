// What an audio output does for the sound and music services. The services keep the state the
// game sees (buffers, voices, the sequencer device, notifications); a backend only makes noise.
// The headless backend (the default) is silent and answers from the clock; the SDL audio backend
// is installed by the interactive program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/av/wave_format.h"

namespace av {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;

  // Sound effects. Open starts the output device (false: no sound this run).
  virtual bool OpenSound() = 0;
  virtual void CloseSound() = 0;
  // Takes a copy of the samples under the id given by the services.
  virtual bool LoadSound(uint32_t id, const WaveFormat& format, const uint8_t* samples,
                         size_t bytes) = 0;
  virtual void FreeSound(uint32_t id) = 0;
  // Starts the sound from its beginning, once or looping, at `rate` frames per second.
  virtual bool PlaySound(uint32_t id, bool loop, uint32_t rate) = 0;
  virtual void StopSound(uint32_t id) = 0;
  virtual bool IsSoundPlaying(uint32_t id) = 0;

  // Music: one standard MIDI file at a time.
  virtual bool CanPlayMidi() = 0;
  // `duration_ms` is the file's own length, read by the services.
  virtual bool LoadMusic(const std::string& path, uint64_t duration_ms) = 0;
  virtual bool PlayMusicFromStart() = 0;
  virtual void PauseMusic() = 0;
  virtual void FreeMusic() = 0;
  // True until the track has played to its end (a paused track counts as playing).
  virtual bool IsMusicPlaying() = 0;
  // How long until the end may come, for the services' end check (a hint; 0 = check soon).
  virtual uint64_t MusicCheckDelayMs() = 0;
};

// Replaces the backend (the services close what the old one held first). Null puts back the
// headless one.
void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
AudioBackend& CurrentAudioBackend();

// The headless backend: silent, playing for the sound's duration on the program clock.
std::unique_ptr<AudioBackend> MakeHeadlessAudioBackend();
// Headless only: how many MIDI output devices the fake reports (1 by default).
void SetHeadlessMidiDeviceCount(int count);

}  // namespace av
