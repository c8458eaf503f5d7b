// The troops of the sample set's saved games and maps as the game reads them: none holds more
// fuel than its own tank (the weapon's maximum with its corps' and commander's fuel ability).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "model/data_file.h"
#include "model/troop.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"

namespace sample_troops_test_cases {

namespace fs = std::filesystem;

class SampleTroopsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
    ASSERT_EQ(LoadScenarioDataFiles(), 1);
  }
  void TearDown() override { EXPECT_TRUE(win::MessageBoxLog().empty()); }
  GameBlocks blocks_;
};

struct SampleFile {
  DataFileKind kind;
  fs::path path;
};

// Every saved game of GData and every map of the program folder.
std::vector<SampleFile> SampleFiles() {
  const fs::path bin = fs::path(TZ2_BINARY_DIR) / "bin";
  std::vector<SampleFile> out;
  for (const auto& e : fs::directory_iterator(bin / "GData")) {
    std::string ext = e.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".vkg") out.push_back({DATA_KIND_SAVE, e.path()});
  }
  for (const auto& e : fs::directory_iterator(bin))
    if (e.path().extension() == ".map") out.push_back({DATA_KIND_MAP, e.path()});
  return out;
}

TEST_F(SampleTroopsTest, NoTroopOfASampleGameHoldsMoreFuelThanItsTank) {
  const std::vector<SampleFile> files = SampleFiles();
  ASSERT_GE(files.size(), 4u);
  int troops = 0;
  for (const SampleFile& f : files) {
    ASSERT_EQ(ReadDataFile(f.kind, f.path.string().c_str()), 1) << f.path;
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE) continue;
      ++troops;
      EXPECT_LE(t.GetFuel(), t.GetMaxFuel())
          << f.path.filename() << " troop " << i << " weapon " << t.GetWeaponId();
    }
  }
  EXPECT_GT(troops, 0);
}

}  // namespace sample_troops_test_cases
