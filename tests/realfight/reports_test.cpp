// The viewer's reports: the 20-line message log and its window, the error mode and the boxes
// that always show, texts cut at character boundaries, and the whole-file reader that gives up
// without ending the program.
#include <gtest/gtest.h>

#include <string>

#include "media/whole_file.h"
#include "platform/headless/headless.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "realfight/debug_windows.h"
#include "realfight/debug_windows_probe.h"
#include "realfight/realfight_report.h"
#include "realfight/realfight_report_probe.h"
#include "tests/realfight/viewer_world.h"
#include "tests/support/golden.h"

namespace reports_test_cases {

using namespace realfight_test;

class ReportsTest : public ViewerWorld {};

TEST_F(ReportsTest, TheTwentyFirstLineReplacesTheFirstAndTheWindowShowsNineteen) {
  for (int i = 1; i <= 21; ++i) LogDebugMessage(("line " + std::to_string(i)).c_str());
  const std::vector<const char*> lines = GetDebugLogLines();
  // Stops the test on a wrong count, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_STREQ(lines.front(), "line 2");
  EXPECT_STREQ(lines.back(), "line 21");
  // The log window, opened with the developer windows (Left Ctrl held as the viewer shows).
  win::headless::KeyDown(win::VK_LCONTROL);
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  win::headless::KeyUp(win::VK_LCONTROL);
  ASSERT_NE(GetLogWindow(), nullptr);
  ResetRealFightReports();
  for (int i = 1; i <= 21; ++i) LogDebugMessage(("line " + std::to_string(i)).c_str());
  // Pending messages are handled before the capture, so the picture shows the lines just logged.
  win::headless::RunUntilIdle();
  win::Rect r;
  win::GetWindowRect(GetLogWindow(), &r);
  win::Point client{0, 0};
  // The capture covers the whole desktop, so the client area's origin is needed in screen
  // coordinates.
  win::ClientToScreen(GetLogWindow(), &client);
  const gdi::Surface shot = win::CaptureDesktop();
  win::Rect inside;
  win::GetClientRect(GetLogWindow(), &inside);
  // Row 19 is probed from y = 19 * 20 = 380 to 386. The client area must reach that far, or a
  // missing line could be mere clipping.
  ASSERT_GE(inside.Height(), 386);  // room for a 20th line
  // Counts black pixels in the top 6 pixels of a 20-pixel text row, 200 pixels wide; row 3 covers
  // y 60 to 66 of the client area.
  auto ink_in_row = [&](int row) {
    const gdi::Rect area{client.x, client.y + row * 20, client.x + 200, client.y + row * 20 + 6};
    return golden::CountInk(shot, area, gdi::Rgb(0, 0, 0));
  };
  for (int row = 0; row < 19; ++row) EXPECT_GT(ink_in_row(row), 0) << row;
  EXPECT_EQ(ink_in_row(19), 0);  // 19 lines: y stays below 380
  CloseRealFight();
}

TEST_F(ReportsTest, TheModeChoosesLogOrBoxAndForcedBoxesRestoreIt) {
  ReportRealFightMessage("to the log");
  EXPECT_TRUE(win::MessageBoxLog().empty());
  EXPECT_STREQ(GetDebugLogLines().back(), "to the log");
  // Forcing returns the mode it replaces, which must be handed back to RestoreErrorMode; that call
  // in turn returns the forced mode, 1.
  const int previous = ForceErrorBoxes();
  EXPECT_EQ(previous, 0);
  ReportRealFightError("in ", "a box");
  ReportRealFightCode("code", 0x887601C2);
  ReportRealFightValue("value", -7);
  EXPECT_EQ(RestoreErrorMode(previous), 1);
  EXPECT_EQ(GetErrorMode(), 0);
  // The mode is 0 again here, yet these three calls still open boxes, unlike
  // ReportRealFightMessage below.
  ShowRealFightMessageBox("always");
  ShowRealFightValueBox("always", 12);
  EXPECT_EQ(ShowRealFightErrorBox("always ", "joined"), win::IDOK);
  ReportRealFightMessage("to the log again");
  const auto& boxes = win::MessageBoxLog();
  // Three reports made while boxes were forced and three direct boxes; the two messages sent in
  // mode 0 add none.
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0].text, "in a box");
  EXPECT_EQ(boxes[1].text, "code 887601c2 ");
  EXPECT_EQ(boxes[2].text, "value       -7 ");
  EXPECT_EQ(boxes[3].text, "always");
  EXPECT_EQ(boxes[4].text, "always       12 ");
  EXPECT_EQ(boxes[5].text, "always joined");
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, "DureZezud 3ZAdir ERROR ");
    EXPECT_EQ(box.type, win::MB_OK);
  }
}

TEST_F(ReportsTest, TextsAreCutAt511AndLogLinesAt128AtCharacterBoundaries) {
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "あ";  // 600 bytes of double-byte characters
  ShowRealFightErrorBox("x", wide.c_str());    // 1 + 600 bytes: cut to 511, ending on a character
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  // The one-byte "x" shifts the pairs: 1 + 255 * 2 = 511, so the limit falls exactly on a
  // character's end.
  EXPECT_EQ(win::MessageBoxLog()[0].text.size(), 511u);
  ShowRealFightMessageBox(wide.c_str());
  // Without the prefix, byte 511 would be the first half of the 256th character, so the cut falls
  // back to 255 * 2 = 510.
  EXPECT_EQ(win::MessageBoxLog()[1].text.size(), 510u);
  LogDebugMessage(("y" + wide).c_str());
  // A 64th character would need 1 + 64 * 2 = 129 bytes, one over the limit.
  EXPECT_EQ(std::string(GetDebugLogLines().back()).size(), 127u);  // "y" and 63 characters
  LogDebugMessage(wide.c_str());
  EXPECT_EQ(std::string(GetDebugLogLines().back()).size(), 128u);
}

TEST_F(ReportsTest, AFileThatCannotBeReadIsGivenUpWithoutEndingTheProgram) {
  for (int answer : {win::IDABORT, win::IDIGNORE}) {
    win::SetMessageBoxPolicy(win::AnswerAlways(answer));
    win::ClearMessageBoxLog();
    // Starts non-empty so that the check below proves a failed read clears the caller's vector.
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(
        ReadWholeFile((std::string(TZ2_BINARY_DIR) + "/bin/no_such_file.wav").c_str(), &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(win::MessageBoxLog().empty());
    EXPECT_EQ(win::MessageBoxLog()[0].caption, "デイスクエラー");
    win::Message m;
    bool quit = false;
    // Drains the whole queue, because a request to end the program would show up as a WM_QUIT
    // message.
    while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE))
      quit = quit || m.message == win::WM_QUIT;
    EXPECT_FALSE(quit);
  }
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(
      ReadWholeFile((std::string(TZ2_BINARY_DIR) + "/bin/Data3/tikei.xxv").c_str(), &bytes));
  EXPECT_GT(bytes.size(), 100u);
}

}  // namespace reports_test_cases
