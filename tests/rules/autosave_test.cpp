// The autosave of an operation: with the option on, "AUTOSAVE.VKG" is written into the CGame
// folder once per new turn, from turn 2 on, when the first country's turn starts; never in turn
// 1 and never with the option off. The file is a saved game the whole reader takes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/options.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "rules/turn_sequence.h"
#include "model/building.h"
#include "tests/rules/playthrough_flow.h"
#include "tests/rules/playthrough_play.h"
#include "tests/rules/playthrough_world.h"

namespace playthrough {
namespace autosave_test_cases {

namespace fs = std::filesystem;

struct TurnStart {
  int turn;
  int country;
  bool saved;
};

class AutoSaveTest : public SampleSetWorld {
 protected:
  void SetUp() override {
    SampleSetWorld::SetUp();
    if (HasFatalFailure()) return;
    char path[kPathBytes];
    MakeCGamePath("AUTOSAVE.VKG", path);
    autosave_ = os::ResolvePath(path).value_or("");
    ASSERT_NE(autosave_.find("/GData/AUTOSAVE.VKG"), std::string::npos) << autosave_;
    fs::remove(autosave_);
    ASSERT_EQ(StartNewGame(), 1);
    const int sortie[3] = {0, 1, 2};
    ASSERT_EQ(StartOperationFromStage(0, sortie), 1);
    // The set-up turn: each corps' commander on an HQ of its own, through the site screen.
    PlaceCommanders();
  }
  void TearDown() override {
    fs::remove(autosave_);
    SampleSetWorld::TearDown();
  }

  // Ends turns until the given turn has started for the first country, noting after every turn
  // start whether the autosave was written (the file is removed after each look).
  std::vector<TurnStart> PlayUntilTurn(int last) {
    std::vector<TurnStart> starts;
    Scenario scenario;
    while (starts.size() < 20) {
      EXPECT_EQ(EndTurn(), 1);
      const bool saved = fs::exists(autosave_);
      starts.push_back({scenario.GetTurn(), scenario.GetCurrentCountry(), saved});
      if (scenario.GetTurn() == last && scenario.GetCurrentCountry() == 1) break;
      fs::remove(autosave_);
    }
    return starts;
  }

  std::string autosave_;
};

TEST_F(AutoSaveTest, WrittenOncePerNewTurnFromTurnTwoAtTheFirstCountrysStart) {
  Options().SetAutoSave(1);
  // The saves the sample set keeps in the folder stay as they are.
  const fs::path folder = fs::path(autosave_).parent_path();
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder)) kept += entry.is_regular_file();
  const std::vector<TurnStart> starts = PlayUntilTurn(4);
  ASSERT_EQ(starts.size(), 7u);
  const TurnStart expected[] = {{1, 1, false}, {1, 2, false}, {2, 1, true}, {2, 2, false},
                                {3, 1, true},  {3, 2, false}, {4, 1, true}};
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(expected[i].turn) + " country " +
                 std::to_string(expected[i].country));
    EXPECT_EQ(starts[i].turn, expected[i].turn);
    EXPECT_EQ(starts[i].country, expected[i].country);
    EXPECT_EQ(starts[i].saved, expected[i].saved);
  }
  // Nothing else is left in the folder: no temporary file of the write.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
  EXPECT_EQ(files, kept + 1);
  EXPECT_EQ(GetDataFileKind(), DATA_KIND_SAVE);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(AutoSaveTest, NothingIsWrittenWithTheOptionOff) {
  Options().SetAutoSave(0);
  for (const TurnStart& start : PlayUntilTurn(3))
    EXPECT_FALSE(start.saved) << "turn " << start.turn;
}

TEST_F(AutoSaveTest, TheAutosaveReadsBackWithTheWholeReader) {
  Options().SetAutoSave(1);
  ASSERT_TRUE(PlayUntilTurn(2).back().saved);
  const int32_t funds = CountryRow(1).GetFunds();
  int troops = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    troops += t.GetWeaponId() != TROOP_NONE;
  }
  ClearGameBlocks();
  Scenario::Reset();
  Troop::ClearAll();
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, autosave_.c_str()), 1);
  Scenario scenario;
  EXPECT_EQ(scenario.GetStageCode(), 0);
  EXPECT_EQ(scenario.GetTurn(), 2);
  EXPECT_EQ(scenario.GetCurrentCountry(), 1);
  EXPECT_EQ(CountryRow(1).GetFunds(), funds) << "saved after the turn's income";
  int read = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    read += t.GetWeaponId() != TROOP_NONE;
  }
  EXPECT_EQ(read, troops);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

}  // namespace autosave_test_cases
}  // namespace playthrough
