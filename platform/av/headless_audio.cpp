// The silent audio output of the test backend: sounds and tracks "play" for their own duration
// on the program clock, which is virtual in headless runs.
#include <map>

#include "platform/av/audio_backend.h"
#include "platform/os/clock.h"

namespace av {
namespace {

// Lives outside the class, so a count set before a backend is made, or while one is in use, holds
// for whichever instance answers next.
int g_midi_devices = 1;

// Nothing runs in the background: starting a sound or track only stores an end time, and the
// queries compare it with the clock when asked. The playing flags therefore stay set after the end
// has passed.
class HeadlessAudio final : public AudioBackend {
 public:
  const char* Name() const override { return "headless"; }

  bool OpenSound() override { return true; }
  void CloseSound() override { sounds_.clear(); }
  bool LoadSound(uint32_t id, const WaveFormat& format, const uint8_t*, size_t bytes) override {
    // Replaces the whole record, so loading over an id that is playing also ends its playback.
    // Only the byte count is kept, which is enough to work out the duration.
    sounds_[id] = Sound{format, bytes, false, 0};
    return true;
  }
  void FreeSound(uint32_t id) override { sounds_.erase(id); }
  bool PlaySound(uint32_t id, bool loop, uint32_t rate) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return false;
    Sound& s = it->second;
    s.looping = loop;
    // The rate asked for here, not the one in the format alone, goes into the duration, so the end
    // is worked out anew at each start.
    s.end_ms = os::NowMilliseconds() + SoundDurationMs(s.format, s.bytes, rate);
    s.playing = true;
    return true;
  }
  void StopSound(uint32_t id) override {
    auto it = sounds_.find(id);
    // The record stays, so the sound can be started again without another load.
    if (it != sounds_.end()) it->second.playing = false;
  }
  bool IsSoundPlaying(uint32_t id) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !it->second.playing) return false;
    // Must come before the clock test, since a looping sound would otherwise end after its first
    // pass.
    if (it->second.looping) return true;
    return os::NowMilliseconds() < it->second.end_ms;
  }

  bool CanPlayMidi() override { return g_midi_devices > 0; }
  bool LoadMusic(const std::string&, uint64_t duration_ms) override {
    duration_ms_ = duration_ms;
    loaded_ = true;
    playing_ = paused_ = false;
    return true;
  }
  bool PlayMusicFromStart() override {
    if (!loaded_) return false;
    playing_ = true;
    paused_ = false;
    end_ms_ = os::NowMilliseconds() + duration_ms_;
    return true;
  }
  void PauseMusic() override {
    if (!playing_ || paused_) return;
    uint64_t now = os::NowMilliseconds();
    left_ms_ = end_ms_ > now ? end_ms_ - now : 0;
    paused_ = true;
  }
  void FreeMusic() override { loaded_ = playing_ = paused_ = false; }
  bool IsMusicPlaying() override {
    if (!playing_) return false;
    if (paused_) return true;
    return os::NowMilliseconds() < end_ms_;
  }
  uint64_t MusicCheckDelayMs() override {
    if (!playing_ || paused_) return 0;
    uint64_t now = os::NowMilliseconds();
    // With a start at 1000 and a duration of 3000 the end is 4000, so a call at 1500 gives 2500.
    // From 4000 on it gives 0, just when IsMusicPlaying turns false.
    return end_ms_ > now ? end_ms_ - now : 0;
  }

 private:
  struct Sound {
    WaveFormat format;
    size_t bytes = 0;
    bool playing = false;
    uint64_t end_ms = 0;
    bool looping = false;
  };
  std::map<uint32_t, Sound> sounds_;
  bool loaded_ = false, playing_ = false, paused_ = false;
  uint64_t duration_ms_ = 0, end_ms_ = 0, left_ms_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeHeadlessAudioBackend() {
  return std::make_unique<HeadlessAudio>();
}
void SetHeadlessMidiDeviceCount(int count) { g_midi_devices = count; }

}  // namespace av
