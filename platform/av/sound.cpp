/*
 * Keeps a table of sound buffers by id, while the samples and the playing itself belong to a
 * replaceable audio backend. All functions share one SoundState. The output must be started before
 * a buffer can be created; playing, stopping and status calls then look the id up here before
 * asking the backend. SndPlaySound sits on top of these calls: it starts the output itself and
 * keeps one buffer, which it reuses while the file stays the same. Stopping the output empties the
 * table, but ids go on counting and the play log stays.
 */
#include "platform/av/sound.h"

#include <map>
#include <vector>

#include "platform/av/audio_backend.h"
#include "platform/av/host_file.h"
#include "platform/av/wave_file.h"
#include "platform/os/clock.h"

namespace av {
namespace {

constexpr size_t kSoundLogLimit = 8192;

// What is remembered about a sound once its samples have gone to the backend: enough to choose a
// rate and compute a duration for the log.
struct Buffer {
  WaveFormat format;
  size_t bytes = 0;
  std::string label;
  uint32_t rate = 0;  // 0 = own
  // Set by the last play that succeeded and not reset when the sound ends, so it means something
  // only while the backend reports the sound as playing.
  bool looping = false;
};

struct SoundState {
  std::unique_ptr<AudioBackend> backend;
  bool started = false;
  // Not reset when the output stops, so a handle from before a restart finds no buffer instead of
  // someone else's.
  uint32_t next_id = 1;
  std::map<Hsound, Buffer> buffers;
  std::vector<SoundPlayRecord> log;
  Hsound snd_sound = 0;  // the sndPlaySound voice
  // The file the voice's sound was read from, as it stood: played again unchanged, it is not
  // read again.
  std::string snd_path;
  HostFileStamp snd_stamp;
};

SoundState& State() {
  static SoundState state;
  return state;
}

// Asks the backend about each buffer rather than keeping a counter, so a sound that ran to its end
// gives its voice back without any call here.
int VoicesInUse(SoundState& s) {
  int n = 0;
  for (auto& [id, b] : s.buffers)
    if (s.backend->IsSoundPlaying(id)) ++n;
  return n;
}

}  // namespace

AudioBackend& CurrentAudioBackend() {
  SoundState& s = State();
  if (!s.backend) s.backend = MakeHeadlessAudioBackend();
  return *s.backend;
}

// Music and sounds are released on the old backend while it still exists. The output is left
// stopped, so buffers must be created again after StartSoundOutput opens the new backend. Null
// selects the headless one.
void SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  SoundState& s = State();
  if (s.backend) {
    s.backend->FreeMusic();
    StopSoundOutput();
  }
  s.backend = backend ? std::move(backend) : MakeHeadlessAudioBackend();
}

// A failed open leaves `started` false, so the next call tries the device again.
bool StartSoundOutput() {
  SoundState& s = State();
  if (s.started) return true;
  s.started = CurrentAudioBackend().OpenSound();
  return s.started;
}

void StopSoundOutput() {
  SoundState& s = State();
  if (!s.started) return;
  for (auto& [id, b] : s.buffers) {
    s.backend->StopSound(id);
    s.backend->FreeSound(id);
  }
  s.buffers.clear();
  // The buffer behind this id is gone; with 0, SndPlaySound loads its file again even when path
  // and stamp still match.
  s.snd_sound = 0;
  s.backend->CloseSound();
  s.started = false;
}

Hsound CreateSoundBuffer(const WaveFormat& format, const void* samples, size_t bytes,
                         std::string_view label) {
  SoundState& s = State();
  if (!s.started || samples == nullptr || !IsPlayableSound(format, bytes)) return 0;
  // The id is used up even when the load below fails. The buffer enters the table only after the
  // backend took the samples, so every id in the table is one the backend loaded.
  Hsound id = s.next_id++;
  if (!s.backend->LoadSound(id, format, static_cast<const uint8_t*>(samples), bytes)) return 0;
  s.buffers[id] = Buffer{format, bytes, std::string(label), 0, false};
  return id;
}

void ReleaseSoundBuffer(Hsound sound) {
  SoundState& s = State();
  auto it = s.buffers.find(sound);
  if (it == s.buffers.end()) return;
  s.backend->StopSound(sound);
  s.backend->FreeSound(sound);
  s.buffers.erase(it);
  if (s.snd_sound == sound) s.snd_sound = 0;
}

bool PlaySoundBuffer(Hsound sound, uint32_t flags) {
  SoundState& s = State();
  auto it = s.buffers.find(sound);
  if (it == s.buffers.end()) return false;
  Buffer& b = it->second;
  bool was_playing = s.backend->IsSoundPlaying(sound);
  // A buffer that is already sounding restarts on the voice it holds, so it may play even with all
  // 42 in use; only a silent one needs a free voice.
  if (!was_playing && VoicesInUse(s) >= kMixerVoiceCount) return false;
  bool loop = (flags & DSBPLAY_LOOPING) != 0;
  uint32_t rate = b.rate != 0 ? b.rate : b.format.samples_per_sec;
  if (!s.backend->PlaySound(sound, loop, rate)) return false;
  b.looping = loop;
  // The log keeps the recent plays only: over a long game it would grow with every sound.
  if (s.log.size() >= kSoundLogLimit)
    s.log.erase(s.log.begin(), s.log.begin() + kSoundLogLimit / 2);
  // Reached only after the backend accepted the play. At 8192 records the oldest 4096 go at once,
  // leaving 4097 after this push, so the shift is paid once in 4096 plays rather than on each.
  s.log.push_back(SoundPlayRecord{sound, b.label, loop, rate, os::NowMilliseconds(),
                                  SoundDurationMs(b.format, b.bytes, rate)});
  return true;
}

void StopSoundBuffer(Hsound sound) {
  SoundState& s = State();
  if (s.buffers.count(sound)) s.backend->StopSound(sound);
}

bool SetSoundFrequency(Hsound sound, uint32_t rate) {
  SoundState& s = State();
  auto it = s.buffers.find(sound);
  if (it == s.buffers.end()) return false;
  if (rate != 0 && (rate < 100 || rate > 200000)) return false;
  // Only stored: PlaySoundBuffer reads it at the next play, and a sound already playing is not
  // touched.
  it->second.rate = rate;
  return true;
}

uint32_t GetSoundStatus(Hsound sound) {
  SoundState& s = State();
  auto it = s.buffers.find(sound);
  if (it == s.buffers.end() || !s.backend->IsSoundPlaying(sound)) return 0;
  return DSBSTATUS_PLAYING | (it->second.looping ? DSBSTATUS_LOOPING : 0);
}

bool SndPlaySound(const char* path, uint32_t flags) {
  SoundState& s = State();
  if (path == nullptr) {
    if (s.snd_sound != 0) StopSoundBuffer(s.snd_sound);
    return true;
  }
  if (!StartSoundOutput()) return false;
  // Checked before the file is looked at, so a refused call leaves the current sound and the
  // remembered path as they were.
  if ((flags & SND_NOSTOP) && s.snd_sound != 0 && GetSoundStatus(s.snd_sound) != 0) return false;
  HostFileStamp stamp;
  const bool stamped = StampHostFile(path, &stamp);
  if (stamped && s.snd_sound != 0 && s.snd_path == path && s.snd_stamp == stamp)
    return PlaySoundBuffer(s.snd_sound, 0);
  std::vector<uint8_t> file;
  if (!ReadHostFile(path, &file, 64u << 20)) return false;
  WaveView view;
  if (!ParseWaveFile(file.data(), file.size(), &view)) return false;
  // The old sound is given up only now that the new file has been read and parsed; a missing or
  // damaged file leaves it playing.
  if (s.snd_sound != 0) ReleaseSoundBuffer(s.snd_sound);
  // The view points into `file`, which is freed on return, so the buffer has to hold its own copy
  // of the samples.
  s.snd_sound = CreateSoundBuffer(view.format, view.samples, view.sample_bytes, path);
  // Remembered only with a stamp taken before the read, so a file changed meanwhile is read again.
  s.snd_path = stamped && s.snd_sound != 0 ? path : "";
  s.snd_stamp = stamp;
  return s.snd_sound != 0 && PlaySoundBuffer(s.snd_sound, 0);
}

const std::vector<SoundPlayRecord>& SoundPlayLog() { return State().log; }
void ClearSoundPlayLog() { State().log.clear(); }

}  // namespace av
