#include "tools/sampledata/data_massed_map.h"

#include <cstdio>
#include <iterator>

#include "core/game_blocks.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/capture.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/map_sheets.h"

namespace {

using namespace massed_map;

// The mixes of the two armies, repeated down the ranks: mostly ground troops, with guns, anti-air,
// scouts and supply among them and a few aircraft.
constexpr int kArmyMix[] = {W_TANK,     W_INFANTRY,    W_HEAVY_TANK, W_SP_GUN,      W_INFANTRY,
                            W_ANTI_AIR, W_TANK,        W_RECON,      W_MEDIUM_TANK, W_INFANTRY,
                            W_SUPPLY,   W_FIGHTER,     W_LIGHT_TANK, W_INFANTRY,    W_TANK,
                            W_SP_GUN,   W_ATTACK_HELI, W_INFANTRY};
constexpr int kEnemyMix[] = {W_ENEMY_TANK,     W_ENEMY_INFANTRY, W_ENEMY_TANK, W_ENEMY_GUN,
                             W_ENEMY_INFANTRY, W_ENEMY_ANTI_AIR, W_ENEMY_TANK, W_ENEMY_INFANTRY,
                             W_ENEMY_GUN,      W_ENEMY_TANK,     W_ENEMY_HELI, W_ENEMY_FIGHTER};

// Troops of one side in ranks across the land between the west edge and the coast, from row
// `first_row` on, `step` rows apart (a troop whose hex is taken or impassable stands on the
// nearest free one). Every troop keeps to one of the side's corps in turn.
void AddRanks(int country, const int* mix, int mix_size, const int* corps, int corps_count,
              int first_row, int step, int level) {
  int placed = 0;
  for (int rank = 0; placed < kTroopsASide; ++rank) {
    const int y = first_row + step * (rank % 8);
    const int shift = rank / 8;  // a second pass fills between the first pass's troops
    for (int x = shift; x < 26 && placed < kTroopsASide; x += 2, ++placed) {
      AddMapTroop(country, corps[placed % corps_count], mix[placed % mix_size], x, y, level, false);
    }
  }
}

}  // namespace

bool WriteMassedMap(const std::string& program_folder) {
  BuildMap(kStageIndex);
  // The stage's own troops leave; the two armies take their place.
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    RemoveTroopFromMap(static_cast<uint16_t>(i));
    t.Clear(i);
  }
  Country player;
  player.Attach(1);
  for (int slot = 0; slot < kStartingArmyCorps; ++slot) player.SetCorpsSlot(slot, slot);
  const int army_corps[kStartingArmyCorps] = {0, 1, 2};
  Country red;
  red.Attach(2);
  const int enemy_corps[2] = {red.GetCorpsSlot(0), red.GetCorpsSlot(1)};
  const int enemy_corps_count = enemy_corps[1] == 255 ? 1 : 2;
  // The army in the south round its three HQs, the enemy in the north round its own.
  AddRanks(1, kArmyMix, static_cast<int>(std::size(kArmyMix)), army_corps, kStartingArmyCorps, 39,
           -2, 2);
  AddRanks(2, kEnemyMix, static_cast<int>(std::size(kEnemyMix)), enemy_corps, enemy_corps_count, 0,
           2, 4);
  GetScenarioBlock()[ScenarioHeader::kTurnLimit] = kTurnLimit;
  char base[16];
  std::snprintf(base, sizeof(base), "map%03d", kCode);
  Scenario().SetText(base);
  FitFuelToTanks();
  if (WriteDataFile(DATA_KIND_MAP, (program_folder + kFileName).c_str()) != 1) {
    std::fprintf(stderr, "sampledata: cannot write %s\n", kFileName);
    return false;
  }
  return GenerateMapPictures(program_folder, kCode);
}
