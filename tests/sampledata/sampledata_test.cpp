// The sample data set: the generator gives the same bytes on every run, and the game's own
// loaders take every file of it without a single box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data_paths.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "map/hex_geometry.h"
#include "model/building.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace sampledata_test_cases {

namespace fs = std::filesystem;

// Stage 0 is the exercise; in the other codes the hundreds give the chapter, so 305 is the fifth
// stage of chapter three. The cases walk this list and not the folder, so a new stage is checked
// only once its code stands here.
constexpr int kStageCodes[] = {0,   101, 102, 103, 104, 105, 106, 201, 202, 203,
                               204, 205, 206, 301, 302, 303, 304, 305, 306, 401,
                               402, 403, 404, 405, 406, 501, 502, 503};

// A file that does not open gives an empty vector and no error, so callers check the size, or have
// the file read by other means first.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keys are paths relative to the root, so trees in two different folders can be compared name by
// name. Folders get an entry with no bytes, which makes a missing empty folder show up as well.
std::map<std::string, std::vector<uint8_t>> ReadTree(const fs::path& root) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).string();
    files[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<uint8_t>{};
  }
  return files;
}

// Pads the code to three digits: 0 gives map000.map and 305 gives map305.map.
std::string MapName(int code) {
  char name[16];
  std::snprintf(name, sizeof(name), "map%03d.map", code);
  return name;
}

// Generates the set once for the whole suite (it takes a moment); the comparison of two runs
// makes its second run itself, so the other cases, each a process of its own under CTest, pay
// for one run only.
class SampleDataTest : public ::testing::Test {
 protected:
  // The process id keeps cases running side by side out of each other's folders, and the removal
  // clears what an earlier process with the same id left. A failed run is only noted in ok_ here;
  // SetUp reports it for each case.
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("tz2_sampledata_" + std::to_string(getpid()));
    fs::remove_all(root_);
    ok_ = Generate("first");
  }
  // Each run writes to its own subfolder of root_. The result is false when the program is
  // missing, in which case no command is started, or when it ends with a status other than zero.
  static bool Generate(const char* run) {
    std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    std::string command = generator + " " + (root_ / run).string() + " > /dev/null";
    return fs::exists(generator) && std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // A fatal failure here keeps the case's body from running, so no case works on a half-made set.
  // The loaders are pointed at the first run; a second run is only compared as bytes. Boxes get a
  // fixed answer, so a loader's complaint cannot leave the test waiting.
  void SetUp() override {
    ASSERT_TRUE(ok_) << "the generator did not run";
    os::SetProgramFolderOverride((root_ / "first").string() + "/");
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  }
  static std::string InSet(const std::string& name) { return (root_ / "first" / name).string(); }

  // Static because the suite's set-up has no fixture object, and GoogleTest builds a new fixture
  // for each case.
  static fs::path root_;
  static bool ok_;
  // Built anew with each case's fixture, before SetUp runs, so each case has to load the data it
  // needs itself.
  GameBlocks blocks_;
};
fs::path SampleDataTest::root_;
bool SampleDataTest::ok_ = false;

TEST_F(SampleDataTest, TwoRunsGiveTheSameBytes) {
  ASSERT_TRUE(Generate("second")) << "the generator's second run did not run";
  auto first = ReadTree(root_ / "first");
  auto second = ReadTree(root_ / "second");
  // The loop below walks only the first tree. A file found only in the second run would pass it
  // and is caught by this count.
  EXPECT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    auto other = second.find(name);
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(other, second.end()) << name;
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the contents
    // of both vectors.
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

TEST_F(SampleDataTest, TheSetHasEveryFileInTheProgramFolderLayout) {
  for (const char* name : {"forces.frc", "getpart.prt", "unit.prm", "camp.civ", "end.civ",
                           "FSPCLSKL.PRM", "SPCIVT.PRM"}) {
    EXPECT_TRUE(fs::exists(InSet(name))) << name;
  }
  for (int code : kStageCodes) EXPECT_TRUE(fs::exists(InSet(MapName(code)))) << code;
  for (const char* marker : {"DATA1/Data1.dir", "Data2/Data2.dir", "Data3/Data3.dir",
                             "Data4/Data4.dir", "Data5/Data5.dir", "Data6/Data6.dir",
                             "Data7/Data7.dir", "Midi/Midi.dir", "Wall/Wall.dir", "Avi/AVI.dir"}) {
    EXPECT_TRUE(fs::exists(InSet(marker))) << marker;
  }
  // These two are checked as folders, whether or not anything lies in them.
  EXPECT_TRUE(fs::is_directory(InSet("GData")));
  EXPECT_TRUE(fs::is_directory(InSet("Samap")));
}

TEST_F(SampleDataTest, TheTooltipFrameAndTheCorpsChoiceHaveTheirSizes) {
  struct Case {
    const char* name;
    int width, height;
  };
  for (const Case& c : {Case{"DATA1/Comtip.mbm", 50, 24}, Case{"DATA1/dispose.mbm", 318, 186}}) {
    const std::vector<uint8_t> bytes = ReadBytes(InSet(c.name));
    // The height field starts at byte 22 and takes four bytes, so 26 is the least size the reads
    // below need.
    ASSERT_GE(bytes.size(), 26u) << c.name;
    EXPECT_EQ(bytes[0], 'B') << c.name;
    EXPECT_EQ(bytes[1], 'M') << c.name;
    const int32_t width = static_cast<int32_t>(model::GetU32(bytes.data(), 18));
    const int32_t height = static_cast<int32_t>(model::GetU32(bytes.data(), 22));
    EXPECT_EQ(width, c.width) << c.name;
    // A bitmap stores a negative height when its rows run from top to bottom; either direction is
    // accepted here.
    EXPECT_EQ(std::abs(height), c.height) << c.name;
  }
}

TEST_F(SampleDataTest, BaseDataPassesTheGameLoaders) {
  EXPECT_EQ(LoadScenarioDataFiles(), 1);
  EXPECT_EQ(LoadEndingEvents(), 1);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  // Every unit class of the rules has a weapon type; unused rows are marked unused.
  std::set<int> classes;
  for (int id = 0; id < 500; ++id) {
    Weapon weapon;
    weapon.Attach(id);
    int unit_class = weapon.GetUnitClass();
    // Class 255 marks an unused row, whose price, fuel and sight are therefore not held to the
    // limits below.
    if (unit_class == 255) continue;
    classes.insert(unit_class);
    EXPECT_LE(weapon.GetPrice(), 1092) << id;
    EXPECT_LE(weapon.GetMaxFuel(), 1092) << id;
    EXPECT_GT(weapon.GetBaseSight(), 0) << id;
  }
  // The set keeps distinct classes, so this asks for at least one weapon in each of 17 classes,
  // however many weapons share one.
  EXPECT_EQ(classes.size(), 17u);
}

TEST_F(SampleDataTest, EveryMapPassesTheWholeReaderAndHoldsAPlayableOperation) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  int income = -1;
  for (int code : kStageCodes) {
    SCOPED_TRACE(MapName(code));
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(MapName(code)).c_str()), 1);
    Scenario scenario;
    EXPECT_EQ(scenario.GetStageCode(), code);
    EXPECT_LE(scenario.GetTurnLimit(), 99);
    EXPECT_GT(scenario.GetTurnLimit(), 0);
    GameImage image;
    // The first map sets the figure the later ones are compared with; the check against 100 after
    // the loop then fixes it for the whole set.
    if (income < 0) income = image.GetIncomePerCity();
    EXPECT_EQ(image.GetIncomePerCity(), income) << "one income per city for every map";

    Country human;
    human.Attach(1);
    EXPECT_EQ(human.GetControl(), 2);
    int computers = 0;
    std::set<int> kinds;
    for (int c = 2; c <= 5; ++c) {
      Country country;
      country.Attach(c);
      // Countries under any other control are passed over, but at least one of the four must
      // remain.
      if (country.GetControl() != 3) continue;
      ++computers;
      for (int slot = 0; slot < 3; ++slot) {
        int corps = country.GetCorpsSlot(slot);
        if (corps == 255) continue;
        bool has_hq = false;
        // The search goes by the owning country alone, so several corps of one country may share a
        // single headquarters.
        for (int b = 0; b < 200; ++b) {
          Building building;
          building.Attach(b);
          has_hq = has_hq || (building.GetKind() == 0 && building.GetOwner() == c);
        }
        EXPECT_TRUE(has_hq) << "country " << c << " corps " << corps;
      }
    }
    EXPECT_GE(computers, 1);
    // Buildings stand in their hexes; hexes are only where the map picture shows them.
    for (int b = 0; b < 200; ++b) {
      Building building;
      building.Attach(b);
      if (building.GetKind() == 255) continue;
      kinds.insert(building.GetKind());
      MapHex hex;
      ASSERT_EQ(hex.AttachPos(building.GetPosition()), 1);
      EXPECT_EQ(hex.GetBuildingKind(), building.GetKind());
      EXPECT_EQ(hex.GetOwner(), building.GetOwner());
      // A hex holds one building index, so two buildings placed on the same hex fail here: if the
      // hex names building 7, building 3 at that position does not match.
      EXPECT_EQ(hex.GetBuildingIndex(), b);
    }
    EXPECT_EQ(kinds.size(), 5u);
    std::set<int> terrains;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        MapHex hex;
        // A position packs x in the low byte and y in the high one: x 5, y 3 gives 0x0305.
        hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
        int terrain = hex.GetTerrain();
        if (terrain == 0) continue;
        terrains.insert(terrain);
        int px = 0, py = 0;
        // The scan covers 48 by 48 hexes, but terrain may lie only in the first 40 columns and
        // rows. The bounds are tested first, so the pixel conversion runs only for hexes inside
        // them.
        ASSERT_TRUE(x < 40 && y < 40 && HexToPixelAtSize(x, y, &px, &py, 32));
        EXPECT_TRUE(px <= 1682 && py <= 1682) << x << "," << y;
      }
    }
    // The set is made anew for each map, so every single map has to show 20 different terrains
    // besides the empty 0.
    EXPECT_EQ(terrains.size(), 20u);
    // Deployed troops stand in their hexes.
    int enemy_troops = 0;
    for (int t = 0; t < kTroopCount; ++t) {
      Troop troop;
      troop.Attach(t);
      if (troop.GetWeaponId() == 0xFFFF) continue;
      // Counted before undeployed troops are skipped, so an enemy troop still waiting to come onto
      // the map counts too.
      if (troop.GetCountry() != 1) ++enemy_troops;
      if (troop.GetStatus() & TROOP_UNDEPLOYED) continue;
      MapHex hex;
      ASSERT_EQ(hex.AttachPos(troop.GetPosition()), 1);
      EXPECT_EQ(hex.GetTroop(), t);
      EXPECT_EQ(hex.GetTroopWeapon(), troop.GetWeaponId());
      EXPECT_EQ(hex.GetTroopCountry(), troop.GetCountry());
    }
    EXPECT_GT(enemy_troops, 0);
  }
  EXPECT_EQ(income, 100);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// The terrain window writes a building's name centred in a box 61 pixels wide in a 12-pixel font:
// every building of every map and of the hot-seat game has a name that fits it whole.
TEST_F(SampleDataTest, EveryBuildingNameFitsTheTerrainWindow) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  std::vector<std::pair<int, std::string>> files;
  for (int code : kStageCodes) files.push_back({DATA_KIND_MAP, MapName(code)});
  files.push_back({DATA_KIND_SAVE, std::string("GData/") + hotseat::kFileName});
  for (const auto& [kind, file] : files) {
    SCOPED_TRACE(file);
    ASSERT_EQ(ReadDataFile(kind, InSet(file).c_str()), 1);
    int named = 0;
    for (int b = 0; b < kBuildingCount; ++b) {
      Building building;
      building.Attach(b);
      if (building.GetKind() == BUILDING_NONE) continue;
      // Built with an explicit length, because a name that fills its field need not end in a zero
      // byte.
      std::string name(reinterpret_cast<const char*>(building.GetRecord() + BuildingRecord::kName),
                       BuildingRecord::kNameLen);
      name = name.substr(0, name.find('\0'));
      // For a name of blanks only the search gives npos, and adding one wraps it to 0, which
      // leaves an empty string for the check below to report.
      name = name.substr(0, name.find_last_not_of(' ') + 1);
      EXPECT_FALSE(name.empty()) << "building " << b;
      EXPECT_LE(static_cast<int>(name.size()), kBuildingNameFit)
          << "building " << b << ": " << name;
      ++named;
    }
    EXPECT_GT(named, 0);
  }
}

// The technology notice writes a technology's name from the left of a box 152 pixels wide, in
// letters 16 pixels high, or 14 for a name of 19 bytes or more (a full-width character as wide as
// the letters are high, a half-width one half that): every technology of the information
// windows' game fits it whole.
TEST_F(SampleDataTest, EveryTechnologyNameFitsTheTechnologyNotice) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, InSet("GData/INFO.VKG").c_str()), 1);
  constexpr int kBoxWidth = 152;
  int named = 0, long_names = 0;
  for (int id = 0; id < static_cast<int>(TechnologyRecord::kRows); ++id) {
    Technology t;
    if (!t.Attach(id) || t.GetListKind() == 255) continue;
    std::string name = t.GetName();
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    if (name.empty()) continue;
    const int bytes = static_cast<int>(name.size());
    const int height = bytes >= 19 ? 14 : 16;
    // Each byte is half a letter height wide, a full-width character taking two bytes. 18 bytes at
    // height 16 make 144 pixels; 21 bytes at height 14 make 147 and fit, while 22 make 154 and do
    // not.
    EXPECT_LE(bytes * height / 2, kBoxWidth) << "technology " << id << ": " << name;
    ++named;
    long_names += bytes >= 19;
  }
  EXPECT_GT(named, 12);
  EXPECT_GT(long_names, 0) << "a name in the smaller letters";
}

TEST_F(SampleDataTest, ExerciseMapHoldsTheStartingArmy) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet("map000.map").c_str()), 1);
  Country human;
  human.Attach(1);
  std::set<int> corps_with_troops;
  for (int t = 0; t < kTroopCount; ++t) {
    Troop troop;
    troop.Attach(t);
    // The status is not looked at, so troops still waiting to be deployed count for their corps as
    // well.
    if (troop.GetWeaponId() != 0xFFFF && troop.GetCountry() == 1)
      corps_with_troops.insert(troop.GetCorps());
  }
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(human.GetCorpsSlot(slot), slot);
    EXPECT_EQ(corps_with_troops.count(slot), 1u) << "corps " << slot;
  }
  Country black;
  black.Attach(5);
  EXPECT_GT(black.GetFunds(), 0) << "the starting campaign money";
}

TEST_F(SampleDataTest, TheStartingArmyDrivesAModifiedTankItsTechnologiesAShareOfTheTanksGrid) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet("map000.map").c_str()), 1);
  Weapon modified;
  // The types the base data fills are rows 0 to 499, so 500 is the first row after them, here a
  // modified weapon owned by country 1.
  ASSERT_TRUE(modified.Attach(500));
  EXPECT_EQ(modified.GetModifiedBase(), 6) << "the T-8";
  EXPECT_EQ(modified.GetTechId(0), 0);
  EXPECT_EQ(modified.GetOwner(), 1);
  int users = 0;
  for (int t = 0; t < kTroopCount; ++t) {
    Troop troop;
    troop.Attach(t);
    users += troop.GetWeaponId() == 500 && troop.GetCountry() == 1 && troop.GetCorps() == 0;
  }
  // Exactly one troop of the player's corps 0 may use the modified weapon; a second user fails as
  // surely as none.
  EXPECT_EQ(users, 1);
  // The twelve technologies: five listed for the tanks (a sixth, named "ｄ", never is), two of
  // them of one group, effects 41 and 70 each once.
  int tanks = 0, hidden = 0, code41 = 0, code70 = 0;
  for (int id = 0; id < 12; ++id) {
    Technology tech;
    tech.Attach(id);
    // Starting rfind at position 0 makes it a test of the name's beginning; the mark further
    // inside a name does not count.
    const bool marked = std::string(tech.GetName()).rfind("ｄ", 0) == 0;
    hidden += marked;
    tanks += tech.GetListKind() == 5 && !marked;
    code41 += tech.HasEffect(41);
    code70 += tech.HasEffect(70);
  }
  EXPECT_EQ(tanks, 5);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(code41, 1);
  EXPECT_EQ(code70, 1);
}

TEST_F(SampleDataTest, ReadingAndWritingAMapGivesItsBytesBack) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  for (const char* name : {"map000.map", "map305.map"}) {
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1);
    // The copy lies beside the generated set and not in it, so the set's own files stay as the
    // generator wrote them.
    std::string copy = (root_ / "copy.map").string();
    ASSERT_EQ(WriteDataFile(DATA_KIND_MAP, copy.c_str()), 1);
    EXPECT_TRUE(ReadBytes(copy) == ReadBytes(InSet(name))) << name;
    fs::remove(copy);
  }
}

}  // namespace sampledata_test_cases
