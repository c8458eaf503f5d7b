// The sample campaign as a player meets it: every briefing shows its own map.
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

}  // namespace sample_campaign_test_cases
