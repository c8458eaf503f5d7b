// The longest stretch of work between two pumps of the message queue while the computer plays a
// sample map alone: every pump (the window system asking the display for its events,
// platform/win/pump_probe.h) ends a stretch, and the stretch is the thread's CPU time since the
// pump before. A stretch longer than one 16 ms tick is a moment in which the real window takes no
// input and stops drawing.
//
// Each sample map is one case, played as the soak plays it (tests/support/computer_play.h), up to
// the map's end or its turn limit (or TZ2_PUMP_TURNS turns). Counters: the longest stretch (ms of CPU),
// how many stretches passed 16 ms, the pumps, and the turn reached.
//
//   TZ2_BACKEND=headless build/bin/tz2_pump_bench [--benchmark_filter=Pumps/21/]   (a stage number)
//   python3 bench/pump_stretches.py build/bin/tz2_pump_bench      (every map, the table)
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_case.h"
#include "bench/sample_frame_desk.h"
#include "core/stage_table.h"
#include "model/scenario.h"
#include "platform/win/pump_probe.h"
#include "tests/support/computer_play.h"

namespace {

constexpr double kTickMs = 16.0;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// With TZ2_PUMP_TRACE set, a timer on the thread's CPU clock, armed again at every pump, writes
// the stack (raw addresses, for addr2line -f -C -e tz2_pump_bench) to standard error whenever a
// stretch passes one tick: where the work is that keeps the pump waiting.
class StretchTracer {
 public:
  StretchTracer() {
    if (std::getenv("TZ2_PUMP_TRACE") == nullptr) return;
    struct sigaction sa {};
    sa.sa_handler = [](int) {
      void* frames[48];
      const int n = backtrace(frames, 48);
      static const char kHead[] = "stretch past 16 ms at:\n";
      if (write(2, kHead, sizeof kHead - 1) < 0) return;
      backtrace_symbols_fd(frames, n, 2);
    };
    sigaction(SIGPROF, &sa, nullptr);
    sigevent ev{};
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = SIGPROF;
    ev._sigev_un._tid = static_cast<int>(gettid());
    on_ = timer_create(CLOCK_THREAD_CPUTIME_ID, &ev, &timer_) == 0;
  }
  ~StretchTracer() {
    if (on_) timer_delete(timer_);
  }
  StretchTracer(const StretchTracer&) = delete;
  StretchTracer& operator=(const StretchTracer&) = delete;
  void Arm() { Set(static_cast<long>(kTickMs * 1e6)); }
  void Disarm() { Set(0); }

 private:
  void Set(long ns) {
    if (!on_) return;
    itimerspec spec{};
    spec.it_value.tv_nsec = ns;
    timer_settime(timer_, 0, &spec, nullptr);
  }
  bool on_ = false;
  timer_t timer_{};
};

// The stretches between pumps: the longest, and how many passed one tick.
struct Stretches {
  double last = 0;
  double longest = 0;
  int over_tick = 0;
  uint64_t pumps = 0;
  int longest_turn = 0;
  StretchTracer tracer;
  void Start() {
    last = ThreadCpuMs();
    longest = 0;
    over_tick = 0;
    pumps = 0;
    tracer.Arm();
  }
  void Pump() {
    const double now = ThreadCpuMs();
    const double stretch = now - last;
    if (stretch > longest) {
      longest = stretch;
      Scenario scenario;
      longest_turn = scenario.GetTurn();
    }
    if (stretch > kTickMs) ++over_tick;
    ++pumps;
    tracer.Arm();
    last = ThreadCpuMs();  // the listener's own reading is not the game's work
  }
};

void BM_LongestStretchBetweenPumps(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const char* turns_env = std::getenv("TZ2_PUMP_TURNS");
  const int turns = turns_env != nullptr ? std::atoi(turns_env) : 0;
  Stretches stretches;
  int turn = 0;
  for (auto _ : state) {
    SampleSetFolder();  // generated before the clock starts
    computer_play::ComputerPlay world(SampleSetFolder());
    if (!world.SetUpOperation(stage)) {
      state.SkipWithError("the operation could not be set up");
      break;
    }
    stretches.Start();
    win::pump_probe::SetPumpListener([&stretches] { stretches.Pump(); });
    const bool played = world.Play(turns);
    win::pump_probe::SetPumpListener(nullptr);
    stretches.tracer.Disarm();
    Scenario scenario;
    turn = scenario.GetTurn();
    if (!played) {
      state.SkipWithError("the map did not play to its end");
      break;
    }
  }
  state.SetLabel(StageMapName(stage));
  state.counters["longest_ms"] = stretches.longest;
  state.counters["over_16ms"] = stretches.over_tick;
  state.counters["pumps"] = static_cast<double>(stretches.pumps);
  state.counters["turn"] = turn;
  state.counters["longest_at_turn"] = stretches.longest_turn;
}

}  // namespace

TZ2_BENCHMARK(BM_LongestStretchBetweenPumps)->DenseRange(0, kStageCount - 1)->Iterations(1)->Unit(benchmark::kSecond);
