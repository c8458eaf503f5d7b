// The sound-effect player: 42 sound slots on the mixer. Slots 0 to 13 and 14 to 27 hold the
// battle sounds of the two sides, slot 28 the effect or voice being played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/sound_effects.h"
#include "platform/av/host_file.h"
#include "platform/av/sound.h"
#include "platform/win/win_types.h"

constexpr int WAVE_SLOT_COUNT = 42;
constexpr int EFFECT_SOUND_SLOT = 28;

class WavePlayer {
 public:
  int Init(win::Hwnd window);
  void ReleaseAll();
  // Loads a WAV file into a slot (0 to 41): 1, or 0 with the slot as it was. A file that cannot
  // be read, is no WAV or holds samples the mixer does not play (av::IsPlayableSound) shows the
  // format-error box.
  // The slot keeps the samples of the file it last loaded: the same file, unchanged on disk, is
  // not read again (the effect slot takes the same sound on every paint of some windows).
  int LoadWave(int slot, const char* path);
  // Mode 0 stops, 1 plays once from the start, 2 loops; frequency 0 is the sound's own.
  void Play(int slot, int mode, uint32_t frequency);
  // Stops and frees the slot's sound; the samples it was made from stay for the next load.
  void ReleaseSlot(int slot);
  uint32_t GetStatus(int slot);
  // How many times a slot read its file from disk (tests and benchmarks).
  int CountFileReads() const { return file_reads_; }

 private:
  // The file a slot's sound came from as it stood on disk, with its samples.
  struct LoadedWave {
    std::string path;
    av::HostFileStamp stamp;
    av::WaveFormat format;
    std::vector<uint8_t> samples;
  };
  bool started_ = false;
  av::Hsound slots_[WAVE_SLOT_COUNT] = {};
  LoadedWave loaded_[WAVE_SLOT_COUNT];
  int file_reads_ = 0;
};

WavePlayer& GetWavePlayer();

// A WAV file as the player reads it: the format where "fmt " is, the samples behind "data"
// (cut to the bytes present). False when either tag is missing.
struct WaveData {
  av::WaveFormat format;
  const uint8_t* samples = nullptr;
  uint32_t bytes = 0;
};
bool FindWaveData(const uint8_t* file, size_t size, WaveData* out);

void InitDirectSound(win::Hwnd window);
int ShutdownDirectSound();
int IsDirectSoundActive();
// 1 when the slot (0 to 41) was loaded; a slot outside that range is refused.
int LoadSoundSlot(int slot, const char* path);
int PlaySoundSlot(int slot);
int LoadEffectSlot(const char* path);
int PlayEffectSlot();
int StopEffectSlot();
bool IsEffectSlotIdle();
int EnableBattleSounds(int on);
void SetViewerSoundActive(int on);
// Plays the viewer's frame sound from the slot (none for 0xFFFF) while the viewer's sound, the
// battle sounds and the Sw option are on; realfight/battle_sounds.h has the battle's sets.
void PlayViewerSound(uint16_t slot);
int PlayBattleSound(int slot);
void ReleaseBattleSoundSlots();
int PlayMapBattleFireSound(int side, int k);
int PlayMapBattleExplosionSound(int side, int k);
void ReleaseMapBattleSounds();
