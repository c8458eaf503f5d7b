// The ending: the best corps choosing the picture (level, then kills, then the lower number),
// the zoom's fixed corner and its limits, the credit lines cut at a character, and the window's
// first tick making it clickable, a click then going back to the title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/campaign_classes.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/title/ending_window.h"
#include "core/messages.h"
#include "model/corps.h"
#include "tests/campaign/campaign_world.h"

namespace campaign_test {
namespace ending_test_cases {

// Sets level and kills of corps n in the current game data. The whole kill count goes into slot 2
// and the other four slots are zeroed, so counts left by an earlier case cannot affect the choice.
// A failed ASSERT_EQ leaves only this helper; the calling test goes on.
void SetCorps(int n, int level, int kills) {
  Corps c;
  ASSERT_EQ(c.Attach(n), 1);
  c.SetLevel(level);
  for (int k = 0; k < 5; ++k) c.SetKills(k, k == 2 ? kills : 0);
}

TEST(EndingChoice, TheHighestLevelThenMoreKillsThenTheLowerCorps) {
  GameBlocks blocks;
  struct Case {
    const char* what;
    int levels[9];
    int kills[9];
    // The expected ending is the corps index plus one: in the level tie, corps 1 and 3 both have
    // level 7, and 11 kills beat 10, so index 3 gives ending 4.
    int ending;
  } cases[] = {
      {"one best level", {1, 2, 9, 3, 0, 0, 0, 0, 0}, {50, 50, 0, 50, 0, 0, 0, 0, 0}, 3},
      {"a tie on level: more kills", {4, 7, 1, 7, 0, 0, 0, 0, 0}, {0, 10, 0, 11, 0, 0, 0, 0, 0}, 4},
      {"a tie on both: the lower corps",
       {0, 0, 0, 0, 5, 0, 0, 0, 5},
       {0, 0, 0, 0, 8, 0, 0, 0, 8},
       5},
      {"nothing at all: corps 0", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"the last corps", {1, 1, 1, 1, 1, 1, 1, 1, 2}, {9, 9, 9, 9, 9, 9, 9, 9, 0}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All nine corps are rewritten for each case because the cases share one GameBlocks.
    for (int n = 0; n < 9; ++n) SetCorps(n, c.levels[n], c.kills[n]);
    EXPECT_EQ(SelectEndingNumber(), c.ending);
  }
}

TEST(EndingZoom, EachEndingKeepsItsCornerAndTheWholePictureIsReachedAndKept) {
  struct Case {
    int ending;
    bool right, bottom;
  } cases[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, false, true},
               {5, true, true},   {6, false, true}, {7, true, false}, {8, true, false},
               {9, true, true},   {0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    // Ending 0 takes its start from 5, while GrowEndingRect below still gets the 0: a number
    // outside 1 to 9 has to grow from the bottom right corner, as 5 does.
    const win::Point start = EndingStart(c.ending >= 1 && c.ending <= 9 ? c.ending : 5);
    int left = start.x, top = start.y, width = 640, height = 480;
    EXPECT_EQ(left, c.right ? 1536 : 0);
    EXPECT_EQ(top, c.bottom ? 1152 : 0);
    // The far edges are noted before any growth: 1536 + 640 = 2176 and 1152 + 480 = 1632 for a
    // view starting at the bottom right.
    const int right = left + width, bottom = top + height;
    // The view gains 1536 by 1152 pixels in 384 steps, an average of 4 by 3 a step; the 16 steps
    // beyond that check that a full view stays put.
    for (int step = 0; step < 400; ++step) {
      GrowEndingRect(c.ending, &left, &top, &width, &height);
      ASSERT_GE(left, 0);
      ASSERT_GE(top, 0);
      ASSERT_LE(left + width, kEndingWidth);
      ASSERT_LE(top + height, kEndingHeight);
      ASSERT_EQ(c.right ? left + width : left, c.right ? right : 0)
          << "the fixed left or right edge stays";
      ASSERT_EQ(c.bottom ? top + height : top, c.bottom ? bottom : 0)
          << "the fixed top or bottom edge stays";
      // Steps count from 0, so this is the 384th call.
      if (step == 383) {
        EXPECT_EQ(width, kEndingWidth) << "384 steps show the whole width";
        EXPECT_EQ(height, kEndingHeight);
      }
    }
    EXPECT_EQ(width, kEndingWidth);
    EXPECT_EQ(height, kEndingHeight);
  }
}

TEST(EndingCredits, LinesLoseTheirLineEndsAndAreCutTo79BytesAtACharacter) {
  const std::string ascii80(80, 'a');
  // 78 ASCII bytes and a double-byte character at 79 and 80: the character does not fit.
  const std::string straddling = std::string(78, 'b') + "漢";
  // 77 single bytes and one double-byte character make 79, so nothing is cut.
  const std::string fitting = std::string(77, 'c') + "漢";  // ends exactly at 79
  struct Case {
    std::string line, shown;
  } cases[] = {
      // The bytes read up to the line feed.
      {"Staff\r", "Staff"},
      {"Staff", "Staff"},
      {"\r", ""},
      {ascii80, std::string(79, 'a')},
      {straddling + "\r", std::string(78, 'b')},
      {fitting, fitting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    char out[kCreditLineBytes + 1];
    // The filler means the end of the string has to be written by CutCreditLine, even when the
    // line comes out empty.
    std::memset(out, 'x', sizeof out);
    CutCreditLine(c.line.data(), c.line.size(), out);
    EXPECT_EQ(std::string(out), c.shown);
  }
}

// What the frame was asked of the game's flow.
std::vector<win::WParam> g_flow_requests;
// Stands in for the frame's own procedure: a flow request is noted by its wParam and then goes to
// default handling, so no other screen is started.
win::LResult RecordingFrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_GAME_FLOW) g_flow_requests.push_back(wp);
  return win::DefWindowProc(h, m, wp, lp);
}

class EndingWindowTest : public CampaignWorld {
 protected:
  void SetUp() override {
    CampaignWorld::SetUp();
    // The list is a global and would otherwise carry requests from one test into the next.
    g_flow_requests.clear();
    win::SetWindowLong(frame_, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(RecordingFrameProc));
  }
};

TEST_F(EndingWindowTest, AClickBeforeTheFirstTickIsIgnoredAndOneAfterGoesBackToTheTitle) {
  // The class has to be registered before CreateEndWindow can make a window of it.
  ASSERT_NE(RegisterEndWindowClass(), 0);
  CreateEndWindow(frame_);
  win::Hwnd ending = win::FindWindow("EndWindow", "");
  ASSERT_NE(ending, nullptr);
  win::Rect r = RectOf(ending);
  EXPECT_EQ(r.Width(), 640);
  EXPECT_EQ(r.Height(), 480);
  EXPECT_EQ(r.left, (1024 - 640) / 2) << "at the centre of the desktop";
  EXPECT_EQ(r.top, (768 - 480) / 2);
  // Before the first tick (150 ms) a click does nothing.
  ClickAt(ending, 320, 240);
  // Long enough for the click to be handled, yet well short of the first tick at 150 ms.
  win::headless::RunFor(10);
  ASSERT_TRUE(win::IsWindow(ending));
  EXPECT_TRUE(g_flow_requests.empty());
  // Brings the running time to about 410 ms, past the first tick, so the same click now counts.
  win::headless::RunFor(400);
  ClickAt(ending, 320, 240);
  win::headless::RunFor(10);
  EXPECT_FALSE(win::IsWindow(ending));
  // Comparing the whole list also proves that the request was made once and that the early click
  // was not kept for later.
  EXPECT_EQ(g_flow_requests, std::vector<win::WParam>{8}) << "the title with the whole opening";
}

}  // namespace ending_test_cases
}  // namespace campaign_test
