// The sound mixer: a small DirectSound-like set of static sound buffers, up to 42 sounding at
// once, each played once or looping at its own or a given frequency, with a status query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/av/wave_format.h"

namespace av {

constexpr int kMixerVoiceCount = 42;

// A sound buffer; 0 is none. Ids are never handed out twice.
using Hsound = uint32_t;

// Status bits of GetSoundStatus.
constexpr uint32_t DSBSTATUS_PLAYING = 0x1;
constexpr uint32_t DSBSTATUS_LOOPING = 0x4;
// Flag of PlaySound.
constexpr uint32_t DSBPLAY_LOOPING = 0x1;

// Starts the output device (DirectSoundCreate). False when no device answers; every buffer
// call then fails.
bool StartSoundOutput();
// Stops and releases every buffer and closes the device.
void StopSoundOutput();

// A buffer holding a copy of `bytes` samples of `format`; 0 when the output is not started or
// the samples are no sound the mixer plays (IsPlayableSound: a format it does not play, no
// whole frame, or longer than it takes). `label` names the sound in the log (the file it came
// from).
Hsound CreateSoundBuffer(const WaveFormat& format, const void* samples, size_t bytes,
                         std::string_view label = {});
// Stops the buffer and forgets it.
void ReleaseSoundBuffer(Hsound sound);
// Plays from the beginning (a playing buffer restarts); DSBPLAY_LOOPING loops until stopped.
// False for an unknown buffer or when all 42 voices are taken.
bool PlaySoundBuffer(Hsound sound, uint32_t flags);
void StopSoundBuffer(Hsound sound);
// Playback rate in frames per second for the next play; 0 = the sound's own. False for an
// unknown buffer or a rate outside 100 to 200000.
bool SetSoundFrequency(Hsound sound, uint32_t rate);
// DSBSTATUS_PLAYING (with DSBSTATUS_LOOPING) while the buffer sounds; 0 otherwise.
uint32_t GetSoundStatus(Hsound sound);

// The sndPlaySound stand-in: plays a WAV file on a voice of its own.
constexpr uint32_t SND_ASYNC = 0x0001;
constexpr uint32_t SND_NOSTOP = 0x0010;
// A null path stops the sound it plays. With SND_NOSTOP a sound still playing is not
// interrupted and the call fails. Every sound plays asynchronously, SND_ASYNC given or not.
bool SndPlaySound(const char* path, uint32_t flags);

// Every play request that reached a voice, in order (kept for tests; any backend).
struct SoundPlayRecord {
  Hsound sound = 0;
  std::string label;
  bool looping = false;
  uint32_t rate = 0;  // the rate it played at
  uint64_t at_ms = 0;
  uint64_t duration_ms = 0;  // one pass
};
// The plays since the log was cleared, the most recent 4,096 to 8,192 of them.
const std::vector<SoundPlayRecord>& SoundPlayLog();
void ClearSoundPlayLog();

}  // namespace av
