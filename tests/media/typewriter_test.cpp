// The typewriter against a host that records its notifications.
#include <string>
#include <vector>

#include "media/typewriter.h"
#include "media_fixture.h"
#include "platform/os/clock.h"

namespace typewriter_test_cases {

std::vector<std::string> g_log;
win::Hwnd g_host = nullptr;

win::LResult HostProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg != UM_TYPEWRITER) return win::DefWindowProc(hwnd, msg, wp, lp);
  switch (wp) {
    case TYPEWRITER_CHAR: {
      auto* c = reinterpret_cast<TypewriterChar*>(lp);
      g_log.push_back(std::string(c->text) + "@" + std::to_string(c->row) + "," +
                      std::to_string(c->column));
      break;
    }
    case TYPEWRITER_PAGE_FULL:
      g_log.push_back("page");
      break;
    case TYPEWRITER_NEW_LINE:
      g_log.push_back("line" + std::to_string(lp));
      break;
    case TYPEWRITER_SKIP:
      g_log.push_back("skip");
      break;
    case TYPEWRITER_DONE:
      g_log.push_back("done");
      break;
  }
  return 0;
}

class TypewriterTest : public media_test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    g_log.clear();
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "TypewriterHost";
    win::RegisterClass(wc);
    g_host = win::CreateWindowEx(0, "TypewriterHost", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
  }
  std::string Run(const char* text, int rows, int columns, uint8_t flags = TYPEWRITER_NO_WAIT,
                  int length = -1) {
    g_log.clear();
    TypewriterRequest r;
    r.rows = static_cast<uint8_t>(rows);
    r.columns = static_cast<uint8_t>(columns);
    r.text = text;
    r.marker = "\r\n";
    r.flags = flags;
    EXPECT_EQ(RunTypewriter(g_host, &r, length), 1);
    std::string all;
    for (auto& e : g_log) all += e + " ";
    return all;
  }
};

struct TypeCase {
  const char* name;
  const char* text;
  int rows, columns;
  const char* expected;
};

TEST_F(TypewriterTest, LineBreaksPagesAndClosingMarks) {
  const TypeCase cases[] = {
      {"empty", "", 3, 26, "done "},
      {"half_width", "ab", 3, 26, "a@0,0 b@0,1 done "},
      {"crlf_breaks_and_draws_nothing", "a\r\nb", 3, 26, "a@0,0 line1 b@1,0 done "},
      {"lone_control_skipped",
       "a\x01"
       "b",
       3, 26, "a@0,0 b@0,1 done "},
      // Line length 6: four cells; the third full-width character starts a new line...
      {"full_width_wraps", "あいう", 3, 6, "あ@0,0 い@0,2 line1 う@1,0 done "},
      // ...unless it is a closing mark, which hangs into the last two cells.
      {"closing_mark_hangs", "あい。", 3, 6, "あ@0,0 い@0,2 。@0,4 done "},
      // One line per page: the character that did not fit comes first on the new page.
      {"page_full", "あいう", 1, 6, "あ@0,0 い@0,2 line1 page う@0,0 done "},
      // A line too short for any full-width character does not loop for ever.
      {"tiny_line", "あい", 1, 3, "あ@0,0 line1 page い@0,0 done "},
  };
  for (const TypeCase& c : cases) EXPECT_EQ(Run(c.text, c.rows, c.columns), c.expected) << c.name;
}

// A page of 0 lines (rows 0 in horizontal writing, columns 0 in vertical) is typed as a page of
// one line: the text ends instead of waiting for ever on a full page.
TEST_F(TypewriterTest, APageOfNoLinesIsTypedAsOneLine) {
  EXPECT_EQ(Run("あい", 0, 26), "あ@0,0 い@0,2 done ");
  EXPECT_EQ(Run("a\r\nb", 0, 26), "a@0,0 line1 page b@0,0 done ");
  EXPECT_EQ(Run("あい", 26, 0, TYPEWRITER_VERTICAL | TYPEWRITER_NO_WAIT), "あ@0,0 い@1,0 done ");
  EXPECT_EQ(Run("", 0, 0), "done ");
}

TEST_F(TypewriterTest, TextCutInsideADoubleByteCharacterEnds) {
  const char text[] = "あい";
  EXPECT_EQ(Run(text, 3, 26, TYPEWRITER_NO_WAIT, 3), "あ@0,0 done ");
  const char lone[] = {'a', static_cast<char>(0x82), 0};
  EXPECT_EQ(Run(lone, 3, 26), "a@0,0 done ");
}

TEST_F(TypewriterTest, WaitsByThePauseTable) {
  win::headless::SetEmptyPollStep(0);
  uint64_t start = os::NowMilliseconds();
  Run("a。", 3, 26, 0);
  // "a" waits 2 ticks, "。" 7 ticks, 16 ms each.
  EXPECT_EQ(os::NowMilliseconds() - start, 9u * 16u);
}

TEST_F(TypewriterTest, AClickInTheHostAsksForASkip) {
  win::headless::SetIdleScript([n = 0]() mutable {
    if (n++ == 0) {
      win::headless::Click(10, 10);
      return true;
    }
    return false;
  });
  std::string log = Run("abc", 3, 26, 0);
  EXPECT_NE(log.find("skip"), std::string::npos) << log;
}

TEST_F(TypewriterTest, SecondRunDuringARunIsRefused) {
  static int second = -1;
  second = -1;
  win::headless::SetIdleScript([] {
    if (second == -1) {
      TypewriterRequest r;
      r.text = "x";
      r.rows = 3;
      r.columns = 26;
      second = RunTypewriter(g_host, &r);
    }
    return false;
  });
  Run("ab", 3, 26, 0);
  EXPECT_EQ(second, 0);
}

}  // namespace typewriter_test_cases
