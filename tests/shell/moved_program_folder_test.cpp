// The program folder moved after a first run: the game is started and ended in its folder (which
// writes the settings file, naming that folder), the folder is renamed, and the game is started
// in its new place. Every folder the settings named is found again there: the start removes the
// temporary files a killed save left in the new saves' folder (and the one a killed settings
// write left beside the settings file), LOAD opens on it and lists the
// player's saves, a save from the menu bar and the automatic save of the next turn land in it,
// and the settings file written at the end names the new place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "campaign/title/title_parts.h"
#include "core/chosen_file.h"
#include "core/settings.h"
#include "model/scenario.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/profile.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "rules/turn_sequence.h"
#include "shell/app_main.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/game_state_reset.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace flow_test {
namespace moved_program_folder_test_cases {

namespace fs = std::filesystem;
using win::headless::FileDialogAction;

class MovedProgramFolderTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    moved_ = fs::path(root_.string() + "_moved");
    fs::remove_all(moved_);
  }
  void TearDown() override {
    // The suite's folder is back where the other tests find it.
    if (fs::exists(moved_) && !fs::exists(root_)) fs::rename(moved_, root_);
    fs::remove_all(moved_);
    os::SetProgramFolderOverride(root_.string() + "/");
    FlowWorld::TearDown();
  }
  static int RunProgram() { return WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL); }
  // Everything put back as at a test's start, for the second run, in `folder`.
  void StartAgainIn(const std::string& folder) {
    ResetGameState();
    win::ClearFileDialogLog();
    win::headless::SetVirtualTimeLimit(kVirtualTimeLimitMs);
    os::SetProgramFolderOverride(folder);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    std::shared_ptr<Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] {
      return steps->RunNext() || campaign_player::Step() || answers->Step() ||
             dialog_log::ClickAwayANotice();
    });
  }
  // The settings file's value of a key, "" when it has none.
  static std::string Setting(const fs::path& folder, const char* key) {
    char value[kPathBytes] = {};
    os::GetPrivateProfileString(GetSettingsSection(), key, "", value, sizeof value,
                                (folder / "VKTZ2.INI").string());
    return value;
  }

  // The path with the game's separators as the host's ('\\' and '/' name the same folders).
  static std::string Slashed(std::string path) {
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  }

  fs::path moved_;
};

TEST_F(MovedProgramFolderTest, EveryFolderTheSettingsNameIsFoundAgainInTheNewPlace) {
  const std::string first = root_.string() + "/", now = moved_.string() + "/";
  // The first run: the title's exit, which writes the settings file naming this folder.
  QueueTitleAnswer(IDM_TITLE_EXIT);
  ASSERT_EQ(RunProgram(), 0);
  ASSERT_EQ(Setting(root_, "Exepath"), first);
  ASSERT_EQ(Setting(root_, "CGame"), first + "GData\\");
  // A player who has begun a campaign, with the hot-seat game among the saves and a save that a
  // killed write left half-done.
  os::WritePrivateProfileString(GetSettingsSection(), "RunningCamp", "1",
                                (root_ / "VKTZ2.INI").string());
  fs::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                root_ / "GData" / hotseat::kFileName, fs::copy_options::overwrite_existing);
  std::ofstream(root_ / "GData" / "half.vkg.tmp") << "cut short";
  // And a settings write killed before its end, which left its temporary twin.
  std::ofstream(root_ / "VKTZ2.INI.k1ll3d.tmp") << "[ヴァルコン Terzane2]\r\nVersion=";

  // The folder moved, and the game started in its new place.
  fs::rename(root_, moved_);
  StartAgainIn(now);
  std::string load_folder;
  bool stale_gone = false;
  QueueTitleAnswer(IDM_TITLE_LOAD);
  ThenWhen([&] {
    win::Hwnd d = ShownDialog();
    if (d == nullptr ||
        win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TitleMenuDlgProc))
      return false;
    stale_gone = !fs::exists(moved_ / "GData" / "half.vkg.tmp") &&
                 !fs::exists(moved_ / "VKTZ2.INI.k1ll3d.tmp");
    // The save is chosen from the list the dialog opens on.
    win::headless::PlayFileDialog(
        {FileDialogAction::Select(hotseat::kFileName), FileDialogAction::Ok()});
    return true;
  });
  // The game loaded: a save from the menu bar under the proposed name, then both sides' turns
  // ended, which writes the automatic save at the start of turn 2.
  std::string saved;
  ThenWhen([&] {
    if (GetMapViewWindow() == nullptr || ShownDialog() != nullptr || GetBkWindow() != nullptr)
      return false;
    const auto& log = win::FileDialogLog();
    if (!log.empty()) load_folder = log.front().initial_folder;
    win::headless::PlayFileDialog({FileDialogAction::Ok()});
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_SAVE_AS, 0);
    return true;
  });
  ThenWhen([&] {
    if (win::headless::PendingFileDialogActions() != 0 || ShownDialog() != nullptr) return false;
    saved = GetChosenFilePath();  // the save just written
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  ThenWhen([] {
    if (GetCurrentCountry() != hotseat::kSecond || ShownDialog() != nullptr) return false;
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  ThenWhen([] {
    if (Scenario().GetTurn() != 2 || GetCurrentCountry() != hotseat::kFirst ||
        ShownDialog() != nullptr)
      return false;
    QueueTitleAnswer(IDM_TITLE_EXIT);
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());

  EXPECT_TRUE(stale_gone) << "the start's clean-up in the new saves' and program folders";
  EXPECT_EQ(Slashed(load_folder), now + "GData/") << "LOAD opens on the new saves' folder";
  EXPECT_EQ(Slashed(saved).rfind(now + "GData/", 0), 0u) << saved;
  EXPECT_TRUE(!saved.empty() && fs::exists(os::ResolvePath(saved).value_or(""))) << saved;
  EXPECT_TRUE(fs::exists(moved_ / "GData" / "AUTOSAVE.VKG")) << "the autosave in the new place";
  EXPECT_FALSE(fs::exists(root_)) << "nothing was written where the game was";
  // The settings file names the new place.
  EXPECT_EQ(Setting(moved_, "Exepath"), now);
  EXPECT_EQ(Setting(moved_, "CDdrive"), now);
  EXPECT_EQ(Slashed(Setting(moved_, "CGame")), now + "GData/");
  EXPECT_EQ(Setting(moved_, "Game"), now);
  EXPECT_EQ(Setting(moved_, "Solo"), now + "Samap\\");
  EXPECT_EQ(Setting(moved_, "BData"), now + "DATA1\\");
}

}  // namespace moved_program_folder_test_cases
}  // namespace flow_test
