// The sample campaign as a player meets it: every briefing shows its own map, every reward is a
// technology the player can see and fit, every weapon's texts say what the weapon is, and every
// weapon of the army, the transports among them, has its use on the maps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaign/system/file_preview_panel.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "info/explanation_file.h"
#include "map/hq_thumbnail_probe.h"
#include "media/dib_picture.h"
#include "model/building.h"
#include "model/campaign_event.h"
#include "model/carry_over.h"
#include "model/data_file.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "rules/hex_neighbour.h"

namespace sample_campaign_test_cases {

namespace fs = std::filesystem;

// One generated set for the suite, in a folder of its own.
class SampleCampaignTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("tz2_sample_campaign_" + std::to_string(getpid()));
    fs::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    ok_ = fs::exists(generator) &&
          std::system((generator + " " + root_.string() + " > /dev/null").c_str()) == 0;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override {
    ASSERT_TRUE(ok_) << "the generator did not run";
    os::SetProgramFolderOverride(root_.string() + "/");
    InitProgramFolder(nullptr);
    LoadSettings();  // no settings file in the set: every data folder from its marker
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
    ASSERT_EQ(LoadScenarioDataFiles(), 1);
  }
  static std::string InSet(const std::string& name) { return (root_ / name).string(); }

  // The weapon types the player's army can field up to the chapter: those it may produce from
  // the exercise on and those the campaign's events hand it by then.
  static std::set<int> PlayerWeapons(int by_chapter = 5) {
    std::set<int> weapons;
    EXPECT_EQ(ReadDataFile(DATA_KIND_MAP, InSet("map000.map").c_str()), 1);
    CampaignCarryOver store;
    for (int w = 0; w < kWeaponTypeCount; ++w) {
      if (store.GetWeaponState(w) == WEAPON_AVAILABLE) weapons.insert(w);
    }
    EXPECT_EQ(ReadDataFile(DATA_KIND_CAMPAIGN_EVENTS, InSet("camp.civ").c_str()), 1);
    CampaignEvent event;
    for (int e = 0; e < CampaignEventRecord::kCount; ++e) {
      if (!event.Attach(e) || !event.HasWeaponUnlock() || !event.AttachCondition(e)) continue;
      // A new chapter's event tells the chapter by its value; the others name theirs.
      const int chapter = event.GetChapter() != 0 ? event.GetChapter() : event.GetConditionValue();
      if (chapter > by_chapter) continue;
      for (int unlock : {event.GetUnlockWeapon1(), event.GetUnlockWeapon2(),
                         event.GetUnlockWeapon3(), event.GetUnlockWeapon4()}) {
        if (unlock > 0 && unlock != 0xFF) weapons.insert(unlock - 1);
      }
    }
    return weapons;
  }

  static fs::path root_;
  static bool ok_;
  GameBlocks blocks_;
};
fs::path SampleCampaignTest::root_;
bool SampleCampaignTest::ok_ = false;

// The briefing and the operation selection read the stage's map from the Map folder and lay the
// stage's headquarters picture from there over it: each stage shows its own.
TEST_F(SampleCampaignTest, EveryStagesBriefingShowsItsOwnMapAndHeadquartersPicture) {
  std::map<std::vector<uint8_t>, int> thumbnails, pictures;
  for (int stage = 0; stage < kStageCount; ++stage) {
    const char* name = StageMapName(stage);
    ASSERT_NE(name, nullptr) << stage;
    SCOPED_TRACE(name);
    const int code = std::atoi(name + 3);
    ASSERT_EQ(ReadMapPreviewAt(GetMapFolder(), name), 1) << "the map is in the Map folder";
    EXPECT_EQ(Scenario().GetStageCode(), code);
    MakeHqThumbnail(nullptr, 0);
    DibPicture* thumbnail = GetHqThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kHqThumbnailSize; ++y) {
      const uint8_t* row = thumbnail->GetPixelAddress(0, y);
      pixels.insert(pixels.end(), row, row + kHqThumbnailSize);
    }
    const auto [seen, fresh] = thumbnails.emplace(pixels, code);
    EXPECT_TRUE(fresh) << "the same thumbnail as stage " << seen->second;

    char picture[16];
    std::snprintf(picture, sizeof picture, "HQ%03d.MBM", code);
    char path[kPathBytes];
    DibPicture headquarters(MakeMapPath(picture, path));
    ASSERT_TRUE(headquarters.HasPixels()) << picture;
    ASSERT_EQ(headquarters.GetWidth(), kHqThumbnailSize) << picture;
    ASSERT_EQ(headquarters.GetHeight(), kHqThumbnailSize) << picture;
    std::vector<uint8_t> drawn;
    for (int y = 0; y < kHqThumbnailSize; ++y) {
      const uint8_t* row = headquarters.GetPixelAddress(0, y);
      drawn.insert(drawn.end(), row, row + kHqThumbnailSize);
    }
    const auto [same, own] = pictures.emplace(drawn, code);
    EXPECT_TRUE(own) << picture << " is the picture of stage " << same->second;
  }
  FreeHqThumbnail();
}

// Capturing an HQ, a city's draw and a map's events hand the player technologies, and so do the
// campaign's events: each is one the modification screens list (level ten at most, no
// developers' "ｄ" entry) and that fits a weapon of the player's army (its unit class, the
// weapon's technology level reached).
TEST_F(SampleCampaignTest, EveryRewardIsATechnologyThePlayerSeesAndCanFit) {
  const std::set<int> weapons = PlayerWeapons();
  ASSERT_FALSE(weapons.empty());
  std::map<int, std::string> unfit;  // technology, why
  for (int id = 0; id < static_cast<int>(TechnologyRecord::kRows); ++id) {
    Technology tech;
    if (!tech.Attach(id) || tech.GetListKind() == 255) continue;
    if (tech.GetLevel() > 10 || std::strncmp(tech.GetName(), "ｄ", 2) == 0) {
      unfit[id] = std::string("never listed: ") + tech.GetName();
      continue;
    }
    bool fits = false;
    for (int w : weapons) {
      Weapon weapon;
      weapon.Attach(w);
      fits = fits || (weapon.GetUnitClass() == tech.GetListKind() &&
                      weapon.GetTechLevel() <= tech.GetLevel());
    }
    if (!fits) unfit[id] = std::string("fits no weapon of the army: ") + tech.GetName();
  }
  ASSERT_FALSE(unfit.empty()) << "the table keeps its hidden entry";
  int rewards = 0;
  auto check = [&](int tech, const std::string& where) {
    if (tech == 0xFFFF) return;
    ++rewards;
    const auto bad = unfit.find(tech);
    EXPECT_EQ(bad, unfit.end()) << where << " rewards technology " << tech << ", "
                                << (bad != unfit.end() ? bad->second : "");
  };
  CampaignEvent event;
  for (int e = 0; e < CampaignEventRecord::kCount; ++e) {
    if (!event.Attach(e) || !event.HasTechGrant()) continue;
    for (int p = 0; p < CampaignEventRecord::kTechPlaces; ++p)
      check(event.GetTechId(p), "campaign event " + std::to_string(e));
  }
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string name = StageMapName(stage);
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1) << name;
    for (int b = 0; b < kBuildingCount; ++b) {
      Building building;
      building.Attach(b);
      if (building.GetKind() == BUILDING_NONE) continue;
      if (!building.GrantsAllTechs() && !building.GrantsRandomTech()) continue;
      for (int p = 0; p < BuildingRecord::kTechPlaces; ++p)
        check(building.GetTechId(p), name + " building " + std::to_string(b));
    }
    Scenario scenario;
    for (int slot = 0; slot < scenario.GetTechSlotCount(); ++slot)
      check(scenario.GetTechId(slot), name + " technology slot " + std::to_string(slot));
    for (int e = 0; e < ScenarioEventRecord::kCount; ++e) {
      if (!scenario.SelectEvent(e) || !scenario.GetTechEffect()) continue;
      for (int p = 0; p < ScenarioEventRecord::kTechPlaces; ++p)
        check(scenario.GetEffectTech(p), name + " event " + std::to_string(e));
    }
  }
  EXPECT_GT(rewards, kStageCount) << "every stage rewards something";
}

// What a line of a weapon's texts says of it, by its words, and what the weapon must then be.
struct Claim {
  std::vector<const char*> words;
  const char* says;
  bool (*holds)(Weapon& weapon, bool army);
};
const Claim kClaims[] = {
    {{"運ぶ", "を運用する", "揚げる", "搭載"},
     "it carries troops",
     [](Weapon& w, bool) { return w.GetCapacity() > 0; }},
    {{"占領"}, "it captures buildings", [](Weapon& w, bool) { return w.CanCapture() != 0; }},
    {{"潜"}, "it dives", [](Weapon& w, bool) { return w.CanSubmerge() != 0; }},
    {{"燃料"}, "it runs on fuel", [](Weapon& w, bool) { return w.NeedsFuel() != 0; }},
    {{"新国連軍"}, "the player's army fields it", [](Weapon&, bool army) { return army; }},
};
bool Says(const std::string& line, const Claim& claim) {
  for (const char* word : claim.words)
    if (line.find(word) != std::string::npos) return true;
  return false;
}

// The machine the first line names, by the word it ends with, and the category it belongs to.
int CategoryNamed(const std::string& line) {
  struct Ending {
    const char* word;
    int category;
  };
  static const Ending kEndings[] = {
      {"潜水艦。", CATEGORY_SUBMARINE}, {"艦。", CATEGORY_SHIP},       {"空母。", CATEGORY_SHIP},
      {"ヘリ。", CATEGORY_HELICOPTER},  {"機。", CATEGORY_AIRCRAFT},   {"戦車。", CATEGORY_GROUND},
      {"車両。", CATEGORY_GROUND},      {"自走砲。", CATEGORY_GROUND}, {"部隊。", CATEGORY_GROUND},
  };
  for (const Ending& e : kEndings) {
    const size_t n = std::strlen(e.word);
    if (line.size() >= n && line.compare(line.size() - n, n, e.word) == 0) return e.category;
  }
  return -1;
}

// Every line of every weapon's short message and long explanation agrees with the weapon: what
// it names the machine, and whether it carries, captures, dives, needs fuel or is the army's;
// a weapon with room or that captures says so in its first line.
TEST_F(SampleCampaignTest, EveryWeaponsTextsAgreeWithItsClassRoomAndAbilities) {
  const std::set<int> army = PlayerWeapons();
  int texts = 0;
  for (const char* file : {"DATA1/unitmsg.dat", "DATA1/unitpara.dat"}) {
    SCOPED_TRACE(file);
    ASSERT_EQ(LoadExplanationFile(InSet(file).c_str(), true), 1);
    for (int id = 0; id < kWeaponTypeCount; ++id) {
      Weapon weapon;
      weapon.Attach(id);
      if (weapon.GetUnitClass() == 255) continue;
      const int lines = FindExplanation(static_cast<uint16_t>(id + 1));
      if (lines == 0) continue;
      ++texts;
      SCOPED_TRACE(weapon.GetName());
      const std::string first = ExplanationTextLine(0);
      EXPECT_EQ(CategoryNamed(first), weapon.GetCategory()) << first;
      if (weapon.GetCapacity() > 0) { EXPECT_TRUE(Says(first, kClaims[0])) << first; }
      if (weapon.CanCapture()) { EXPECT_TRUE(Says(first, kClaims[1])) << first; }
      for (int n = 0; n < lines; ++n) {
        const std::string line = ExplanationTextLine(n);
        for (const Claim& claim : kClaims) {
          if (Says(line, claim)) {
            EXPECT_TRUE(claim.holds(weapon, army.count(id) != 0)) << line << ": " << claim.says;
          }
        }
      }
    }
  }
  FreeExplanationReader();
  EXPECT_GT(texts, 2 * 30) << "the weapons have both texts";
}

// A hex of the map just read, by (x, y); false off the map (no terrain).
bool OnMap(int x, int y, MapHex* hex) {
  return IsGridCell(x, y) && hex->AttachPos(static_cast<uint16_t>(x | y << 8)) &&
         hex->GetTerrain() != 0;
}
bool Enters(Weapon& weapon, int x, int y) {
  MapHex hex;
  return OnMap(x, y, &hex) && weapon.GetMoveCost(hex.GetTerrainClass()) != 0;
}
using Place = std::pair<int, int>;
std::vector<Place> Around(const Place& at) {
  std::vector<Place> places;
  for (int d = 0; d < 6; ++d) {
    int nx = -1, ny = -1;
    HexNeighbour(at.first, at.second, d, &nx, &ny);
    MapHex hex;
    if (OnMap(nx, ny, &hex)) places.push_back({nx, ny});
  }
  return places;
}

// Where a waiting troop of the weapon may come onto the map: an HQ of the army's or a hex beside
// one, free of troops, whose terrain the weapon enters.
std::set<Place> DeployPlaces(Weapon& weapon) {
  std::set<Place> places;
  for (int b = 0; b < kBuildingCount; ++b) {
    Building hq;
    hq.Attach(b);
    if (hq.GetKind() != BUILDING_HEADQUARTERS || hq.GetOwner() != 1) continue;
    const Place at{hq.GetPosition() & 0xFF, hq.GetPosition() >> 8};
    std::vector<Place> candidates = Around(at);
    candidates.push_back(at);
    for (const Place& c : candidates) {
      MapHex hex;
      if (OnMap(c.first, c.second, &hex) && hex.GetTroop() == 0xFFFF &&
          Enters(weapon, c.first, c.second))
        places.insert(c);
    }
  }
  return places;
}

// Every hex the weapon reaches from the places over terrain it enters, however many turns it
// takes (troops in the way left aside).
std::set<Place> Reach(Weapon& weapon, const std::set<Place>& from) {
  std::set<Place> seen = from;
  std::vector<Place> open(from.begin(), from.end());
  while (!open.empty()) {
    const Place at = open.back();
    open.pop_back();
    for (const Place& next : Around(at)) {
      if (!Enters(weapon, next.first, next.second) || !seen.insert(next).second) continue;
      open.push_back(next);
    }
  }
  return seen;
}

Place PlaceOf(Building& building) {
  return {building.GetPosition() & 0xFF, building.GetPosition() >> 8};
}

// On every campaign stage every weapon the army fields has a place to deploy: the ships and
// submarines beside a coastal HQ, the aircraft and the ground troops at any HQ.
TEST_F(SampleCampaignTest, EveryWeaponOfTheArmyDeploysOnEveryCampaignStage) {
  const std::set<int> army = PlayerWeapons();
  std::set<int> transport_classes;
  for (int w : army) {
    Weapon weapon;
    weapon.Attach(w);
    if (weapon.IsTransport()) transport_classes.insert(weapon.GetUnitClass());
  }
  EXPECT_EQ(transport_classes, (std::set<int>{2, 12, 13, 14, 15}))
      << "the army fields every kind of transport";
  for (int stage = 1; stage < kStageCount; ++stage) {
    const std::string name = StageMapName(stage);
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1) << name;
    for (int w : army) {
      Weapon weapon;
      weapon.Attach(w);
      EXPECT_FALSE(DeployPlaces(weapon).empty()) << name << ": " << weapon.GetName();
    }
  }
}

// In the first chapter one operation cannot be won on foot: no capturing ground troop of the
// army walks from where it deploys to any of the stage's targets, while the army's ships carry
// them from the coastal HQ to shallows or an own port and its transport aircraft to an own
// airfield, each a walk from a target. The army has both kinds of transport by then.
TEST_F(SampleCampaignTest, TheFirstChapterHoldsAnOperationWonOnlyByCarryingTroops) {
  const std::set<int> army = PlayerWeapons(1);
  std::vector<int> walkers, ships, aircraft;
  for (int w : army) {
    Weapon weapon;
    weapon.Attach(w);
    if (weapon.GetCategory() == CATEGORY_GROUND && weapon.CanCapture()) walkers.push_back(w);
    if (weapon.IsTransport() && (weapon.GetUnitClass() == 14 || weapon.GetUnitClass() == 15))
      ships.push_back(w);
    if (weapon.IsTransport() && weapon.GetUnitClass() == 2) aircraft.push_back(w);
  }
  ASSERT_FALSE(walkers.empty());
  ASSERT_FALSE(ships.empty()) << "a transport ship or landing ship in the first chapter";
  ASSERT_FALSE(aircraft.empty()) << "a transport aircraft in the first chapter";
  std::vector<std::string> carried_only;
  for (int stage = 1; stage < kStageCount; ++stage) {
    const std::string name = StageMapName(stage);
    if (std::atoi(name.c_str() + 3) / 100 != 1) continue;
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1) << name;
    Country player;
    player.Attach(1);
    std::set<Place> targets;
    for (int b = 0; b < kBuildingCount; ++b) {
      Building building;
      building.Attach(b);
      if (building.GetKind() == BUILDING_NONE || building.GetOwner() == 1) continue;
      const bool hq = building.GetKind() == BUILDING_HEADQUARTERS && building.GetOwner() != 6;
      if (building.IsVictoryTarget() || (player.GetVictoryKind() == 8 && hq))
        targets.insert(PlaceOf(building));
    }
    if (targets.empty()) continue;  // won by beating the enemy, not by a capture
    bool walks = false, by_sea = false, by_air = false;
    for (int w : walkers) {
      Weapon walker;
      walker.Attach(w);
      // The hexes from which the walker gets to a target: the targets' own land.
      const std::set<Place> land = Reach(walker, targets);
      for (const Place& p : Reach(walker, DeployPlaces(walker))) walks = walks || targets.count(p);
      for (int s : ships) {
        Weapon ship;
        ship.Attach(s);
        for (const Place& p : Reach(ship, DeployPlaces(ship))) {
          MapHex hex;
          OnMap(p.first, p.second, &hex);
          Building port;
          const bool own_port = hex.GetBuildingKind() == BUILDING_PORT &&
                                port.Attach(hex.GetBuildingIndex()) && port.GetOwner() == 1;
          const bool shallows = ship.GetUnitClass() == 15 && hex.GetTerrainClass() == 13;
          if (!own_port && !shallows) continue;
          for (const Place& ashore : Around(p)) by_sea = by_sea || land.count(ashore);
        }
      }
      for (int b = 0; b < kBuildingCount; ++b) {
        Building airfield;
        airfield.Attach(b);
        by_air = by_air || (airfield.GetKind() == BUILDING_AIRPORT && airfield.GetOwner() == 1 &&
                            land.count(PlaceOf(airfield)));
      }
    }
    if (!walks && by_sea && by_air) carried_only.push_back(name);
  }
  EXPECT_FALSE(carried_only.empty());
}

}  // namespace sample_campaign_test_cases
