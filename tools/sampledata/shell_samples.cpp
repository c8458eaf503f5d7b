// The country colour tiles "clr_bt1.bmp" and two saved games: one inside the first operation of
// chapter 1 (map101, turn 3, the player and one computer country), and one at the headquarters
// after the exercise (one map with turns, the three starting corps the player's, their troops the
// stored army, the army named, the money of the won exercise). Both are written through the
// game's own writer under the names the save dialog proposes.
#include "tools/sampledata/shell_samples.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "campaign/system/save_load_dialogs.h"
#include "core/data_file_kind.h"
#include "core/game_blocks.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/message_box.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "rules/hex_info.h"
#include "rules/turn_income.h"
#include "shell/game_flow.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/media_files.h"

namespace {

constexpr int kOperationStage = 1;  // map101
constexpr int kExerciseStage = 0;
constexpr int kOperationTurn = 3;
constexpr int kExerciseTurns = 6;
constexpr int kInsideOperation = 2;
constexpr int kAtHeadquarters = 1;

uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }

// "clr_bt1.bmp", 160 x 40: the 32 x 16 tile of country colour c (0 blue to 4 black) at
// (32c, 24), framed; the rows above are the tiles' shadowed looks, which the preview does not
// read.
IndexedArt ColorTiles() {
  const uint8_t colors[5] = {static_cast<uint8_t>(CubeColor(40, 90, 255)),
                             static_cast<uint8_t>(CubeColor(230, 30, 30)),
                             static_cast<uint8_t>(CubeColor(240, 220, 0)),
                             static_cast<uint8_t>(CubeColor(20, 180, 40)), Grey(6)};
  IndexedArt art(160, 40, kColorBlack);
  for (int c = 0; c < 5; ++c) {
    art.Bevel(32 * c, 4, 32, 16, Grey(10), Grey(20), Grey(2));
    art.Fill(32 * c + 4, 8, 24, 8, colors[c]);
    art.Bevel(32 * c, 24, 32, 16, colors[c], Grey(36), Grey(2));
  }
  return art;
}

bool WriteSave(const std::string& folder, const std::string& name) {
  const std::string path = folder + "GData/" + name;
  SetDataFileKind(DATA_KIND_SAVE);
  FitFuelToTanks();
  if (WriteDataFile(DATA_KIND_SAVE, path.c_str()) == 1) return true;
  std::fprintf(stderr, "sampledata: cannot write %s\n", path.c_str());
  return false;
}

// Map101 at turn 3, inside the operation.
bool WriteOperationSave(const std::string& folder) {
  BuildMap(kOperationStage);
  Scenario scenario;
  scenario.SetTurn(kOperationTurn);
  scenario.SetCurrentCountry(1);
  CampaignProgress progress;
  progress.SetChapter(1);
  progress.SetMode(kInsideOperation);
  return WriteSave(folder, ProposedSaveName());
}

// The exercise as the headquarters save remembers it: won at the start of the player's turn
// kExerciseTurns, the army deployed on its first turn, none of it lost. Each troop of the army,
// in table order, goes to the HQ of its corps (the corps of country 1's slot k at its k-th HQ, as
// the set-up turn places them) or the first free hex next to it, in direction order, that its
// weapon can enter; a troop that finds none stays waiting.
void DeployTheArmy(Country& player) {
  uint16_t hq_of_slot[CountryRecord::kCorpsSlotCount] = {0xFFFF, 0xFFFF, 0xFFFF};
  Building b;
  for (int i = 0, k = 0; i < kBuildingCount && k < CountryRecord::kCorpsSlotCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == 1)
      hq_of_slot[k++] = b.GetPosition();
  }
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1 || !(t.GetStatus() & TROOP_UNDEPLOYED))
      continue;
    uint16_t hq = 0xFFFF;
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      if (player.GetCorpsSlot(s) == t.GetCorps()) hq = hq_of_slot[s];
    }
    if (hq == 0xFFFF) continue;
    HexInfo places[7];
    GetHexInfo(hq & 0xFF, hq >> 8, &places[0]);
    GetHexNeighbours(hq & 0xFF, hq >> 8, places + 1);
    Weapon w;
    w.Attach(t.GetWeaponId());
    for (const HexInfo& h : places) {
      if (h.x == 255 || h.troop != TROOP_NONE || w.GetMoveCost(h.terrain_class) == 0) continue;
      // The price is asked before the troop leaves the reserve, as the deployment does.
      player.SetFunds(player.GetFunds() - t.GetDeployCost());
      t.RemoveStatus(TROOP_UNDEPLOYED);
      t.SetPosition(static_cast<uint16_t>(h.x | h.y << 8));
      MapHex hex;
      hex.AttachPos(t.GetPosition());
      hex.SetTroop(static_cast<uint16_t>(i));
      hex.SetTroopWeapon(t.GetWeaponId());
      hex.SetTroopCountry(1);
      break;
    }
  }
}

// The campaign money after that exercise, by the game's own steps on the exercise map as built:
// a new campaign's money is country 5's funds; the exercise's start makes country 1's funds its
// reward and the money its funds; the army is deployed; every turn after the first brings the
// turn income of the cities held; the map-clear report adds the reward, the funds at most 999999;
// the army's return makes the funds the campaign's money. The map is left as the steps leave it.
int32_t MoneyAfterTheExercise() {
  Country player, reserve;
  player.Attach(1);
  reserve.Attach(5);
  GameImage image;
  image.SetRewardMoney(player.GetFunds());
  player.SetFunds(reserve.GetFunds());
  NormalizeMapAfterLoad();
  DeployTheArmy(player);
  for (int turn = 2; turn <= kExerciseTurns; ++turn) {
    const int64_t with_income = int64_t{player.GetFunds()} + ComputeTurnIncome(1);
    player.SetFunds(static_cast<int32_t>(std::min<int64_t>(kMaxFunds, with_income)));
  }
  const int64_t funds = player.GetFunds();
  return static_cast<int32_t>(funds + std::min<int64_t>(image.GetRewardMoney(), kMaxFunds - funds));
}

// The headquarters after the exercise: its entry played and won, corps 0 to 2 the player's, the
// campaign money with the exercise's reward.
bool WriteHeadquartersSave(const std::string& folder) {
  BuildMap(kExerciseStage);
  const int32_t money = MoneyAfterTheExercise();
  BuildMap(kExerciseStage);
  SetCampaignMoney(money);
  CampaignProgress progress;
  progress.SetChapter(1);
  progress.SetMode(kAtHeadquarters);
  progress.SelectEntry(0);
  progress.SetEntryChapter(0);
  progress.SetEntryTurns(kExerciseTurns);
  progress.SetEntryResult(1);
  for (int corps = 0; corps < kStartingArmyCorps; ++corps) {
    Corps c;
    c.Attach(corps);
    c.SetState(CORPS_USER);
  }
  // Back at the headquarters the player's troops are the stored army, waiting off the map, as the
  // end of an operation leaves them: the next operation takes its sortie corps from them.
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1) continue;
    t.SetCountry(COUNTRY_STORED_ARMY);
    t.ClearStatus();
    t.AddStatus(TROOP_UNDEPLOYED);
  }
  // The registration after the exercise named the army: the name it proposes, taken.
  GameImage().SetArmyName("新国連委任派遣軍");
  return WriteSave(folder, ProposedSaveName());
}

}  // namespace

bool GenerateShellSamples(const std::string& program_folder) {
  if (!WriteSampleFile(program_folder, "DATA1/clr_bt1.bmp",
                       ColorTiles().BmpFile(DesignedGameColors())))
    return false;
  GameBlocks blocks;
  win::SetMessageBoxPolicy([](const win::MessageBoxCall& call) {
    std::fprintf(stderr, "sampledata: %s\n", call.text.c_str());
    return win::IDABORT;
  });
  BuildWeaponTypes();
  BuildCommanders();
  const bool ok = WriteOperationSave(program_folder) && WriteHeadquartersSave(program_folder);
  win::SetMessageBoxPolicy(nullptr);
  SetDataFileKind(0);
  return ok;
}
