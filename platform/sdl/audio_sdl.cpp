#include "platform/sdl/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/av/audio_backend.h"
#include "platform/av/sound.h"

namespace av {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 44100;

class SdlAudio final : public AudioBackend {
 public:
  ~SdlAudio() override {
    FreeMusic();
    CloseSound();
    CloseDevice();
  }
  const char* Name() const override { return "sdl"; }

  bool OpenSound() override { return OpenDevice(); }
  void CloseSound() override {
    for (auto& [id, s] : sounds_) Release(s);
    sounds_.clear();
  }
  bool LoadSound(uint32_t id, const WaveFormat& format, const uint8_t* samples,
                 size_t bytes) override {
    if (!open_) return false;
    Sound s;
    s.format = format;
    s.samples.assign(samples, samples + bytes);
    sounds_[id] = std::move(s);
    return true;
  }
  void FreeSound(uint32_t id) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    Release(it->second);
    sounds_.erase(it);
  }
  bool PlaySound(uint32_t id, bool loop, uint32_t rate) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !open_) return false;
    Sound& s = it->second;
    if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk) Mix_HaltChannel(s.channel);
    s.channel = -1;
    if (s.chunk == nullptr || s.chunk_rate != rate) {
      if (!Convert(s, rate)) return false;
    }
    s.channel = Mix_PlayChannel(-1, s.chunk, loop ? -1 : 0);
    return s.channel >= 0;
  }
  void StopSound(uint32_t id) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    Sound& s = it->second;
    if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk) Mix_HaltChannel(s.channel);
    s.channel = -1;
  }
  bool IsSoundPlaying(uint32_t id) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return false;
    Sound& s = it->second;
    return s.channel >= 0 && Mix_Playing(s.channel) && Mix_GetChunk(s.channel) == s.chunk;
  }

  bool CanPlayMidi() override {
    if (!OpenDevice()) return false;
    if (midi_checked_) return midi_ok_;
    midi_checked_ = true;
    SDL_RWops* probe = SDL_RWFromFile(kSoundFont, "rb");
    if (probe == nullptr) {
      std::fprintf(stderr, "tz2: no MIDI soundfont at %s (package timgm6mb-soundfont)\n", kSoundFont);
      return midi_ok_ = false;
    }
    SDL_RWclose(probe);
    Mix_SetSoundFonts(kSoundFont);
    midi_ok_ = (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
    if (!midi_ok_) std::fprintf(stderr, "tz2: no MIDI synthesiser: %s\n", Mix_GetError());
    return midi_ok_;
  }
  // A track is read when it is first played, by a thread of its own: FluidSynth makes a
  // synthesiser for it and loads the whole soundfont again each time, which takes a fifth of a
  // second or more. On the game's thread that stopped the window for as long at every change of
  // track, and it delayed the first picture: the frame's start opens the first track only to see
  // that music can play. The track starts as soon as it is ready (the services' end check asks
  // again soon meanwhile); until then it counts as playing.
  bool LoadMusic(const std::string& path, uint64_t) override {
    FreeMusic();
    if (!CanPlayMidi()) return false;
    music_path_ = path;
    return true;
  }
  bool PlayMusicFromStart() override {
    if (music_path_.empty()) return false;
    paused_ = false;
    if (music_ != nullptr) return Mix_PlayMusic(music_, 0) == 0;
    if (load_failed_) return false;
    want_play_ = true;
    if (!loading_.valid()) {
      const std::string path = music_path_;
      loading_ = std::async(std::launch::async, [path] {
        return Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MID, 1);
      });
    }
    return true;
  }
  void PauseMusic() override {
    if (music_ != nullptr && Mix_PlayingMusic()) {
      Mix_PauseMusic();
      paused_ = true;
    } else if (loading_.valid()) {
      want_play_ = false;
      paused_ = true;
    }
  }
  void FreeMusic() override {
    if (loading_.valid()) {
      // A track changed before its own was ready: the load ends before it is freed.
      if (Mix_Music* loaded = loading_.get()) Mix_FreeMusic(loaded);
    }
    if (music_ != nullptr) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    music_path_.clear();
    paused_ = want_play_ = load_failed_ = false;
  }
  bool IsMusicPlaying() override {
    if (loading_.valid()) {
      if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
      music_ = loading_.get();
      if (music_ == nullptr) {
        load_failed_ = true;
        std::fprintf(stderr, "tz2: cannot play %s: %s\n", music_path_.c_str(), Mix_GetError());
        return false;
      }
      if (want_play_ && Mix_PlayMusic(music_, 0) != 0) return false;
      want_play_ = false;
    }
    return music_ != nullptr && (paused_ || Mix_PlayingMusic());
  }
  uint64_t MusicCheckDelayMs() override { return loading_.valid() ? 10 : 100; }

 private:
  struct Sound {
    WaveFormat format;
    std::vector<uint8_t> samples;
    std::vector<uint8_t> converted;
    Mix_Chunk* chunk = nullptr;
    uint32_t chunk_rate = 0;
    int channel = -1;
  };

  bool OpenDevice() {
    if (open_) return true;
    if (tried_) return false;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "tz2: no audio: %s\n", SDL_GetError());
      return false;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
      std::fprintf(stderr, "tz2: no audio device: %s\n", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kMixerVoiceCount);
    int freq = 0, channels = 0;
    Mix_QuerySpec(&freq, &device_format_, &channels);
    device_rate_ = freq;
    device_channels_ = channels;
    open_ = true;
    return true;
  }
  void CloseDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    if (midi_ok_) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }
  void Release(Sound& s) {
    if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk) Mix_HaltChannel(s.channel);
    if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
    s.channel = -1;
  }
  // Converts the samples to the device's format, reading them at `rate` frames per second.
  bool Convert(Sound& s, uint32_t rate) {
    Release(s);
    SDL_AudioFormat from = s.format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(s.format.channels), static_cast<int>(rate),
                          device_format_, static_cast<Uint8>(device_channels_), device_rate_) < 0)
      return false;
    size_t frames = s.samples.size() / s.format.block_align;
    cvt.len = static_cast<int>(frames * s.format.block_align);
    s.converted.assign(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult), 0);
    std::copy(s.samples.begin(), s.samples.begin() + cvt.len, s.converted.begin());
    cvt.buf = s.converted.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    s.converted.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    s.chunk = Mix_QuickLoad_RAW(s.converted.data(), static_cast<Uint32>(s.converted.size()));
    s.chunk_rate = rate;
    return s.chunk != nullptr;
  }

  bool open_ = false, tried_ = false;
  bool midi_checked_ = false, midi_ok_ = false;
  Uint16 device_format_ = AUDIO_S16SYS;
  int device_rate_ = kRate, device_channels_ = 2;
  std::map<uint32_t, Sound> sounds_;
  Mix_Music* music_ = nullptr;
  std::string music_path_;
  std::future<Mix_Music*> loading_;
  bool want_play_ = false, load_failed_ = false;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace av
