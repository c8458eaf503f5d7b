#include "platform/sdl/audio_sdl.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/av/audio_backend.h"
#include "platform/av/midi_synth.h"
#include "platform/av/soundfont.h"
#include "platform/av/sound.h"
#include "platform/av/voice_mixer.h"
#include "platform/sdl/sound_conversion.h"

namespace av {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// A music file past this is refused unread: the game's tracks take some tens of kilobytes.
constexpr long kMaxMidiBytes = 16L << 20;

// The whole of a track's file; empty when it cannot be read or is larger than any track.
std::vector<uint8_t> ReadTrack(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size > 0 && size <= kMaxMidiBytes && std::fseek(f, 0, SEEK_SET) == 0) {
      bytes.resize(static_cast<size_t>(size));
      if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
    }
  }
  std::fclose(f);
  return bytes;
}

class SdlAudio final : public AudioBackend {
 public:
  ~SdlAudio() override {
    FreeMusic();
    CloseDevice();
  }
  const char* Name() const override { return "sdl"; }

  bool OpenSound() override { return OpenDevice(); }
  void CloseSound() override {
    Locked([&] { mixer_.StopAll(); });
    sounds_.clear();
  }
  bool LoadSound(uint32_t id, const WaveFormat& format, const uint8_t* samples,
                 size_t bytes) override {
    if (!open_) return false;
    FreeSound(id);
    Sound s;
    s.format = format;
    s.samples.assign(samples, samples + bytes);
    sounds_[id] = std::move(s);
    return true;
  }
  void FreeSound(uint32_t id) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    Locked([&] { mixer_.Stop(id); });
    sounds_.erase(it);
  }
  bool PlaySound(uint32_t id, bool loop, uint32_t rate) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !open_) return false;
    Sound& s = it->second;
    if (s.converted == nullptr || s.converted_rate != rate) {
      if (!Convert(s, rate)) return false;
    }
    bool started = false;
    Locked([&] {
      // Nothing came of the conversion: the sound has played in no time, as a buffer too short
      // for the output does (a playing one is stopped, as any play starts it over).
      if (s.converted->empty()) {
        mixer_.Stop(id);
        started = true;
      } else {
        started = mixer_.Start(id, s.converted, loop);
      }
    });
    return started;
  }
  void StopSound(uint32_t id) override {
    Locked([&] { mixer_.Stop(id); });
  }
  bool IsSoundPlaying(uint32_t id) override {
    bool playing = false;
    Locked([&] { playing = mixer_.IsPlaying(id); });
    return playing;
  }

  // MIDI plays when the device opens and the soundfont is there.
  bool CanPlayMidi() override {
    if (!OpenDevice()) return false;
    if (midi_checked_) return midi_ok_;
    midi_checked_ = true;
    soundfont_ = FindSoundFont();
    if (!soundfont_.empty()) return midi_ok_ = true;
    std::fprintf(stderr, "%s\n", MissingSoundFontMessage().c_str());
    return midi_ok_ = false;
  }
  // A track is read when it is first played, by a thread of its own, which also makes its
  // synthesiser (the library on the first track of the run, and the soundfont: a fifth of a second
  // and more). On the game's thread that stopped the window for as long at every change of track,
  // and it delayed the first picture: the frame's start opens the first track only to see that
  // music can play. The track starts as soon as it is ready (the services' end check asks again
  // soon meanwhile); until then it counts as playing. The synthesiser lives while its track is
  // open, so no soundfont is held while no music is.
  bool LoadMusic(const std::string& path, uint64_t) override {
    FreeMusic();
    if (!CanPlayMidi()) return false;
    music_path_ = path;
    return true;
  }
  bool PlayMusicFromStart() override {
    if (music_path_.empty() || load_failed_) return false;
    paused_ = false;
    if (synth_ != nullptr) return StartTrack();
    want_play_ = true;
    if (!loading_.valid()) {
      const std::string path = music_path_;
      const int rate = device_rate_;
      const std::string soundfont = soundfont_;
      loading_ = std::async(std::launch::async, [path, rate, soundfont] {
        Loaded loaded;
        loaded.track = ReadTrack(path);
        if (loaded.track.empty())
          loaded.error = "the file cannot be read";
        else
          loaded.synth = MidiSynth::Create(soundfont, rate, &loaded.error);
        return loaded;
      });
    }
    return true;
  }
  void PauseMusic() override {
    want_play_ = false;
    paused_ = true;
    Locked([&] { music_paused_ = true; });
  }
  void FreeMusic() override {
    // A track changed before its own was ready: the load ends before it is freed.
    if (loading_.valid()) loading_.get();
    std::unique_ptr<MidiSynth> gone;
    Locked([&] {
      gone = std::move(synth_);
      music_paused_ = false;
    });
    gone.reset();  // outside the lock, so that the output does not wait for it
    track_.clear();
    music_path_.clear();
    paused_ = want_play_ = load_failed_ = false;
  }
  bool IsMusicPlaying() override {
    if (music_path_.empty() || load_failed_) return false;
    if (loading_.valid()) {
      if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
      Loaded loaded = loading_.get();
      if (loaded.synth == nullptr) return Failed(loaded.error.c_str());
      track_ = std::move(loaded.track);
      Locked([&] { synth_ = std::move(loaded.synth); });
      if (want_play_ && !StartTrack()) return false;
      want_play_ = false;
    }
    if (synth_ == nullptr) return false;
    if (paused_) return true;
    bool playing = false;
    Locked([&] { playing = synth_->Playing(); });
    return playing;
  }
  uint64_t MusicCheckDelayMs() override { return loading_.valid() ? 10 : 100; }

 private:
  struct Sound {
    WaveFormat format;
    std::vector<uint8_t> samples;
    VoiceMixer::Samples converted;  // in the device's format, at `converted_rate`
    uint32_t converted_rate = 0;
  };
  struct Loaded {
    std::vector<uint8_t> track;
    std::unique_ptr<MidiSynth> synth;
    std::string error;
  };

  // Runs `f` with the audio callback held off, so that the voices and the synthesiser change
  // between two of its buffers.
  template <typename F>
  void Locked(F&& f) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
    f();
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }

  bool StartTrack() {
    bool started = false;
    Locked([&] {
      started = synth_->Start(track_);
      music_paused_ = false;
    });
    return started || Failed("it is not a MIDI file");
  }
  bool Failed(const char* why) {
    load_failed_ = true;
    want_play_ = false;
    std::fprintf(stderr, "tz2: cannot play %s: %s\n", music_path_.c_str(), why);
    return false;
  }

  static void SDLCALL Fill(void* self, Uint8* stream, int len) {
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream),
                                      static_cast<size_t>(len) / sizeof(int16_t));
  }
  // The callback: the music first (it writes the whole buffer), the sounds added over it.
  void Mix(int16_t* out, size_t count) {
    if (synth_ != nullptr && !music_paused_)
      synth_->Render(out, count / kChannels);
    else
      std::memset(out, 0, count * sizeof(int16_t));
    mixer_.MixInto(out, count);
  }

  bool OpenDevice() {
    if (open_) return true;
    if (tried_) return false;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "tz2: no audio: %s\n", SDL_GetError());
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device is asked for in this one format; SDL converts where the hardware differs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      std::fprintf(stderr, "tz2: no audio device: %s\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    device_rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    open_ = true;
    return true;
  }
  void CloseDevice() {
    if (!open_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }
  // Converts the samples to the device's format, reading them at `rate` frames per second. A
  // sound that would last longer than the mixer takes at that rate is refused.
  bool Convert(Sound& s, uint32_t rate) {
    auto converted = std::make_shared<std::vector<int16_t>>();
    if (!ConvertSoundForOutput(s.format, s.samples.data(), s.samples.size(), rate,
                               static_cast<uint32_t>(device_rate_), kChannels, converted.get()))
      return false;
    s.converted = std::move(converted);
    s.converted_rate = rate;
    return true;
  }

  bool open_ = false, tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  int device_rate_ = kRate;
  std::map<uint32_t, Sound> sounds_;
  VoiceMixer mixer_{kMixerVoiceCount};  // the callback's, changed under the device's lock

  bool midi_checked_ = false, midi_ok_ = false;
  std::string soundfont_;  // the soundfont found by the first check
  std::string music_path_;
  std::future<Loaded> loading_;
  std::vector<uint8_t> track_;        // the open track's file, played again from it
  std::unique_ptr<MidiSynth> synth_;  // the open track's, set and played under the device's lock
  bool music_paused_ = false;         // the callback's view of a pause, under the lock
  bool want_play_ = false, load_failed_ = false, paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace av
