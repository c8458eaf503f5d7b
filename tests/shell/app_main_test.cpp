/*
 * Runs the program's main loop one pass at a time and, in the frame cases, a real main frame with
 * its game data, fed by posted messages and simulated keys. FrameTest puts a spy in front of the
 * frame's window procedure, so commands and game-flow messages are recorded and still carried out.
 * An idle script answers the screens and boxes that would otherwise wait for a player. The
 * remaining cases check what the loop and the window helpers do when there is no frame or nothing
 * to wait for.
 */
#include "core/app_instance.h"
#include "platform/win/message_box_log_probe.h"
#include "shell/app_main.h"

#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ai/computer_player.h"
#include "ai/computer_player_probe.h"
#include "core/messages.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"
#include "resources/game_resources.h"
#include "shell/window_classes.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/campaign_player.h"

namespace app_main_test_cases {

using MainLoopTest = ShellTest;

TEST_F(MainLoopTest, ComputerStepComesBeforeDeploymentStep) {
  // Both idle jobs are switched on, so the first pass has to choose between them. Switching the
  // computer's turn off afterwards lets the second pass reach the deployment.
  SetComputerTurn(1);
  SetAutoDeploying(1);
  int code = -1;
  ASSERT_TRUE(RunMainLoopPass(nullptr, &code));
  EXPECT_EQ(GetComputerProgress().ticks, 1u)
      << "the computer's step ran and posted a progress step";
  EXPECT_TRUE(IsAutoDeploying()) << "one idle step per empty pass, the computer's first";
  SetComputerTurn(0);
  ASSERT_TRUE(RunMainLoopPass(nullptr, &code));
  EXPECT_FALSE(IsAutoDeploying()) << "nothing to deploy: the deployment ends itself";
}

TEST_F(MainLoopTest, QuitEndsTheLoopWithItsCode) {
  win::Hwnd w = MakeRecordingWindow();
  win::PostMessage(w, win::WM_USER + 5, 1, 2);
  // The quit is delivered only once the queue holds no other posted message, so the message posted
  // before it still gets through.
  win::PostQuitMessage(3);
  EXPECT_EQ(RunMainLoop(nullptr), 3);
  ASSERT_EQ(RecordedFor(w, win::WM_USER + 5).size(), 1u)
      << "messages before the quit are dispatched";
}

TEST_F(MainLoopTest, NothingLeftToWaitForEndsTheLoop) {
  int code = 0;
  // With no message queued and no idle job switched on, the pass returns false and replaces the 0
  // given here by 1.
  EXPECT_FALSE(RunMainLoopPass(nullptr, &code));
  EXPECT_EQ(code, 1);
}

class FrameTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The data blocks exist before the frame is created, and TearDown frees them only after the
    // base class has finished, so nothing that runs in between finds them gone.
    GameBlocks_ = std::make_unique<GameBlocks>();
    // The frame sets up a new campaign from the sample set (read only: nothing closes here).
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
    RegisterGameResources();
    ASSERT_EQ(RegisterMainWindowClasses(), 1);
    // Each title the frame shows starts a new campaign, whose exercise screen is clicked away;
    // the boxes answer OK at once.
    for (int i = 0; i < 4; ++i) QueueTitleAnswer(IDM_TITLE_START);
    // The script holds its own share of the answers, so they stay alive for as long as the script
    // does.
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    // The answers get a turn only when the campaign player had nothing to do.
    win::headless::SetIdleScript([answers] { return campaign_player::Step() || answers->Step(); });
    SetDebugFlag(3, 1);
    frame_ = CreateMainFrame();
    ASSERT_NE(frame_, nullptr);
    SetFrameWindow(frame_);
    // Watch the frame's commands without changing what it does.
    previous_ = reinterpret_cast<win::WndProc>(
        win::SetWindowLong(frame_, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&FrameSpy)));
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    ShellTest::TearDown();
    GameBlocks_.reset();
  }
  // A window procedure has no object to belong to, so this is static, and previous_ has to be
  // static with it.
  static win::LResult FrameSpy(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
    if (msg == win::WM_COMMAND || msg == UM_GAME_FLOW) Recorded().push_back({hwnd, msg, wp, lp});
    return win::CallWindowProc(previous_, hwnd, msg, wp, lp);
  }
  void PumpMainLoop() {
    int code = 0;
    win::Message m;
    // Peeking without removing only asks whether a message is waiting; the pass itself takes it.
    // The loop therefore stops at an empty queue and doesn't go on into a pass with nothing to
    // wait for.
    while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_NOREMOVE) &&
           RunMainLoopPass(accelerators_, &code)) {}
  }
  std::unique_ptr<GameBlocks> GameBlocks_;
  std::shared_ptr<talk_test::CampaignAnswers> answers_ =
      std::make_shared<talk_test::CampaignAnswers>();
  win::Hwnd frame_ = nullptr;
  // Stays null, so that no key becomes a command, until a case loads a table.
  win::Haccel accelerators_ = nullptr;
  static inline win::WndProc previous_ = nullptr;
};

TEST_F(FrameTest, FrameIsMaximisedWithItsCaptionAndAsksForTheTitle) {
  EXPECT_TRUE(win::IsZoomed(frame_));
  EXPECT_EQ(win::GetWindowTextString(frame_), GetProgramTitle());
  EXPECT_NE(GetMdiClient(), nullptr);
  ASSERT_NE(GetBkWindow(), nullptr);
  EXPECT_TRUE(win::IsWindowVisible(GetBkWindow()));
  // The request for the title was posted while the frame was being created. It is dispatched here,
  // by which time the spy is in place to record it.
  PumpMainLoop();
  auto flow = RecordedFor(frame_, UM_GAME_FLOW);
  ASSERT_EQ(flow.size(), 1u);
  EXPECT_EQ(flow[0].wp, GAME_FLOW_RUN_TITLE);
  EXPECT_EQ(flow[0].lp, 0);
}

TEST_F(FrameTest, AcceleratorsReachTheFrameAsCommands) {
  accelerators_ = win::LoadAccelerators(GetAppInstance(), 139);
  ASSERT_NE(accelerators_, nullptr);
  PumpMainLoop();
  // Commands from the start-up are dropped, so the count below begins with the first key.
  Recorded().clear();
  win::headless::PressKeyWith(win::VK_CONTROL, 'C');
  PumpMainLoop();
  // Shift+R opens the battle viewer's test dialog: closed as soon as it is up.
  bool test_dialog = false;
  // The script captures test_dialog by reference, so it has to be replaced before this case
  // returns. It must also close the dialog, because the pump that opened it doesn't come back
  // while the dialog is up.
  win::headless::SetIdleScript([&] {
    win::Hwnd d = win::FindWindow("", "リアルファイトテストver1.2");
    if (d == nullptr) return campaign_player::Step();
    test_dialog = true;
    win::EndDialog(d, 0);
    return true;
  });
  win::headless::PressKeyWith(win::VK_SHIFT, 'R');
  PumpMainLoop();
  win::headless::SetIdleScript(campaign_player::Step);
  EXPECT_TRUE(test_dialog);
  win::headless::PressKey('C');  // no modifier: no command
  PumpMainLoop();
  std::vector<RecordedMessage> commands;
  // The command's number is in the low word of wp; the high word tells where it came from and is
  // left out of the comparison.
  for (const RecordedMessage& m : RecordedFor(frame_, win::WM_COMMAND))
    if (win::LoWord(m.wp) != IDM_END_TURN) commands.push_back(m);  // the exercise's first turn
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(win::LoWord(commands[0].wp), IDM_ABANDON_OPERATION);
  EXPECT_EQ(win::LoWord(commands[1].wp), IDM_REALFIGHT_TEST);
}

TEST_F(FrameTest, ASecondStartReturnsAtOnceAndLeavesTheFirstAlone) {
  GameBlocks_.reset();  // the second start makes and frees its own blocks
  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  EXPECT_TRUE(win::IsWindow(frame_));
  EXPECT_EQ(PeekFrameWindow(), frame_);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ShellTest, GetFrameWindowWithoutAFrameWarnsEachTime) {
  EXPECT_EQ(GetFrameWindow(), nullptr);
  // The second call must warn again: two calls leave two boxes in the log.
  EXPECT_EQ(GetFrameWindow(), nullptr);
  ASSERT_EQ(win::MessageBoxLog().size(), 2u);
  EXPECT_EQ(win::MessageBoxLog()[0].text, " フレームがＮＵＬＬです");
  EXPECT_EQ(win::MessageBoxLog()[0].caption, GetProgramTitle());
}

TEST_F(ShellTest, RegistryHelpersWithoutTheirWindowsDoNothing) {
  EXPECT_EQ(RedrawMapView(), 0);
  DestroyMdiChild(nullptr);
  EXPECT_EQ(GetObserverMask(), 0u);
  SetOrderPending(5);
  // The value comes back as the number that was set, not merely as yes or no.
  EXPECT_EQ(IsOrderPending(), 5u);
}

}  // namespace app_main_test_cases
