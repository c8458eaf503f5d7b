// The numbered sound effects, the voices and the player's front end.
#include <cstdio>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/options.h"
#include "core/state_resets.h"
#include "media/sound_effects.h"
#include "media/sound_reports.h"
#include "media/wave_player.h"
#include "model/data_file.h"
#include "platform/av/sound.h"

namespace {

// The order is the effect numbering: effect n is entry n - 1, so 1 is AIM01.WAV and 69 is
// U_LVUP03.WAV. Moving a name changes what callers hear for its number.
const char* const kEffects[SOUND_EFFECT_COUNT] = {
    "AIM01.WAV",    "APPLAUS1.WAV", "BOTTON01.WAV", "BOTTON02.WAV", "BOTTON03.WAV", "CANCEL01.WAV",
    "CANCEL02.WAV", "CANCEL03.WAV", "CANCEL04.WAV", "CANCEL05.WAV", "CAR_L.WAV",    "CLEAR.WAV",
    "CLICK01.WAV",  "DETECT01.WAV", "E_LVUP.WAV",   "E_OCCU01.WAV", "E_OCCU02.WAV", "FADEOUT1.WAV",
    "FADEOUT2.WAV", "FADEIN01.WAV", "FADEIN02.WAV", "FADEIN03.WAV", "FUNE.WAV",     "HAIKI01.WAV",
    "HAIKI02.WAV",  "HAIKI03.WAV",  "HELI.WAV",     "JET.WAV",      "KETTEI01.WAV", "KETTEI02.WAV",
    "KETTEI03.WAV", "KETTEI04.WAV", "KETTEI05.WAV", "KETTEI06.WAV", "KETTEI07.WAV", "KETTEI08.WAV",
    "KETTEI09.WAV", "KETTEI10.WAV", "LIGHT01.WAV",  "LIGHT02.WAV",  "LIGHT03.WAV",  "LIGHT04.WAV",
    "LOSE.WAV",     "LV_UP01.WAV",  "LV_UP02.WAV",  "MAPEXP1.WAV",  "MAPEXP2.WAV",  "MENU.WAV",
    "MENU01.WAV",   "MENU02.WAV",   "MENU03.WAV",   "MOVIE.WAV",    "NEWTECH.WAV",  "NOISEL.WAV",
    "NOISES.WAV",   "OCCU01.WAV",   "OCCU02.WAV",   "SCROOL01.WAV", "SCROOL02.WAV", "SEISAN.WAV",
    "SUBMARIN.WAV", "TRAFFIC.WAV",  "TRAFIC02.WAV", "U_CHOI02.WAV", "U_CHOI03.WAV", "U_CHOICE.WAV",
    "U_EFF01.WAV",  "U_LVUP02.WAV", "U_LVUP03.WAV"};

// Chooses the route: true sends effects and voices through the wave player's slots, false through
// SndPlaySound. Battle and viewer sounds have no fallback and stay silent while it is false.
bool g_direct_sound = false;
int g_battle_sounds = 1;
int g_viewer_sound = 0;

// Steps 3 to 5 of an effect or voice: the file from the Wave folder (or its other extension),
// into slot 28 and played, or through the fallback player. True when it started.
bool PlayWaveFile(const char* name) {
  char path[kPathBytes];
  MakeWavePath(name, path);
  if (path[0] == 0) return false;
  if (!FileExists(path)) {
    // The swap changes `path` itself, so the code below plays whichever of the two files was
    // found.
    if (SwapMediaExtension(1, path) == nullptr || !FileExists(path)) return false;
  }
  if (g_direct_sound) {
    // Effects and voices share this one slot.
    if (!LoadEffectSlot(path)) return false;
    PlayEffectSlot();
    // PlayEffectSlot answers 1 without looking at the buffer, so whether the sound really started
    // is read from the slot's status.
    return !IsEffectSlotIdle();
  }
  // With SND_NOSTOP a sound already playing is not cut off; the call fails instead and the new
  // sound is dropped.
  return av::SndPlaySound(path, av::SND_ASYNC | av::SND_NOSTOP);
}

}  // namespace

const char* GetSoundEffectName(int n) {
  return n >= 1 && n <= SOUND_EFFECT_COUNT ? kEffects[n - 1] : nullptr;
}

int PlaySoundEffect(int n) {
  if (n == 0) {
    if (Options().GetSw()) {
      if (g_direct_sound) {
        StopEffectSlot();
      } else {
        // A null name makes SndPlaySound stop the current sound.
        av::SndPlaySound(nullptr, av::SND_ASYNC);
      }
    }
    return 0;
  }
  if (n < 1 || n > SOUND_EFFECT_COUNT || !Options().GetSw()) return 0;
  return PlayWaveFile(kEffects[n - 1]) ? 1 : 0;
}

int PlayEffect(int n) {
  PlaySoundEffect(n);
  return 0;
}

int PlayVoice(int n) {
  if (n == 0 || !Options().GetVoice()) return 0;
  char name[16];
  // Pads to three digits: 7 gives "007.wav" and 1234 gives "1234.wav". The longest int,
  // -2147483648, makes 15 characters, which with the terminator just fills the 16 bytes.
  std::snprintf(name, sizeof name, "%03d.wav", n);
  return PlayWaveFile(name) ? 1 : 0;
}

void InitDirectSound(win::Hwnd window) {
  // A failed start is reported but does not silence effects and voices, which then take the
  // SndPlaySound route.
  g_direct_sound = GetWavePlayer().Init(window) != 0;
  if (!g_direct_sound) GetSoundReports().Report("DirectSoundCreate Error ", nullptr);
}

int ShutdownDirectSound() {
  GetWavePlayer().ReleaseAll();
  // From here on the slot functions refuse to load or play until InitDirectSound succeeds again.
  g_direct_sound = false;
  return 1;
}

int IsDirectSoundActive() { return g_direct_sound ? 1 : 0; }

int LoadSoundSlot(int slot, const char* path) {
  // A slot outside 0..41 is refused: it would overwrite battle slot 0.
  if (!g_direct_sound || slot < 0 || slot >= WAVE_SLOT_COUNT) return 0;
  return GetWavePlayer().LoadWave(slot, path);
}

int PlaySoundSlot(int slot) {
  if (!g_direct_sound || slot < 0 || slot == 0xFFFF || slot >= WAVE_SLOT_COUNT) return 0;
  GetWavePlayer().Play(slot, 1, 0);
  return 1;
}

int LoadEffectSlot(const char* path) { return LoadSoundSlot(EFFECT_SOUND_SLOT, path); }
int PlayEffectSlot() { return PlaySoundSlot(EFFECT_SOUND_SLOT); }

int StopEffectSlot() {
  // Releases the slot rather than only halting it, so the wave must be loaded again before the
  // next play, as PlayWaveFile does.
  GetWavePlayer().ReleaseSlot(EFFECT_SOUND_SLOT);
  return 1;
}

bool IsEffectSlotIdle() {
  return (GetWavePlayer().GetStatus(EFFECT_SOUND_SLOT) & av::DSBSTATUS_PLAYING) == 0;
}

// Returns the old setting so that a caller can switch battle sounds off for a while and then put
// it back.
int EnableBattleSounds(int on) {
  int previous = g_battle_sounds;
  g_battle_sounds = on;
  return previous;
}

void SetViewerSoundActive(int on) { g_viewer_sound = on; }

void ResetSoundEffects() {
  ShutdownDirectSound();
  g_battle_sounds = 1;
  g_viewer_sound = 0;
}

void PlayViewerSound(uint16_t slot) {
  // Needs the viewer switch on top of the conditions PlayBattleSound checks; the range check is
  // left to PlaySoundSlot.
  if (g_viewer_sound && g_direct_sound && g_battle_sounds && Options().GetSw() && slot != 0xFFFF)
    PlaySoundSlot(slot);
}

int PlayBattleSound(int slot) {
  if (!g_direct_sound || !g_battle_sounds || !Options().GetSw()) return 0;
  if (slot < 0 || slot == 0xFFFF || slot >= WAVE_SLOT_COUNT) return 0;
  GetWavePlayer().Play(slot, 1, 0);
  return 1;
}

void ReleaseBattleSoundSlots() {
  // Stops before slot 28, the effect slot, so that an effect or voice still playing is not cut off
  // with the battle sounds.
  for (int slot = 0; slot < 28; ++slot) GetWavePlayer().ReleaseSlot(slot);
}

int PlayMapBattleFireSound(int side, int k) {
  if (k > 4) k = 4;
  // For k from 0 to 4, side 0 or below uses slots 4 to 8 and the other side 18 to 22. On side 1, k
  // = 7 is capped to 4 and plays slot 22. Only the top is capped, so k must not be negative.
  return PlayBattleSound(side <= 0 ? k + 4 : k + 18);
}

int PlayMapBattleExplosionSound(int side, int k) {
  if (k > 4) k = 4;
  // These blocks follow the fire sounds directly: slots 9 to 13 and 23 to 27, the last one just
  // below the effect slot.
  return PlayBattleSound(side <= 0 ? k + 9 : k + 23);
}

void ReleaseMapBattleSounds() { ReleaseBattleSoundSlots(); }

namespace {
const StateReset kMediaSoundEffectsReset(ResetStage::kMedia, ResetSoundEffects);
}  // namespace
