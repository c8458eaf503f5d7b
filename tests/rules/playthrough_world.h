// The world of the tests that play the sample set: the generator writes the whole set into a
// temporary program folder once per suite; each test starts from empty game blocks with that
// folder as the program folder, its default settings, a fixed clock and boxes that answer at once
// (confirmations with OK through the debug switch that shows none).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "map/order_code.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "resources/game_resources.h"
#include "shell/window_classes.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/dialog_log.h"

namespace playthrough {

class SampleSetWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ =
        std::filesystem::temp_directory_path() / ("tz2_playthrough_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    const std::string command = generator + " " + root_.string() + " > /dev/null";
    generated_ = std::filesystem::exists(generator) && std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  void SetUp() override {
    ASSERT_TRUE(generated_) << "the sample set could not be generated";
    os::UseVirtualClock(0, 946684800);
    os::SetProgramFolderOverride(root_.string() + "/");
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
    SetDebugFlag(3, 1);
    // The flow's BkWindow is made when the headquarters screens are asked for.
    RegisterGameResources();
    RegisterMainWindowClasses();
    // The talks of the campaign and the map are answered by clicks, as a player would; the
    // notices come up with the set's pictures and the player clicks each away.
    std::shared_ptr<talk_test::CampaignAnswers> answers = talks_;
    win::headless::SetIdleScript(
        [answers] { return answers->Step() || dialog_log::ClickAwayANotice(); });
  }
  void TearDown() override { win::headless::SetIdleScript(nullptr); }

  static inline std::filesystem::path root_;
  static inline bool generated_ = false;
  GameBlocks blocks_;
  std::shared_ptr<talk_test::CampaignAnswers> talks_ =
      std::make_shared<talk_test::CampaignAnswers>();
};

}  // namespace playthrough
