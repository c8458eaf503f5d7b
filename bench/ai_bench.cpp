// Speed of the computer player's thinking: one sector evaluation with 200 troops, and a whole
// computer turn from its first phase to its turn-over marker at 25 to 600 troops a side (600 a
// side fills the troop table, the largest game there can be). The turn
// applies each ready order by marking its troop as having acted, so the figure is the planning
// alone and does not move with the order executor. Counters: the orders of a turn, the own troops
// given an order in the last turn (how much of the side the turn really moves), the slowest
// single step in wall time and in its own CPU time (below; bench/ratios.py holds the CPU time,
// which does not move with the machine's load: at 100 a side to a 20 ms tick, at 400 and 600 a
// side to 10 ms), and the steps of a turn.
#include "bench/bench_case.h"

#include <time.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ai/ai_orders.h"
#include "ai/computer_reset.h"
#include "ai/sector_evaluation.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"

namespace {

void MakeAiWeapon(int id, int category, int unit_class, int move, int range) {
  uint8_t* w = GetWeaponBlock() + id * WeaponRecord::kSize;
  std::memset(w, 0, WeaponRecord::kSize);
  for (int c = 0; c < 25; ++c) w[WeaponRecord::kMoveCost + c] = 1;
  for (int c = 0; c < 5; ++c) w[WeaponRecord::kDefence + c] = 10;
  w[WeaponRecord::kCategory] = static_cast<uint8_t>(category);
  w[WeaponRecord::kUnitClass] = static_cast<uint8_t>(unit_class);
  w[WeaponRecord::kMove] = static_cast<uint8_t>(move);
  w[WeaponRecord::kSight] = 3;
  w[WeaponRecord::kSupplyFlags] = 0x01;
  model::SetU16(w, WeaponRecord::kMaxFuel, 99);
  for (int s = 0; s < 4; ++s) {
    w[WeaponRecord::SetOffset(s) + WeaponRecord::kSetUsed] = s == 0 ? 0 : 255;
    for (int a = 0; a < 4; ++a) {
      uint8_t* arm = w + WeaponRecord::ArmOffset(s, a);
      arm[WeaponRecord::kArmType] = ARM_TYPE_NONE;
      arm[WeaponRecord::kArmPicture] = ARM_PICTURE_NONE;
    }
  }
  uint8_t* gun = w + WeaponRecord::ArmOffset(0, 0);
  for (int c = 0; c < 5; ++c) gun[WeaponRecord::kArmAttack + c] = 40;
  gun[WeaponRecord::kArmType] = range > 1 ? 5 : 1;
  gun[WeaponRecord::kArmRange] = static_cast<uint8_t>(range);
  gun[WeaponRecord::kArmMaxAmmo] = 9;
  gun[WeaponRecord::kArmPicture] = 1;
}

void PlaceAi(int index, int country, int weapon, int x, int y) {
  Troop t;
  t.Create(index, country, 255, weapon);
  t.SetFuel(99);
  t.SetLevel(1);
  t.SetStrength(10);
  t.SelectArmamentSet(0);
  t.RemoveStatus(TROOP_UNDEPLOYED);
  t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
  MapHex hex;
  hex.Attach(y * 48 + x);
  hex.SetTroop(static_cast<uint16_t>(index));
  hex.SetTroopWeapon(static_cast<uint16_t>(weapon));
  hex.SetTroopCountry(country);
}

// n troops of country 2 (tanks, guns, fighters) in the west half of the 40 x 40 map, n of country 1
// in the east half, each side in a grid of columns and rows spread over its half (at 100 a side
// every second column and every fourth row; at 400 a side every column and every second row; at
// 600 a side every column and three rows in four, down the whole map). The east side's rows lie
// one hex lower.
struct AiWorld {
  explicit AiWorld(int per_side = 100) {
    MapHex::ClearAll();
    Weapon::ClearAll();
    Troop::ClearAll();
    Country::InitAll();
    MapHex hex;
    for (int i = 0; i < 48 * 48; ++i) {
      hex.Attach(i);
      if (i % 48 < 40 && i / 48 < 40) hex.SetTerrain(1);
      hex.AddSightBits(0x1F);
    }
    GetCountryBlock()[1 * CountryRecord::kSize + CountryRecord::kControl] = 2;
    GetCountryBlock()[2 * CountryRecord::kSize + CountryRecord::kControl] = 3;
    Scenario scenario;
    scenario.SetCurrentCountry(2);
    MakeAiWeapon(1, 2, 5, 5, 1);
    MakeAiWeapon(2, 2, 7, 3, 4);
    MakeAiWeapon(3, 0, 0, 10, 1);
    // At most the 20 columns of a half; the rows spread down all 40 rows of the map.
    int columns = 1;
    while (columns * columns < per_side && columns < 20) ++columns;
    const int rows = (per_side + columns - 1) / columns;
    const int dx = 20 / columns;
    const int east_x = 39 - (columns - 1) * dx;
    auto row_y = [rows](int row) { return row * 40 / rows; };
    for (int i = 0; i < per_side; ++i)
      PlaceAi(i, 2, 1 + i % 3, (i % columns) * dx, row_y(i / columns));
    for (int i = 0; i < per_side; ++i)
      PlaceAi(per_side + i, 1, 1 + i % 3, east_x + (i % columns) * dx, row_y(i / columns) + 1);
  }
  GameBlocks blocks;
};

// The monotonic clock in milliseconds (<chrono> cannot be compiled for the game's CP932 texts).
double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void BM_EvaluateSectors200Troops(benchmark::State& state) {
  AiWorld world;
  for (auto _ : state) {
    EvaluateSectors(2);
    benchmark::DoNotOptimize(GetSectorTable()[0].danger);
  }
}
TZ2_BENCHMARK(BM_EvaluateSectors200Troops)->Unit(benchmark::kMicrosecond);

// The CPU time of this thread in milliseconds: a step's own work, whatever else the machine runs.
double ThreadCpuMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The same turn is thought every time (the same map, the troops made ready again, the planner
// reset), step by step. A step's own cost is the least CPU time it took over the turns of the
// run: a step the system interrupted (another program on the core, whose run leaves the caches
// and the address translations cold) took longer than its own work, and a turn of 50 ms is
// always interrupted on a shared core while most of its steps are not. The turn's slowest step
// is the largest of its steps' own costs.
struct StepCosts {
  std::vector<double> least_cpu_ms;  // by the step's place in the turn
  bool same_steps = true;            // every turn took the same number of steps
  int turns = 0;

  void Take(const std::vector<double>& turn) {
    if (turns++ == 0) {
      least_cpu_ms = turn;
      return;
    }
    if (turn.size() != least_cpu_ms.size()) same_steps = false;
    for (size_t i = 0; i < std::min(turn.size(), least_cpu_ms.size()); ++i)
      least_cpu_ms[i] = std::min(least_cpu_ms[i], turn[i]);
  }
  double SlowestMs() const {
    return least_cpu_ms.empty() ? 0 : *std::max_element(least_cpu_ms.begin(), least_cpu_ms.end());
  }
};

// One turn of country 2, from a ready side to its turn-over marker, each step's CPU time in
// `steps`; answers the own troops given an order.
int ThinkOneTurn(int per_side, std::vector<double>& steps, int64_t& orders, double& slowest_step_ms,
                 benchmark::State* state) {
  bool ordered[kTroopCount] = {};
  Troop t;
  for (int i = 0; i < per_side; ++i) {
    t.Attach(i);
    t.RemoveStatus(TROOP_DONE);
  }
  ResetComputerPlayer();
  steps.clear();
  if (state != nullptr) state->ResumeTiming();
  for (int step = 0; step < 100000; ++step) {
    // Each step runs inside one idle pass: the slowest must fit a 20 ms tick of the window.
    const double before = NowMs();
    const double cpu_before = ThreadCpuMs();
    const int r = RunComputerTurnStep(2);
    steps.push_back(ThreadCpuMs() - cpu_before);
    slowest_step_ms = std::max(slowest_step_ms, NowMs() - before);
    if (r == 0) continue;
    const AiCurrentOrder& current = GetAiCurrentOrder();
    if (current.turn_over == AI_TURN_OVER) break;
    if (current.order.troop >= 0 && t.Attach(current.order.troop)) {
      t.AddStatus(TROOP_DONE);
      if (current.order.troop < per_side) ordered[current.order.troop] = true;
      ++orders;
    }
  }
  if (state != nullptr) state->PauseTiming();
  // The own troops that were given an order this turn (those the computer gave up on are
  // marked done by the planner itself, not here, and do not count).
  int acted = 0;
  for (int i = 0; i < per_side; ++i) acted += ordered[i] ? 1 : 0;
  return acted;
}

void ComputerTurnThinking(benchmark::State& state, int per_side) {
  AiWorld world(per_side);
  int64_t orders = 0;
  int64_t turns = 0;
  double slowest_step_ms = 0;
  int acted = 0;
  std::vector<double> steps;
  steps.reserve(4096);
  // A first turn, not timed: the program's first turn in the world asks for its memory, which
  // every later turn finds ready, as a game's turns do.
  {
    int64_t unused_orders = 0;
    double unused_ms = 0;
    ThinkOneTurn(per_side, steps, unused_orders, unused_ms, nullptr);
  }
  StepCosts costs;
  for (auto _ : state) {
    state.PauseTiming();
    acted = ThinkOneTurn(per_side, steps, orders, slowest_step_ms, &state);
    costs.Take(steps);
    ++turns;
    state.ResumeTiming();
  }
  if (!costs.same_steps) state.SkipWithError("the turns took different numbers of steps");
  state.counters["orders_per_turn"] =
      turns ? static_cast<double>(orders) / static_cast<double>(turns) : 0;
  state.counters["troops_acted"] = acted;
  state.counters["slowest_step_ms"] = slowest_step_ms;
  state.counters["slowest_step_cpu_ms"] = costs.SlowestMs();
  state.counters["steps"] = static_cast<double>(costs.least_cpu_ms.size());
}

void BM_ComputerTurnThinking25Against25(benchmark::State& state) {
  ComputerTurnThinking(state, 25);
}
void BM_ComputerTurnThinking50Against50(benchmark::State& state) {
  ComputerTurnThinking(state, 50);
}
void BM_ComputerTurnThinking100Against100(benchmark::State& state) {
  ComputerTurnThinking(state, 100);
}
void BM_ComputerTurnThinking200Against200(benchmark::State& state) {
  ComputerTurnThinking(state, 200);
}
void BM_ComputerTurnThinking400Against400(benchmark::State& state) {
  ComputerTurnThinking(state, 400);
}
void BM_ComputerTurnThinking600Against600(benchmark::State& state) {
  ComputerTurnThinking(state, 600);
}
TZ2_BENCHMARK(BM_ComputerTurnThinking25Against25)->Unit(benchmark::kMillisecond);
TZ2_BENCHMARK(BM_ComputerTurnThinking50Against50)->Unit(benchmark::kMillisecond);
TZ2_BENCHMARK(BM_ComputerTurnThinking100Against100)->Unit(benchmark::kMillisecond);
TZ2_BENCHMARK(BM_ComputerTurnThinking200Against200)->Unit(benchmark::kMillisecond);
TZ2_BENCHMARK(BM_ComputerTurnThinking400Against400)->Unit(benchmark::kMillisecond);
TZ2_BENCHMARK(BM_ComputerTurnThinking600Against600)->Unit(benchmark::kMillisecond);

}  // namespace
