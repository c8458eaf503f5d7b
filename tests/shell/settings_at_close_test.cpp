// The settings file written when the game closes, from the title's exit: a file the player may
// not write is left as it is, and a box over the game says once that the changed settings were
// not kept (the close writes the file twice); a writable file is written without a word. A close
// from outside while that box is up (SIGTERM's forced close) ends the game with it. A game ended
// from outside while the file cannot be written opens no box at all: it says so on the standard
// error and ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/window_registry.h"
#include "platform/os/profile.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/system_boxes.h"
#include "shell/app_main.h"
#include "tests/shell/flow_world.h"

namespace flow_test {
namespace settings_at_close_test_cases {

class SettingsAtCloseTest : public FlowWorld {
 protected:
  void TearDown() override {
    chmod(InSet("VKTZ2.INI").c_str(), 0644);
    FlowWorld::TearDown();
  }
  static int RunProgram() { return WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL); }
  // A settings file of a player who turned the music off, read-only when asked.
  void PutSettings(bool read_only) {
    std::ofstream(InSet("VKTZ2.INI"), std::ios::binary) << text_;
    if (read_only) { ASSERT_EQ(chmod(InSet("VKTZ2.INI").c_str(), 0444), 0); }
  }
  // The boxes that said the settings were not kept.
  static int SettingsBoxes() {
    int n = 0;
    for (const win::MessageBoxCall& call : win::MessageBoxLog())
      if (call.text.find("設定ファイル") != std::string::npos) {
        ++n;
        EXPECT_EQ(call.owner, win::GetDesktopWindow()) << "the box holds every window";
        EXPECT_NE(call.text.find(InSet("VKTZ2.INI").string()), std::string::npos) << call.text;
      }
    return n;
  }

  const std::string text_ = "[ヴァルコン Terzane2]\r\nBgm=0\r\n";
};

TEST_F(SettingsAtCloseTest, AFileThatCannotBeWrittenIsToldOnceAndLeftAsItIs) {
  PutSettings(true);
  QueueTitleAnswer(IDM_TITLE_EXIT);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(SettingsBoxes(), 1);
  EXPECT_EQ(ReadFile(InSet("VKTZ2.INI")), text_);
}

TEST_F(SettingsAtCloseTest, AWritableFileIsWrittenWithoutABox) {
  PutSettings(false);
  QueueTitleAnswer(IDM_TITLE_EXIT);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(SettingsBoxes(), 0);
  EXPECT_NE(ReadFile(InSet("VKTZ2.INI")).find("Exepath="), std::string::npos)
      << "the file was written";
}

// The real box, up when the game is ended from outside: the close goes on at once, the box ends
// with the windows, and the game ends as a forced close does.
TEST_F(SettingsAtCloseTest, AForcedCloseWhileTheBoxIsUpEndsTheGame) {
  PutSettings(true);
  win::SetMessageBoxPolicy(
      [](const win::MessageBoxCall& call) { return win::ShowSystemMessageBox(call); });
  bool box_seen = false;
  ThenWhen([&] {
    win::Hwnd box = ShownDialog();
    if (box == nullptr || win::GetWindowTextString(box) != GetProgramTitle() ||
        PeekFrameWindow() == nullptr)
      return false;
    box_seen = !win::IsWindowEnabled(PeekFrameWindow());
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, 0);
    return true;
  });
  QueueTitleAnswer(IDM_TITLE_EXIT);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(box_seen) << "the box came up over the held frame";
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(PeekFrameWindow(), nullptr);
  EXPECT_EQ(SettingsBoxes(), 1) << "said once, even though the second close wrote nothing more";
  EXPECT_EQ(ReadFile(InSet("VKTZ2.INI")), text_);
}

// Ended from outside (SIGTERM, SIGINT, SIGHUP, the session's end) on the title, with the file
// read-only: no box waits for an answer nobody gives; the standard error says the settings were
// not kept, naming the file, and the file is left as it was. The title's own exit, a close the
// player chose, still gets the box.
TEST_F(SettingsAtCloseTest, AGameEndedFromOutsideSaysItOnTheStandardErrorWithoutABox) {
  PutSettings(true);
  ThenWhen([] {
    if (ShownDialog() == nullptr || PeekFrameWindow() == nullptr) return false;
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, win::kCloseFromOutside);
    return true;
  });
  ::testing::internal::CaptureStderr();
  const int code = RunProgram();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(PeekFrameWindow(), nullptr);
  EXPECT_EQ(SettingsBoxes(), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty()) << win::MessageBoxLog()[0].text;
  EXPECT_NE(err.find("could not be written"), std::string::npos) << err;
  EXPECT_NE(err.find(InSet("VKTZ2.INI").string()), std::string::npos) << err;
  EXPECT_EQ(ReadFile(InSet("VKTZ2.INI")), text_);
}

// A settings file too large to be read (over 1 MiB) is told once, at the start, in a box that
// names it; the game runs with the defaults, and the close replaces the file with one of the
// settings alone, which the next start reads without a word.
TEST_F(SettingsAtCloseTest, AFileTooLargeIsToldOnceAtTheStartAndReplacedAtTheClose) {
  std::ofstream(InSet("VKTZ2.INI"), std::ios::binary)
      << text_ << ";" << std::string(os::kMaxProfileFileBytes, 'n') << "\r\n";
  QueueTitleAnswer(IDM_TITLE_EXIT);
  EXPECT_EQ(RunProgram(), 0);
  int told = 0;
  for (const win::MessageBoxCall& call : win::MessageBoxLog())
    if (call.text.find("大きすぎる") != std::string::npos) {
      ++told;
      EXPECT_NE(call.text.find(InSet("VKTZ2.INI").string()), std::string::npos) << call.text;
    }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(SettingsBoxes(), 1) << "the start's box alone: the close wrote the file";
  const std::string written = ReadFile(InSet("VKTZ2.INI"));
  EXPECT_LT(written.size(), 4096u);
  EXPECT_NE(written.find("Bgm=1"), std::string::npos) << "the defaults the game ran with";
  win::ClearMessageBoxLog();
  QueueTitleAnswer(IDM_TITLE_EXIT);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty()) << win::MessageBoxLog()[0].text;
}

}  // namespace settings_at_close_test_cases
}  // namespace flow_test
