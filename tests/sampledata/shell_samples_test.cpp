// The shell's files of the sample set: the country colour tiles of the preview, and the two
// saves, which the game's whole reader takes back as the games they stand for, under the names
// the save dialog proposes for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaign/system/save_load_dialogs.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "media/dib_picture.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"

namespace shell_samples_test_cases {

class ShellSamplesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
    win::ClearMessageBoxLog();
  }
  static std::string InSet(const std::string& name) {
    return std::string(TZ2_BINARY_DIR) + "/bin/" + name;
  }
  GameBlocks blocks_;
};

TEST_F(ShellSamplesTest, TheColourTilesLieAtColourTimes32InRow24) {
  DibPicture tiles(InSet("DATA1/clr_bt1.bmp").c_str());
  ASSERT_TRUE(tiles.HasPixels());
  EXPECT_GE(tiles.GetWidth(), 160);
  EXPECT_GE(tiles.GetHeight(), 40);
  uint32_t seen[5];
  for (int c = 0; c < 5; ++c) {
    seen[c] = tiles.GetPixelColor(32 * c + 16, 24 + 8);
    for (int k = 0; k < c; ++k) EXPECT_NE(seen[c], seen[k]) << "colours " << k << " and " << c;
  }
}

TEST_F(ShellSamplesTest, TheOperationSaveIsMap101AtTurn3WithTwoCountries) {
  const std::string name = "「ｾｲﾗﾝ平原」3ﾀｰﾝ.vkg";
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, InSet("GData/" + name).c_str()), 1);
  Scenario scenario;
  EXPECT_EQ(scenario.GetTurn(), 3);
  EXPECT_EQ(scenario.GetStageCode(), 101);
  EXPECT_EQ(CampaignProgress().GetMode(), 2) << "inside an operation";
  int playing = 0;
  for (int c = 1; c <= 5; ++c) {
    Country country;
    country.Attach(c);
    playing += country.GetControl() >= 2;
  }
  EXPECT_EQ(playing, 2);
  EXPECT_EQ(ProposedSaveName(), name) << "the name the save dialog proposes";
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ShellSamplesTest, TheHeadquartersSaveFollowsTheExerciseWithTheThreeCorps) {
  const std::string name = "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg";
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, InSet("GData/" + name).c_str()), 1);
  CampaignProgress progress;
  EXPECT_EQ(progress.GetMode(), 1) << "at the headquarters";
  EXPECT_EQ(progress.GetChapter(), 1);
  progress.SelectEntry(0);
  EXPECT_NE(progress.GetEntryTurns(), 0);
  EXPECT_NE(progress.GetEntryResult(), 0) << "the exercise was won";
  for (int i = 0; i < 3; ++i) {
    Corps corps;
    corps.Attach(i);
    EXPECT_EQ(corps.GetState(), CORPS_USER) << i;
    EXPECT_NE(corps.GetCommander(), 255) << i;
  }
  EXPECT_EQ(ProposedSaveName(), name);
  // Back at the headquarters the army is the stored army off the map, which the next operation's
  // start takes its sortie corps from; troops still of country 1 would leave every corps empty.
  int stored[3] = {};
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    EXPECT_NE(t.GetCountry(), 1) << "troop " << i << " is still on the exercise map";
    if (t.GetCountry() != COUNTRY_STORED_ARMY) continue;
    EXPECT_NE(t.GetStatus() & TROOP_UNDEPLOYED, 0) << "troop " << i;
    if (t.GetCorps() < 3) ++stored[t.GetCorps()];
  }
  for (int corps = 0; corps < 3; ++corps) EXPECT_GT(stored[corps], 0) << "corps " << corps;
  // The registration after the exercise always names the army; the operations take it as the
  // player's country name.
  EXPECT_NE(std::string(GameImage().GetArmyName()), "");
}

// Back from the won exercise the campaign has the money that exercise leaves (a won exercise
// played through the game's flow and this save agree: tests/campaign/won_exercise_test.cpp):
// more than a new campaign starts with (country 5's funds on the exercise map), the reward and
// the turns' income having outweighed the army's deployment, and some weapon the army owns is
// cheap enough to produce, where a save with no money answers every production card with
// 資金が足りません.
TEST_F(ShellSamplesTest, TheHeadquartersSaveHoldsTheMoneyOfTheWonExercise) {
  ASSERT_EQ(LoadScenarioDataFiles(), 1);
  ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet("map000.map").c_str()), 1);
  Country reserve;
  reserve.Attach(5);
  const int32_t campaign_start = reserve.GetFunds();
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, InSet("GData/「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg").c_str()), 1);
  EXPECT_GT(GetCampaignMoney(), campaign_start);
  EXPECT_LE(GetCampaignMoney(), kMaxFunds);
  CampaignCarryOver store;
  int affordable = 0;
  for (int id = 0; id < kWeaponTypeCount; ++id) {
    Weapon weapon;
    if (!weapon.Attach(id) || store.GetWeaponState(id) != 1) continue;
    affordable += GetCampaignMoney() > 10 * weapon.GetPrice();
  }
  EXPECT_GT(affordable, 0);
}

}  // namespace shell_samples_test_cases
