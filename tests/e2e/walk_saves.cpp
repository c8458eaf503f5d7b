// The saves the real-window walks start from, written by the game's own reader and writer into a
// program folder made for one walk:
//   walk_saves FOLDER headquarters MONEY
// takes the sample headquarters save (the army just back from the exercise) and gives it the
// funds a won exercise leaves, so that the strengthening has money to spend; the save keeps its
// name, so the load dialog lists it where the sample set puts it.
//   walk_saves FOLDER last_map STAGE_CODE NAME
// starts the operation of that stage from the headquarters save as the game's start does (the
// stored army's corps 0 to 2 sent out, their commanders at the player's headquarters), in its
// chapter, and leaves it on turn 3 of the player's turn with every enemy troop destroyed: a map
// whose enemies must all be destroyed is won when the player ends this turn. The save is written
// to GData/NAME.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "campaign/commanders/sortie_commanders.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/stage_table.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "rules/capture.h"
#include "rules/hex_info.h"

namespace {

constexpr const char* kHeadquartersSave = "GData/「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg";
constexpr int kCorpsRows = 60;
constexpr int kSortieCorps = 3;
constexpr int kInsideOperation = 2;
constexpr int kLastTurn = 3;

bool Read(const std::string& path) {
  if (ReadDataFile(DATA_KIND_SAVE, path.c_str()) == 1) return true;
  std::fprintf(stderr, "walk_saves: cannot read %s\n", path.c_str());
  return false;
}

int Write(const std::string& path) {
  SetDataFileKind(DATA_KIND_SAVE);
  if (WriteDataFile(DATA_KIND_SAVE, path.c_str()) == 1) return 0;
  std::fprintf(stderr, "walk_saves: cannot write %s\n", path.c_str());
  return 1;
}

int Headquarters(const std::string& folder, int money) {
  if (!Read(folder + kHeadquartersSave)) return 1;
  SetCampaignMoney(money);
  return Write(folder + kHeadquartersSave);
}

// The operation's start: the stored army kept aside, the map read over the operation's blocks,
// the sortie corps brought back as country 1's with their troops waiting off the map.
bool StartOperation(const std::string& folder, int code) {
  CampaignCarryOver store;
  store.StoreCorpsTable();
  store.StoreProgress();
  store.StoreModifiedWeapons(COUNTRY_STORED_ARMY);
  for (int corps = 0; corps < kCorpsRows; ++corps) {
    store.ClearStoredCorps(corps);
    store.StoreCorpsTroops(COUNTRY_STORED_ARMY, corps);
  }
  char name[16];
  std::snprintf(name, sizeof name, "map%03d.map", code);
  SetChosenFile((folder + name).c_str());
  if (ReadOperationMap() != 1) {
    std::fprintf(stderr, "walk_saves: cannot read %s\n", name);
    return false;
  }
  store.RestoreCorpsTable();
  store.RestoreProgress();
  store.RestoreModifiedWeapons(1);
  const int stage = StageIndexOfCode(static_cast<uint16_t>(code));
  Country player;
  player.Attach(1);
  GameImage image;
  for (int s = 0; s < kSortieCorps; ++s) {
    Corps corps;
    corps.Attach(s);
    corps.SetSortieCount(corps.GetSortieCount() + 1);
    image.SetAppointedStage(s, stage);
    player.SetCorpsSlot(s, s);
    store.RestoreCorpsTroops(1, s);
  }
  image.SetRewardMoney(player.GetFunds());
  player.SetFunds(GetCampaignMoney());
  player.SetName(image.GetArmyName());
  return true;
}

// The set-up turn's work: one commander at each of the player's headquarters, in order.
void PlaceCommanders() {
  Building b;
  for (int i = 0, s = 0; i < kBuildingCount && s < kSortieCorps; ++i) {
    if (!b.Attach(i) || b.GetOwner() != 1 || b.GetKind() != BUILDING_HEADQUARTERS) continue;
    b.SetCommanderSlot(0, s++);
  }
  for (int s = 0; s < kSortieCorps; ++s) SetSortieCommander(s, 255);
}

// Every troop of the player's enemies destroyed on the field.
void DestroyEnemies() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() < 1 || t.GetCountry() > 5 ||
        t.GetCountry() == 1 || AreAllied(1, t.GetCountry()))
      continue;
    if (!(t.GetStatus() & TROOP_UNDEPLOYED)) RemoveTroopFromMap(static_cast<uint16_t>(i));
    t.Clear(i);
  }
}

int LastMap(const std::string& folder, int code, const std::string& save) {
  if (!Read(folder + kHeadquartersSave)) return 1;
  CampaignProgress progress;
  progress.SetChapter(code / 100);
  if (!StartOperation(folder, code)) return 1;
  progress.SetMode(kInsideOperation);
  PlaceCommanders();
  DestroyEnemies();
  Scenario scenario;
  scenario.SetTurn(kLastTurn);
  scenario.SetCurrentCountry(1);
  return Write(folder + "GData/" + save);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[2] : "";
  if (!((argc == 4 && mode == "headquarters") || (argc == 5 && mode == "last_map"))) {
    std::fprintf(stderr,
                 "usage: walk_saves FOLDER headquarters MONEY | FOLDER last_map STAGE_CODE NAME\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  os::SetProgramFolderOverride(folder);
  InitProgramFolder(nullptr);
  win::SetMessageBoxPolicy([](const win::MessageBoxCall& call) {
    std::fprintf(stderr, "walk_saves: %s\n", call.text.c_str());
    return win::IDABORT;
  });
  GameBlocks blocks;
  LoadScenarioDataFiles();
  if (mode == "headquarters") return Headquarters(folder, std::atoi(argv[3]));
  return LastMap(folder, std::atoi(argv[3]), argv[4]);
}
