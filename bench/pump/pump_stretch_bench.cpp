// The longest stretch of work between two pumps of the message queue while the computer plays a
// sample map alone: every pump (the window system asking the display for its events,
// platform/win/pump_probe.h) ends a stretch, and the stretch is the thread's CPU time since the
// pump before. A stretch longer than one 16 ms tick is a moment in which the real window takes no
// input and stops drawing.
//
// Each sample map is one case, played as the soak plays it (tests/support/computer_play.h), up to
// the map's end or its turn limit (or TZ2_PUMP_TURNS turns). Counters: the longest stretch (ms of
// CPU), how many stretches passed 16 ms, the pumps, and the turn reached.
//
//   TZ2_BACKEND=headless build/bin/tz2_pump_bench [--benchmark_filter=Pumps/21/]   (a stage number)
//   python3 bench/pump_stretches.py build/bin/tz2_pump_bench      (every map, the table)
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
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
// stretch passes one tick: where the work is that keeps the pump waiting. With TZ2_PUMP_PROFILE
// set instead, the timer samples the stack every half millisecond of CPU, and a stretch that
// passes one tick writes all its samples ("sample" lines of raw addresses, after a "stretch"
// line with its length and where the program is loaded): what the whole stretch is made of, not
// only where it passed the tick. The thread's CPU timer is seen at the system's clock ticks, so
// the samples come some 4 ms apart.
class StretchTracer {
 public:
  StretchTracer() {
    profile_ = std::getenv("TZ2_PUMP_PROFILE") != nullptr;
    if (std::getenv("TZ2_PUMP_TRACE") == nullptr && !profile_) return;
    struct sigaction sa {};
    sa.sa_handler = profile_ ? Sample : WriteStack;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
    sigevent ev{};
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = SIGPROF;
    ev._sigev_un._tid = static_cast<int>(gettid());
    on_ = timer_create(CLOCK_THREAD_CPUTIME_ID, &ev, &timer_) == 0;
    if (profile_) {
      void* warm[4];
      backtrace(warm, 4);  // loads the unwinder before any signal needs it
    }
  }
  ~StretchTracer() {
    if (on_) timer_delete(timer_);
  }
  StretchTracer(const StretchTracer&) = delete;
  StretchTracer& operator=(const StretchTracer&) = delete;
  void Arm() {
    if (profile_) {
      g_samples = 0;
      Set(kSampleNs, kSampleNs);
    } else {
      Set(static_cast<long>(kTickMs * 1e6), 0);
    }
  }
  void Disarm() { Set(0, 0); }
  // A stretch of `ms` ended: its samples, when it passed one tick.
  void Ended(double ms) {
    if (!profile_ || ms <= kTickMs) return;
    Set(0, 0);
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&Sample), &self);
    std::fprintf(stderr, "stretch %.1f ms, %d samples, program at %p\n", ms, g_samples,
                 self.dli_fbase);
    for (int i = 0; i < g_samples; ++i) {
      std::fprintf(stderr, "sample");
      for (int f = 0; f < g_depth[i]; ++f) std::fprintf(stderr, " %p", g_stacks[i][f]);
      std::fprintf(stderr, "\n");
    }
  }

 private:
  static constexpr long kSampleNs = 500000;
  static constexpr int kMaxSamples = 4096;
  static constexpr int kMaxDepth = 40;
  static inline void* g_stacks[kMaxSamples][kMaxDepth];
  static inline int g_depth[kMaxSamples];
  static inline volatile int g_samples = 0;
  static void WriteStack(int) {
    void* frames[48];
    const int n = backtrace(frames, 48);
    static const char kHead[] = "stretch past 16 ms at:\n";
    if (write(2, kHead, sizeof kHead - 1) < 0) return;
    backtrace_symbols_fd(frames, n, 2);
  }
  static void Sample(int) {
    const int i = g_samples;
    if (i >= kMaxSamples) return;
    g_depth[i] = backtrace(g_stacks[i], kMaxDepth);
    g_samples = i + 1;
  }
  void Set(long ns, long interval_ns) {
    if (!on_) return;
    itimerspec spec{};
    spec.it_value.tv_nsec = ns;
    spec.it_interval.tv_nsec = interval_ns;
    timer_settime(timer_, 0, &spec, nullptr);
  }
  bool on_ = false;
  bool profile_ = false;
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
    tracer.Ended(stretch);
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

TZ2_BENCHMARK(BM_LongestStretchBetweenPumps)
    ->DenseRange(0, kStageCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
