// The sample campaign as a player meets it: every briefing shows its own map, every reward is a
// technology the player can see and fit, and every weapon's texts say what the weapon is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "campaign/system/file_preview_panel.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "map/hq_thumbnail_probe.h"
#include "media/dib_picture.h"
#include "model/building.h"
#include "model/campaign_event.h"
#include "model/carry_over.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "info/explanation_file.h"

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

  // The weapon types the player's army can field: those it may produce from the exercise on and
  // those the campaign's events hand it later.
  static std::set<int> PlayerWeapons() {
    std::set<int> weapons;
    EXPECT_EQ(ReadDataFile(DATA_KIND_MAP, InSet("map000.map").c_str()), 1);
    CampaignCarryOver store;
    for (int w = 0; w < kWeaponTypeCount; ++w) {
      if (store.GetWeaponState(w) == WEAPON_AVAILABLE) weapons.insert(w);
    }
    EXPECT_EQ(ReadDataFile(DATA_KIND_CAMPAIGN_EVENTS, InSet("camp.civ").c_str()), 1);
    CampaignEvent event;
    for (int e = 0; e < CampaignEventRecord::kCount; ++e) {
      if (!event.Attach(e) || !event.HasWeaponUnlock()) continue;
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

}  // namespace sample_campaign_test_cases
