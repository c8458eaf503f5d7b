/*
 * Fills the wave player's battle slots from the viewer's tables and plays the slot the viewer's
 * frame asks for. PrepareMapBattleSounds looks up three sound numbers for each side, and
 * LoadBattleSoundSet turns them into file paths and loads them, so the sets must be loaded before
 * a frame sound can be heard.
 */
#include "realfight/battle_sounds.h"

#include "core/data_paths.h"
#include "media/wave_player.h"
#include "realfight/battle_side.h"
#include "realfight/battle_tables.h"
#include "realfight/realfight_report.h"

void PlayViewerFrameSound() { PlayViewerSound(ViewerFrameSoundSlot()); }

int LoadBattleSoundSet(int first, int model_sound, int firing_sound, int explosion_sound) {
  for (int slot = first; slot < first + 14 && IsDirectSoundActive(); ++slot) {
    int k = slot - first;
    // With first 14, slot 20 has k = 6 and gets the firing sound; k from 9 to 13 gets the
    // explosion.
    int number = k < 4 ? model_sound : (k < 9 ? firing_sound : explosion_sound);
    if (number < 0 || number == 0xFFFF) number = 0;
    char path[kPathBytes];
    if (!GetSoundFName(number, path)) {
      ReportRealFightError("GetSoundFName Error", path);
      continue;
    }
    if (slot >= 0 && slot < WAVE_SLOT_COUNT) GetWavePlayer().LoadWave(slot, path);
  }
  return 1;
}

int PrepareMapBattleSounds(int, const BattleSide* a, const BattleSide* b) {
  const BattleSide* sides[2] = {a, b};
  char index_path[kPathBytes];
  BuildReakBackPath("index.xxt", index_path);
  for (int i = 0; i < 2; ++i) {
    if (sides[i] == nullptr) continue;
    const BattleSide& side = *sides[i];
    ModelIndexRecord model;
    // The result can be ignored: a record not found is left cleared, so its sound number is 0.
    ReadIndexRecord(side.model_number, index_path, &model);
    int type =
        side.projectile_type < 0 || side.projectile_type == 0xFFFF ? 0 : side.projectile_type;
    int altitude = side.altitude_class < 0 ? 0 : side.altitude_class;
    AnimeRecord fire, explosion;
    ClearAnimeRecord(&fire);
    ClearAnimeRecord(&explosion);
    ReadAnimeRecord(type, &fire, "anime.xxt");
    ReadAnimeRecord(altitude, &explosion, "explo.xxt");
    LoadBattleSoundSet(i == 0 ? 0 : 14, model.sound, fire.sound, explosion.sound);
  }
  return 1;
}
