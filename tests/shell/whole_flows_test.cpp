// The program played from its entry point on the generated set, by scripted input: the title,
// a new campaign and its exercise, Ctrl+C back to the title, a won exercise into chapter 1 and a
// lost map back to the title, a game saved and loaded through the dialogs (and a truncated save
// refused), and the close box's question.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/hq/production_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/operations/exercise_screen.h"
#include "campaign/operations/top_menu.h"
#include "campaign/system/system_menu.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "info/game_message.h"
#include "media/game_palette.h"
#include "platform/av/music.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/scenario.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/host_names.h"
#include "platform/win/file_dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "rules/victory.h"
#include "shell/app_main.h"
#include "shell/wallpaper.h"
#include "tests/rules/playthrough_play.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"

namespace flow_test {
namespace whole_flows_test_cases {

using win::headless::FileDialogAction;

class WholeFlowTest : public FlowWorld {
 protected:
  static int RunProgram() { return WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL); }

  // The modes the title was shown with, in order.
  static std::vector<int> TitleModes() { return campaign_player::TitleModes(); }
  // An operation runs on the map: its windows are open and BkWindow is gone.
  static bool InOperation(int stage_code) {
    return PeekFrameWindow() && GetMapViewWindow() && GetBkWindow() == nullptr &&
           Scenario().GetStageCode() == stage_code;
  }
  static std::string SettingsText() { return ReadFile(InSet("VKTZ2.INI")); }
  // Scripted turns, with the boxes of the rules answered at once (the debug switch that shows
  // none); the switch is off again for the player's own boxes.
  static int Play(int stop_at_turn = 0, bool passive = false) {
    SetDebugFlag(3, 1);
    const int turn = playthrough::PlayOperation(stop_at_turn, passive);
    SetDebugFlag(3, 0);
    // A map that an order ended is announced by the order executor when the order completes,
    // as the turn's end announces one that ended with it.
    win::Message pending;
    if (playthrough::MapEnded() && !win::PeekMessage(&pending, PeekFrameWindow(), UM_GAME_FLOW,
                                                     UM_GAME_FLOW, win::PM_NOREMOVE))
      win::PostMessage(PeekFrameWindow(), UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
    return turn;
  }
};

// The blocks a saved game carries, as they stand.
struct SavedBlocks {
  std::vector<uint8_t> troops, countries, buildings, scenario, progress;
  static std::vector<uint8_t> Copy(const uint8_t* block, GameBlockId id) {
    return std::vector<uint8_t>(block, block + kGameBlockSize[id]);
  }
  static SavedBlocks Now() {
    return {Copy(GetTroopBlock(), BLOCK_TROOP), Copy(GetCountryBlock(), BLOCK_COUNTRY),
            Copy(GetBuildingBlock(), BLOCK_BUILDING), Copy(GetScenarioBlock(), BLOCK_SCENARIO),
            Copy(GetCampaignProgressBlock(), BLOCK_CAMPAIGN_PROGRESS)};
  }
  bool operator==(const SavedBlocks&) const = default;
};

TEST_F(WholeFlowTest, ANewCampaignOpensTheExerciseAndCtrlCGoesBackToTheTitle) {
  // No first track: music stays off for the run, and the player's Bgm is kept.
  std::filesystem::rename(InSet("Midi/S_AMERIC.MID"), InSet("Midi/S_AMERIC.BAK"));
  QueueTitleAnswer(IDM_TITLE_START);
  bool saw_exercise = false;
  ThenWhen([&] {
    if (!InOperation(0)) return false;
    saw_exercise = GetCommentWindow() && GetHqWindow() && GetTroopWindow() && GetLandFormWindow() &&
                   GetMenuBarWindow() && win::IsWindowVisible(GetMapViewWindow());
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_ESCAPE);
  bool kept_after_cancel = false;
  ThenWhen([&] {
    if (ShownDialog() != nullptr) return false;
    kept_after_cancel = InOperation(0);
    QueueTitleAnswer(IDM_TITLE_EXIT);
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);

  const int code = RunProgram();
  std::filesystem::rename(InSet("Midi/S_AMERIC.BAK"), InSet("Midi/S_AMERIC.MID"));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(saw_exercise) << "the exercise's map, comment, HQ and information windows";
  EXPECT_TRUE(kept_after_cancel) << "Cancel keeps the operation";
  EXPECT_EQ(TitleModes(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(StepsDone());
  const std::string ini = SettingsText();
  // Both writes of the close: the operation's windows (first), the information windows (second).
  EXPECT_NE(ini.find("ViewWnd="), std::string::npos);
  EXPECT_NE(ini.find("BasicT="), std::string::npos);
  EXPECT_NE(ini.find("Bgm=1"), std::string::npos) << "the Bgm option is kept without a MIDI track";
}

TEST_F(WholeFlowTest, AWonExerciseLeadsToChapterOneAndALostMapBackToTheTitle) {
  QueueTitleAnswer(IDM_TITLE_START);
  // At the headquarters the player first visits the strengthening (the section menu, the
  // production tab left by its end button, the section menu again left by its return button),
  // then goes to the operations: the first open map is chosen.
  answers_->QueueTopMenu(TOP_MENU_HEADQUARTERS);
  answers_->QueueSectionMenu(SECTION_BUTTON_STRENGTHEN);
  int exercise_turns = 0;
  ThenWhen([&] {
    if (!InOperation(0)) return false;
    exercise_turns = Play();
    return true;
  });
  // The operations are chosen once the headquarters' menu is gone (a second choice queued at
  // once would be taken by the first menu while it closes).
  ThenWhen([&] {
    if (dialog_log::Count(ProductionDlgProc) == 0) return false;
    answers_->QueueTopMenu(TOP_MENU_OPERATIONS);
    return true;
  });
  bool won = false;
  int chapter = -1;
  ThenWhen([&] {
    if (!InOperation(101)) return false;
    won = campaign_player::ReportsSeen() == 1;
    chapter = CampaignProgress().GetChapter();
    QueueTitleAnswer(IDM_TITLE_EXIT);
    Play(0, true);  // the player only waits: the turn limit ends it lost
    return true;
  });
  // The loss is told before the title shows again (the program, ended, gives back its messages).
  std::string told;
  ThenWhen([&] {
    told = GetGameMessageText();
    return !told.empty();
  });

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_GT(exercise_turns, 0);
  EXPECT_TRUE(won) << "the clear report came before map101";
  EXPECT_EQ(dialog_log::Count(SectionMenuDlgProc), 2);
  EXPECT_EQ(dialog_log::Count(ProductionDlgProc), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(chapter, 1);
  EXPECT_EQ(chapter, 1) << "the operations of the top menu started map101 through the selection";
  EXPECT_EQ(told, "作戦失敗しました。") << "the face message box told the loss";
  EXPECT_EQ(TitleModes(), (std::vector<int>{0, 1}));
}

TEST_F(WholeFlowTest, AGameSavedAtTurnThreeLoadsBackAndATruncatedSaveIsRefused) {
  QueueTitleAnswer(IDM_TITLE_START);
  SavedBlocks saved, before_refusal, after_refusal, loaded, resumed;
  std::string save_name;
  win::Hwnd view_before_refusal = nullptr;
  ThenWhen([&] {
    if (!InOperation(0)) return false;
    Play(3);
    // The bar's "save as" command, and the save dialog's proposed name taken.
    win::headless::PlayFileDialog({FileDialogAction::Ok()});
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_SAVE_AS, 0);
    return true;
  });
  ThenWhen([&] {
    if (win::headless::PendingFileDialogActions() != 0 || ShownDialog() != nullptr) return false;
    save_name = GetSavePath();
    saved = SavedBlocks::Now();
    // The game changes after the save.
    Country player;
    player.Attach(1);
    player.SetFunds(1);
    Troop t;
    t.Attach(0);
    t.SetCorps(59);
    win::headless::PlayFileDialog({FileDialogAction::Select(save_name), FileDialogAction::Ok()});
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_LOAD_RECORD, 0);
    return true;
  });
  ThenWhen([&] {
    if (win::headless::PendingFileDialogActions() != 0 || ShownDialog() != nullptr) return false;
    loaded = SavedBlocks::Now();
    // A save cut short: refused with its message, the game in play kept.
    const std::string whole = ReadFile(InSet("GData") / os::HostNameOfGameName(save_name));
    if (whole.size() < 1000) return true;
    std::ofstream(InSet("GData/short.vkg"), std::ios::binary).write(whole.data(), 1000);
    before_refusal = SavedBlocks::Now();
    view_before_refusal = GetMapViewWindow();
    win::ClearMessageBoxLog();
    win::headless::PlayFileDialog({FileDialogAction::Select("short.vkg"), FileDialogAction::Ok()});
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_LOAD_RECORD, 0);
    return true;
  });
  // The system menu stays open in its menu after the refusal.
  ThenCloseSystemMenuAfterItsGreeting();
  bool refused_with_message = false;
  ThenWhen([&] {
    if (win::headless::PendingFileDialogActions() != 0 || ShownDialog() != nullptr) return false;
    after_refusal = SavedBlocks::Now();
    refused_with_message =
        !win::MessageBoxLog().empty() && GetMapViewWindow() == view_before_refusal;
    QueueTitleAnswer(IDM_TITLE_LOAD);
    win::headless::PlayFileDialog({FileDialogAction::Select(save_name), FileDialogAction::Ok()});
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  ThenWhen([&] {
    if (!InOperation(0) || win::headless::PendingFileDialogActions() != 0) return false;
    resumed = SavedBlocks::Now();
    QueueTitleAnswer(IDM_TITLE_EXIT);
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_FALSE(save_name.empty());
  EXPECT_NE(save_name.find("3ﾀｰﾝ.vkg"), std::string::npos) << save_name;
  EXPECT_TRUE(std::filesystem::exists(InSet("GData") / os::HostNameOfGameName(save_name)));
  EXPECT_TRUE(loaded == saved) << "the blocks read back equal the saved ones";
  EXPECT_TRUE(refused_with_message) << "the truncated save is refused by name, the windows stay";
  EXPECT_TRUE(after_refusal == before_refusal) << "the game in play is kept";
  EXPECT_TRUE(resumed == saved) << "the title's load resumes the saved operation";
  EXPECT_EQ(TitleModes(), (std::vector<int>{0, 2, 2}));
}

TEST_F(WholeFlowTest, TheCloseBoxAsksCancelKeepsTheGameAndOkEndsIt) {
  bool alive_after_cancel = false;
  ThenWhen([] {
    if (ShownDialog() == nullptr) return false;  // the title waits for a choice
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 0, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_ESCAPE);
  ThenWhen([&] {
    win::Hwnd box = ShownDialog();
    if (box != nullptr && win::GetWindowOwner(box) == PeekFrameWindow()) return false;
    alive_after_cancel = PeekFrameWindow() != nullptr;
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 0, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(alive_after_cancel);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(std::filesystem::exists(InSet("VKTZ2.INI")));
}

// A close from outside (SIGTERM in the real window) on each screen a new player meets: the
// game ends at once, without its question, whatever modal screens are open.
class ForcedCloseTest : public WholeFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForcedCloseTest, EndsTheGameAtOnce) {
  const bool on_exercise = GetParam();
  if (on_exercise) QueueTitleAnswer(IDM_TITLE_START);
  std::vector<std::string> seen;
  ThenWhen([on_exercise, &seen] {
    win::Hwnd d = ShownDialog();
    if (d == nullptr) return false;
    const bool exercise =
        win::GetWindowLong(d, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(ExerciseDlgProc);
    if (exercise != on_exercise) return false;
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, 0);
    return true;
  });
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(PeekFrameWindow(), nullptr);
  // Ended, the program has given back what its modules kept while it ran: the wallpaper's
  // picture, the game's palette, the music's sequencer, and through the registry of resets the
  // rest, such as the program folder it found.
  EXPECT_FALSE(HasWallpaper());
  EXPECT_EQ(GetGamePalette(), nullptr);
  EXPECT_EQ(av::GetSequencerDeviceId(), 0u);
  EXPECT_STREQ(GetProgramFolder(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ForcedCloseTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "OnTheExerciseScreen" : "OnTheTitle");
                         });

TEST_F(WholeFlowTest, AMissingBaseFileEndsTheProgramWithoutWritingTheSettings) {
  std::filesystem::rename(InSet("forces.frc"), InSet("forces.bak"));
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  const int code = RunProgram();
  std::filesystem::rename(InSet("forces.bak"), InSet("forces.frc"));
  EXPECT_EQ(code, 0);
  ASSERT_GE(win::MessageBoxLog().size(), 2u);
  EXPECT_NE(win::MessageBoxLog().front().text.find("forces.frc"), std::string::npos)
      << win::MessageBoxLog().front().text;
  EXPECT_EQ(win::MessageBoxLog().back().text, " フレームがＮＵＬＬです");
  EXPECT_FALSE(std::filesystem::exists(InSet("VKTZ2.INI")));
}

}  // namespace whole_flows_test_cases
}  // namespace flow_test
