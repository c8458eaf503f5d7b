// Timers: period on the clock, replacement per (window, id), killing from inside the timer
// procedure, death with the window, one message however late.
#include "platform/os/clock.h"
#include "tests/platform/win_test_util.h"

namespace win_timer_test_cases {

using namespace win;
using wintest::Handlers;
using wintest::MakeTop;

// Checks when timers fire, and how often, on a virtual clock that moves on through RunFor,
// AdvanceVirtualClock or a wait for the next timer. Timers with a procedure log into the shared
// Ticks() list, while those without one reach the window as WM_TIMER. The fixture does not reset
// Ticks(), so a test that reads it clears it first.
class TimerTest : public wintest::WinTest {};

std::vector<std::pair<uintptr_t, uint64_t>>& Ticks() {
  static std::vector<std::pair<uintptr_t, uint64_t>> t;
  return t;
}

void RecordTick(Hwnd, Msg, uintptr_t id, uint32_t) {
  Ticks().push_back({id, os::NowMilliseconds()});
}

// Counts entries of any id in Ticks(), so the list must start empty and no other timer may log
// beside this one.
void KillSelfOnThirdTick(Hwnd h, Msg, uintptr_t id, uint32_t) {
  Ticks().push_back({id, os::NowMilliseconds()});
  if (Ticks().size() == 3) KillTimer(h, id);
}

TEST_F(TimerTest, TicksEveryPeriodOnTheVirtualClock) {
  Ticks().clear();
  Hwnd w = MakeTop(0, 0, 10, 10);
  ASSERT_EQ(SetTimer(w, 16008, 20, RecordTick), 16008u);
  uint64_t start = os::NowMilliseconds();
  headless::RunFor(100);
  ASSERT_EQ(Ticks().size(), 5u);
  for (size_t i = 0; i < Ticks().size(); ++i) {
    EXPECT_EQ(Ticks()[i].first, 16008u);
    // The first tick comes one full period after the start, and one due exactly at the end of the
    // run still counts: 20, 40, 60, 80 and 100.
    EXPECT_EQ(Ticks()[i].second, start + 20 * (i + 1));
  }
}

TEST_F(TimerTest, WaitMessageJumpsToTheNextTimer) {
  Ticks().clear();
  Hwnd w = MakeTop(0, 0, 10, 10);
  // Takes the window's first paint, which the peek below would otherwise find.
  headless::RunUntilIdle();
  uint64_t start = os::NowMilliseconds();
  SetTimer(w, 1, 500, RecordTick);
  Message m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_TRUE(WaitMessage());
  EXPECT_EQ(os::NowMilliseconds(), start + 500);
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_TIMER);
  // Taking the message logs nothing; the dispatch is what calls RecordTick.
  DispatchMessage(&m);
  EXPECT_EQ(Ticks().size(), 1u);
}

TEST_F(TimerTest, SettingTheSameIdAgainReplacesTheTimer) {
  Ticks().clear();
  Hwnd w = MakeTop(0, 0, 10, 10);
  Hwnd v = MakeTop(0, 0, 10, 10);
  SetTimer(w, 9, 100, RecordTick);
  SetTimer(w, 9, 300, RecordTick);  // replaces: one timer, the new period
  SetTimer(v, 9, 300, RecordTick);  // same id on another window: a timer of its own
  uint64_t start = os::NowMilliseconds();
  headless::RunFor(300);
  // Had the 100 ms timer survived, it would have ticked at 100, 200 and 300, making five in all.
  ASSERT_EQ(Ticks().size(), 2u);
  EXPECT_EQ(Ticks()[0].second, start + 300);
  EXPECT_EQ(Ticks()[1].second, start + 300);
}

TEST_F(TimerTest, KilledFromInsideItsProcedure) {
  Ticks().clear();
  Hwnd w = MakeTop(0, 0, 10, 10);
  SetTimer(w, 16001, 16, KillSelfOnThirdTick);
  // Long enough for 62 periods of 16 ms, so a timer that outlived its kill would show.
  headless::RunFor(1000);
  EXPECT_EQ(Ticks().size(), 3u);
  EXPECT_FALSE(KillTimer(w, 16001));
}

TEST_F(TimerTest, DiesWithItsWindow) {
  Ticks().clear();
  Hwnd w = MakeTop(0, 0, 10, 10);
  SetTimer(w, 3, 10, RecordTick);
  DestroyWindow(w);
  headless::RunFor(100);
  EXPECT_TRUE(Ticks().empty());
}

TEST_F(TimerTest, WithoutProcedureTheWindowGetsWmTimer) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  std::vector<WParam> ids;
  Handlers()[w] = [&](Hwnd, Msg m, WParam wp, LParam) -> std::optional<LResult> {
    if (m == WM_TIMER) ids.push_back(wp);
    return std::nullopt;
  };
  SetTimer(w, 2050, 60, nullptr);
  headless::RunFor(120);
  EXPECT_EQ(ids, (std::vector<WParam>{2050, 2050}));
}

TEST_F(TimerTest, ALateQueueGetsOneMessagePerTimer) {
  Hwnd w = MakeTop(0, 0, 10, 10);
  // The loop below takes messages without dispatching them, so a first paint still waiting would
  // never be carried out.
  headless::RunUntilIdle();
  SetTimer(w, 4, 10, nullptr);
  os::AdvanceVirtualClock(1000);  // the program was busy for a hundred periods
  int timers = 0;
  Message m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
    if (m.message == WM_TIMER) ++timers;
  EXPECT_EQ(timers, 1);
}

TEST_F(TimerTest, ThreadTimersGetTheirOwnIds) {
  Ticks().clear();
  uintptr_t a = SetTimer(nullptr, 0, 50, RecordTick);
  uintptr_t b = SetTimer(nullptr, 0, 50, RecordTick);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // The handle names no window, so no timer is made and 0 comes back.
  EXPECT_EQ(SetTimer(reinterpret_cast<Hwnd>(uintptr_t{0x99}), 1, 10, RecordTick), 0u);
  headless::RunFor(50);
  // One tick from each thread timer; the refused 10 ms one would have added five.
  EXPECT_EQ(Ticks().size(), 2u);
  EXPECT_TRUE(KillTimer(nullptr, a));
  EXPECT_TRUE(KillTimer(nullptr, b));
}

}  // namespace win_timer_test_cases
