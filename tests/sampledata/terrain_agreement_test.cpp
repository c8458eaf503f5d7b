// Every hex of every sample map and saved game, as the player meets it: the terrain class the hex
// holds, the look the map art draws for it, the name the windows give it, the terrain window's
// icon and the background of a battle fought there must all tell of the same ground (a town hex
// drawn as a town, named the town, with the town's background). The looks are the sample set's
// own table, from which the map pictures, the map's terrain symbols and the terrain window's
// chips are all drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "info/terrain_names.h"
#include "info/terrain_windows.h"
#include "media/dib_picture.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_tables.h"
#include "tools/sampledata/data_massed_map.h"
#include "tools/sampledata/map_terrain_art.h"

namespace terrain_agreement_test_cases {

// The maps of the stages and the massed map.
constexpr int kMapCodes[] = {0,
                             101,
                             102,
                             103,
                             104,
                             105,
                             106,
                             201,
                             202,
                             203,
                             204,
                             205,
                             206,
                             301,
                             302,
                             303,
                             304,
                             305,
                             306,
                             401,
                             402,
                             403,
                             404,
                             405,
                             406,
                             501,
                             502,
                             503,
                             massed_map::kCode};

constexpr int kAny = -1;
constexpr int kGroundAltitude = 2;  // a battle's ground troops' column of the background table

// What each name stands for: the ground and the features a hex so named must be drawn with
// (kAny: any), and the battle background of its ground troops (0 plains, 1 meadow, 2 desert,
// 3 snow, 4 forest, 5 town, 6 sea, 9 hills).
struct NamedGround {
  const char* name;
  int ground, features, background;
};
const NamedGround kNamedGrounds[] = {
    {"平地", kLookPlain, kLookPlain, 0},
    {"荒れ地", kLookWaste, kLookWaste, 2},
    {"砂漠", kLookSand, kLookSand, 2},
    {"雪原", kLookSnow, kLookSnow, 3},
    {"氷原", kLookSnow, kAny, 3},
    {"市街地", kLookUrban, kLookUrban, 5},
    {"道路", kLookRoad, kLookRoad, 0},
    {"丘", kLookHill, kLookHill, 9},
    {"林", kAny, kLookForest, 4},
    {"森", kAny, kLookJungle, 4},
    {"山岳", kLookMountain, kLookMountain, 9},
    {"河川", kLookRiver, kLookRiver, 1},
    {"浅瀬", kLookShallows, kLookShallows, 6},
    {"海", kLookSea, kLookSea, 6},
    {"氷海", kLookSea, kLookSnow, 6},
    {"雪林", kLookSnow, kLookForest, 3},
    {"雪森", kLookSnow, kLookJungle, 3},
    {"雪山", kLookSnow, kLookHighMountain, 3},
    {"雪丘", kLookSnow, kLookHill, 3},
    {"橋", kLookBridge, kLookBridge, 5},
};

// The icon group a look belongs to: the terrain window's icons are plates of one colour a group.
enum Group { kLand, kSnow, kWater, kBuildingGroup };
Group GroupOf(const ClassLook& look) {
  if (look.building >= 0) return kBuildingGroup;
  if (look.ground == kLookSnow) return kSnow;
  if (look.ground == kLookRiver || look.ground == kLookShallows || look.ground == kLookSea ||
      look.ground == kLookDeepSea)
    return kWater;
  return kLand;
}

class TerrainAgreementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();  // the battle tables' folder
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
    LoadTikeiTable();
  }
  void TearDown() override { EXPECT_TRUE(win::MessageBoxLog().empty()); }
  static std::string InSet(const std::string& name) {
    return std::string(TZ2_BINARY_DIR) + "/bin/" + name;
  }

  // The colour of the icon plate the terrain window shows for class c.
  uint8_t IconPlate(int c) {
    const int m = terrain_windows::IconCell(terrain_windows::KindIndex(c, 0));
    return *icons_.GetPixelAddress(76 + 68 * (m / 8) + 34, 28 * (m % 8) + 14);
  }

  // Checks every played hex of the game image just read; `what` names it in the failures.
  void CheckHexes(const std::string& what) {
    std::map<Group, uint8_t> plate_of_group;
    int checked = 0;
    for (int y = 0; y < GetMapSize(); ++y) {
      for (int x = 0; x < GetMapSize(); ++x) {
        MapHex hex;
        ASSERT_TRUE(hex.AttachPos(static_cast<uint16_t>(x | (y << 8))));
        if (hex.GetTerrain() == 0) continue;
        ++checked;
        const int c = hex.GetTerrainClass();
        const ClassLook look = LookOfClass(c);
        const std::string name = TerrainClassName(c);
        const int background = GetBackgroundNumber(kGroundAltitude, c);
        const std::string at = what + " hex " + std::to_string(x) + "," + std::to_string(y) +
                               " class " + std::to_string(c);
        ASSERT_TRUE(c >= 1 && c <= 25) << at;
        // The terrain under a building is what the map draws around its mark: open ground.
        const ClassLook under = LookOfClass(hex.GetTerrain());
        if (c >= 21) {
          EXPECT_EQ(look.building, c - 21) << at;
          EXPECT_EQ(GroupOf(under), kLand) << at << " stands on terrain " << hex.GetTerrain();
          EXPECT_NE(background, 6) << at << ": a building's battle is fought on land";
        } else {
          const NamedGround* named = nullptr;
          for (const NamedGround& n : kNamedGrounds) named = name == n.name ? &n : named;
          ASSERT_NE(named, nullptr) << at << " is named " << name;
          if (named->ground != kAny) {
            EXPECT_EQ(look.ground, named->ground) << at << " drawn as the wrong ground";
          }
          if (named->features != kAny) {
            EXPECT_EQ(look.features, named->features) << at << " drawn with the wrong features";
          }
          EXPECT_EQ(background, named->background) << at << ": wrong battle background";
        }
        // One plate colour a group, and no two groups alike.
        const uint8_t plate = IconPlate(c);
        auto [it, fresh] = plate_of_group.emplace(GroupOf(look), plate);
        EXPECT_EQ(it->second, plate) << at << ": its icon is not its group's";
        if (fresh) {
          for (const auto& [group, other] : plate_of_group) {
            if (group != it->first) {
              EXPECT_NE(other, plate) << at << ": its icon is another group's";
            }
          }
        }
      }
    }
    EXPECT_GT(checked, 0) << what;
  }

  GameBlocks blocks_;
  DibPicture icons_{InSet("DATA1/Basi2_bt.bmp").c_str()};
};

TEST_F(TerrainAgreementTest, EveryHexOfEveryMapLooksNamedAndFoughtOnAsItsTerrain) {
  ASSERT_TRUE(icons_.HasPixels());
  for (int code : kMapCodes) {
    char name[32];
    std::snprintf(name, sizeof name, "map%03d.map", code);
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1) << name;
    CheckHexes(name);
  }
}

TEST_F(TerrainAgreementTest, EveryHexOfEverySavedGameLooksNamedAndFoughtOnAsItsTerrain) {
  ASSERT_TRUE(icons_.HasPixels());
  int saves = 0;
  for (const auto& entry : std::filesystem::directory_iterator(InSet("GData"))) {
    std::string ext = entry.path().extension().string();
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext != ".vkg") continue;
    ++saves;
    ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, entry.path().string().c_str()), 1) << entry.path();
    CheckHexes(entry.path().filename().string());
  }
  EXPECT_GE(saves, 2);
}

// Every class the maps may hold, on a map or not, is named after the ground it is drawn with.
TEST_F(TerrainAgreementTest, EveryTerrainClassIsNamedAfterTheGroundItIsDrawnWith) {
  for (int c = 1; c <= 20; ++c) {
    const std::string name = TerrainClassName(c);
    const ClassLook look = LookOfClass(c);
    bool found = false;
    for (const NamedGround& n : kNamedGrounds) {
      if (name != n.name) continue;
      found = true;
      if (n.ground != kAny) { EXPECT_EQ(look.ground, n.ground) << "class " << c; }
      if (n.features != kAny) { EXPECT_EQ(look.features, n.features) << "class " << c; }
      EXPECT_EQ(GetBackgroundNumber(kGroundAltitude, c), n.background) << "class " << c;
    }
    EXPECT_TRUE(found) << "class " << c << " " << name;
  }
}

}  // namespace terrain_agreement_test_cases
