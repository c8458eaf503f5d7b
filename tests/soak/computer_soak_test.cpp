// The computer plays every sample map alone, the massed map of 216 troops a side among them.
// Each map is set up as the game sets up an operation (a new campaign, the stored army carried
// into the stage, the player's HQ commanders placed; the massed map brings both armies with it),
// every country in play is handed to the computer, and the turns are played through the main
// loop's real idle steps on the virtual clock, with the application timer stepping the moves,
// until the map ends or its turn limit is reached. After each country's turn the order queue is
// empty, no troop was taken more than five times, every troop on the map stands on its own hex,
// and reinforcements stopped at 60 troops and funds of -10,000. A second run of the same map
// ends in the same game state, byte for byte, and every map ends as recorded in
// tests/soak/soak_end_states.h (so does the smoke case's three turns); with TZ2_UPDATE_SOAK=1 the
// ends reached are recorded there instead (tests/soak/soak_end_record.h). The second run, and the
// smoke case, work out again everything the computer keeps by the map's state (its ranges, its
// sector evaluation, its attack candidates) each time it is used and compare it with the kept
// one: none may differ.
//
// The whole set is slow and carries the CTest label "soak" (ctest --preset soak, which sets
// TZ2_SOAK for it); the exercise map, three turns, runs with the other tests, and so do the first
// two turns of each campaign stage, in which every computer country takes a building.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ai/ai_orders.h"
#include "ai/ai_orders_probe.h"
#include "ai/computer_player.h"
#include "ai/computer_player_probe.h"
#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "map/order_code.h"
#include "map/order_context.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"
#include "rules/combat_resolution.h"
#include "rules/kept_ranges_probe.h"
#include "rules/troop_queries.h"
#include "rules/turn_sequence.h"
#include "shell/app_main.h"
#include "shell/app_timer.h"
#include "shell/game_flow.h"
#include "tests/rules/playthrough_flow.h"
#include "tests/rules/playthrough_orders.h"
#include "tests/rules/playthrough_play.h"
#include "tests/rules/playthrough_world.h"
#include "tests/soak/soak_end_record.h"
#include "tests/soak/soak_end_states.h"
#include "tests/support/game_state_reset.h"
#include "tools/sampledata/data_massed_map.h"

namespace soak {
namespace computer_soak_test_cases {

// Bounds of one country's turn: main-loop passes and virtual time.
constexpr int kPassesPerTurn = 400000;
constexpr uint64_t kVirtualMsPerTurn = 30 * 60 * 1000;
constexpr int kPhases = 31;
// The parameter of the massed map, after the stages'.
constexpr int kMassedMap = kStageCount;

std::string MapNameOf(int stage) {
  const std::string name = stage == kMassedMap ? massed_map::kFileName : StageMapName(stage);
  return name.substr(0, name.find('.'));
}

struct Outcome {
  int turn = 0;
  bool ended = false;
  int country_turns = 0;
  int longest_turn_passes = 0;
  uint64_t hash = 0;
  std::array<int, kPhases> orders_by_phase{};
  // Per country: the capture orders and the attack or fire orders its planners queued.
  std::array<int, kCountryCount + 1> captures{};
  std::array<int, kCountryCount + 1> attacks{};
};

// Counts the capture and attack orders among the queue's entries from `from` on, by country.
void CountOrders(int from, Outcome* out) {
  const AiOrder* queue = GetAiOrderQueue();
  for (int i = from; i < CountAiOrders(); ++i) {
    const int country = CountryOfTroop(static_cast<uint16_t>(queue[i].troop));
    if (country < 1 || country > kCountryCount) continue;
    if (queue[i].command == ORDER_CAPTURE) ++out->captures[country];
    if (queue[i].command == ORDER_ATTACK || queue[i].command == ORDER_FIRE) ++out->attacks[country];
  }
}

// The orders by phase as the soak prints them: " phase:orders" for every phase that gave any.
std::string PhaseOrders(const Outcome& out) {
  std::string phases;
  for (int p = 0; p < kPhases; ++p) {
    if (out.orders_by_phase[p] == 0) continue;
    phases += " " + std::to_string(p) + ":" + std::to_string(out.orders_by_phase[p]);
  }
  return phases;
}

// The recorded end of the map, or null when none is recorded.
const RecordedEnd* RecordedEndOf(const std::string& map) {
  for (const RecordedEnd& e : kRecordedEnds) {
    if (map == e.map) return &e;
  }
  return nullptr;
}

void ExpectRecordedEnd(const std::string& map, const Outcome& out) {
  if (UpdatingRecordedEnds()) return;  // recorded once the run is done
  const RecordedEnd* e = RecordedEndOf(map);
  ASSERT_NE(e, nullptr) << map << " has no recorded end in tests/soak/soak_end_states.h";
  EXPECT_EQ(out.turn, e->turn) << map;
  EXPECT_EQ(out.ended, e->ended) << map;
  EXPECT_EQ(out.country_turns, e->country_turns) << map;
  EXPECT_EQ(out.longest_turn_passes, e->longest_turn_passes) << map;
  EXPECT_EQ(out.hash, e->hash) << map << " ended in another game state";
  EXPECT_EQ(PhaseOrders(out), std::string(" ") + e->orders_by_phase) << map;
}

// With TZ2_UPDATE_SOAK=1, the map's row of the table written from the end it reached, once the
// run has passed every other check (for a map, both runs reached the same end).
void RecordOutcome(const std::string& map, const Outcome& out) {
  if (!UpdatingRecordedEnds()) return;
  if (::testing::Test::HasFailure()) {
    std::printf("soak: %s: not recorded, the run failed\n", map.c_str());
    return;
  }
  const std::string phases = PhaseOrders(out);
  const RecordedEnd end{map.c_str(),
                        out.turn,
                        out.ended,
                        out.country_turns,
                        out.longest_turn_passes,
                        out.hash,
                        phases.c_str() + (phases.empty() ? 0 : 1)};
  EXPECT_TRUE(RecordEnd(end)) << map << " could not be recorded";
}

// While it lives, every result the computer keeps by the map's state is worked out again when
// used and compared with the kept one.
class CheckedKeptResults {
 public:
  CheckedKeptResults() {
    ResetKeptResultMismatches();
    SetKeptResultsChecked(true);
  }
  ~CheckedKeptResults() { SetKeptResultsChecked(false); }
};

uint64_t Fnv(uint64_t h, const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// The game state a save holds: buildings, hexes, troops, countries, statistics, the scenario,
// commanders and corps.
uint64_t GameStateHash() {
  uint64_t h = 14695981039346656037ull;
  for (GameBlockId id : {BLOCK_BUILDING, BLOCK_MAP_HEX, BLOCK_TROOP, BLOCK_COUNTRY,
                         BLOCK_TURN_STATS, BLOCK_SCENARIO, BLOCK_COMMANDER, BLOCK_CORPS})
    h = Fnv(h, GetGameBlock(id), GetGameBlockSize(id));
  return h;
}

int TroopsOnMap(int country) {
  int n = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    n += playthrough::OnMap(t) && t.GetCountry() == country;
  }
  return n;
}

int32_t Funds(int country) {
  Country c;
  return c.Attach(country) ? c.GetFunds() : 0;
}

// Every troop on the map has a position inside the map and a hex of its own.
void CheckPlaces(int country, int turn) {
  static uint16_t owner[kMapHexCount];
  std::memset(owner, 0xFF, sizeof owner);
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (!playthrough::OnMap(t)) continue;
    const uint16_t pos = t.GetPosition();
    const int x = pos & 0xFF, y = pos >> 8;
    ASSERT_TRUE(pos != POSITION_NONE && x < kMapGridSize && y < kMapGridSize)
        << "troop " << i << " of country " << t.GetCountry() << " stands nowhere after country "
        << country << "'s turn " << turn;
    const int hex = y * kMapGridSize + x;
    ASSERT_EQ(owner[hex], 0xFFFF) << "troops " << owner[hex] << " and " << i << " share hex (" << x
                                  << ", " << y << ") after country " << country << "'s turn "
                                  << turn;
    owner[hex] = static_cast<uint16_t>(i);
  }
}

class ComputerSoak : public playthrough::SampleSetWorld {
 protected:
  void TearDown() override {
    if (clock_) win::DestroyWindow(clock_);
    clock_ = nullptr;
    SampleSetWorld::TearDown();
  }

  // The operation of the stage set up as the game does, every country in play the computer's.
  // The stage after the last is the massed map, which no stage leads to: its map is read for an
  // operation as a stage's is, both armies its own.
  void SetUpOperation(int stage) {
    ASSERT_EQ(playthrough::StartNewGame(), 1);
    if (stage == kMassedMap) {
      char path[kPathBytes];
      FindMapFile(massed_map::kFileName, path);
      SetChosenFile(path);
      ASSERT_EQ(ReadOperationMap(PeekFrameWindow()), 1) << massed_map::kFileName;
      NormalizeMapAfterLoad();
      AssignComputerHqCommanders();
      OpenOperationWindows(PeekFrameWindow());
    } else {
      int sortie[3] = {0, 1, 2};
      if (stage == 0)
        for (int s = 0; s < 3; ++s) sortie[s] = playthrough::CountryRow(1).GetCorpsSlot(s);
      ASSERT_EQ(playthrough::StartOperationFromStage(stage, sortie), 1) << StageMapName(stage);
    }
    playthrough::PlaceCommanders();
    stage_computer_.fill(false);
    Country c;
    for (int country = 1; country <= kCountryCount; ++country)
      if (c.Attach(country) && c.GetControl() >= CONTROL_HUMAN) {
        stage_computer_[country] = c.GetControl() >= CONTROL_COMPUTER;
        GetCountryBlock()[country * CountryRecord::kSize + CountryRecord::kControl] =
            CONTROL_COMPUTER;
      }
    SetOrderCode(0);
    // The application timer steps the moves, as the frame's timer does in the game.
    if (!clock_) {
      win::WndClass wc;
      wc.lpfnWndProc = win::DefWindowProc;
      wc.lpszClassName = "SoakClock";
      win::RegisterClass(wc);
      clock_ = win::CreateWindowEx(0, "SoakClock", "", win::WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   nullptr, nullptr);
      ASSERT_NE(clock_, nullptr);
    }
    win::SetTimer(clock_, TIMER_MAP_ANIMATION, 20, AppTimerProc);
  }

  // Plays from the set-up turn until the map ends, its turn limit passes, or `turns` turns have
  // begun (0: no such limit).
  void Play(int turns, Outcome* out) {
    Scenario scenario;
    ASSERT_EQ(EndTurn(), 1) << "the set-up turn ends";
    const int limit = scenario.GetTurnLimit();
    int country = GetCurrentCountry(), turn = scenario.GetTurn();
    int passes = 0;
    uint64_t started = os::NowMilliseconds();
    int on_map_before = TroopsOnMap(country);
    int32_t funds_before = Funds(country);
    int code = 0;
    while (!playthrough::OperationOver()) {
      if (turns != 0 && scenario.GetTurn() > turns) break;
      ASSERT_LE(scenario.GetTurn(), limit + 1) << "the turn limit passed without the map ending";
      ASSERT_TRUE(IsComputerTurn()) << "no one plays country " << country << "'s turn " << turn;
      const int phase = GetAiPlannerState().phase;
      const int queued = CountAiOrders();
      ASSERT_TRUE(RunMainLoopPass(nullptr, &code)) << "the main loop ended";
      ++passes;
      if (CountAiOrders() > queued && phase >= 0 && phase < kPhases) {
        out->orders_by_phase[phase] += CountAiOrders() - queued;
        CountOrders(queued, out);
      }
      if ((passes & 63) == 0 || GetComputerProgress().waiting_for_turn_end) {
        for (uint8_t taken : GetAiPlannerState().attempts)
          ASSERT_LE(taken, 5) << "a troop taken more than five times";
      }
      if (GetCurrentCountry() == country && scenario.GetTurn() == turn) {
        ASSERT_LT(passes, kPassesPerTurn)
            << "country " << country << "'s turn " << turn << " never ends";
        ASSERT_LT(os::NowMilliseconds() - started, kVirtualMsPerTurn)
            << "country " << country << "'s turn " << turn;
        continue;
      }
      // One country's turn ended.
      ++out->country_turns;
      out->longest_turn_passes = std::max(out->longest_turn_passes, passes);
      EXPECT_EQ(CountAiOrders(), 0)
          << "country " << country << "'s turn " << turn << " left orders queued";
      const int on_map = TroopsOnMap(country);
      if (on_map > on_map_before) { EXPECT_LE(on_map, 60) << "deployed past 60 troops"; }
      if (Funds(country) < funds_before) {
        EXPECT_GE(Funds(country), -10000) << "deployed past funds of -10,000";
      }
      CheckPlaces(country, turn);
      if (HasFatalFailure()) return;
      country = GetCurrentCountry();
      turn = scenario.GetTurn();
      passes = 0;
      started = os::NowMilliseconds();
      on_map_before = TroopsOnMap(country);
      funds_before = Funds(country);
    }
    out->turn = scenario.GetTurn();
    out->ended = playthrough::OperationOver();
    out->hash = GameStateHash();
  }

  // The state of a fresh start, for a second run in the same test.
  void StartAgain() {
    clock_ = nullptr;  // the window system starts again without it
    for (int id = 0; id < GAME_BLOCK_COUNT; ++id)
      std::memset(GetGameBlock(static_cast<GameBlockId>(id)), 0,
                  GetGameBlockSize(static_cast<GameBlockId>(id)));
    ResetGameState();
    talks_ = std::make_shared<talk_test::CampaignAnswers>();
    SampleSetWorld::SetUp();
  }

  win::Hwnd clock_ = nullptr;
  // The countries the stage itself hands to the computer (the army's are handed over too).
  std::array<bool, kCountryCount + 1> stage_computer_{};
};

// The exercise map, three turns, every country the computer's: the smoke case of the default run.
class ComputerSmokeTest : public ComputerSoak {};

TEST_F(ComputerSmokeTest, TheExerciseMapPlaysThreeTurnsAlone) {
  SetUpOperation(0);
  if (HasFatalFailure()) return;
  Outcome out;
  const CheckedKeptResults checked;
  Play(3, &out);
  if (HasFatalFailure()) return;
  EXPECT_EQ(KeptResultMismatches(), 0) << "last: " << LastKeptResultMismatch();
  EXPECT_GE(out.country_turns, 3 * 2 - 1) << "every country played its turns";
  int orders = 0;
  for (int n : out.orders_by_phase) orders += n;
  EXPECT_GT(orders, 0) << "the computer gave orders";
  std::printf(
      "map000.map, three turns: turn %d, %d country turns, longest %d passes, state %016llx; "
      "orders by phase%s\n",
      out.turn, out.country_turns, out.longest_turn_passes,
      static_cast<unsigned long long>(out.hash), PhaseOrders(out).c_str());
  ExpectRecordedEnd("map000 three turns", out);
  RecordOutcome("map000 three turns", out);
}

// Every campaign stage gives each computer country's infantry a city on its way: in the first
// two turns each country the stage gives the computer takes a building (on some maps its
// infantry's road to the front once passed every city by more than a turn's march, and it
// never took one).
class ComputerTakesTest : public ComputerSoak, public ::testing::WithParamInterface<int> {};

TEST_P(ComputerTakesTest, EveryComputerCountryTakesABuildingInTwoTurns) {
  const int stage = GetParam();
  SetUpOperation(stage);
  if (HasFatalFailure()) return;
  Outcome out;
  Play(2, &out);
  if (HasFatalFailure()) return;
  int countries = 0;
  for (int country = 1; country <= kCountryCount; ++country) {
    if (!stage_computer_[country]) continue;
    ++countries;
    EXPECT_GT(out.captures[country], 0)
        << MapNameOf(stage) << ": country " << country << " took no building ("
        << out.attacks[country] << " attacks)";
  }
  EXPECT_GE(countries, 1) << "the computer plays a country of the stage";
}

INSTANTIATE_TEST_SUITE_P(Maps, ComputerTakesTest, ::testing::Range(1, kStageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return MapNameOf(info.param);
                         });

class ComputerSoakTest : public ComputerSoak, public ::testing::WithParamInterface<int> {};

TEST_P(ComputerSoakTest, TheMapPlaysToItsEndTheSameWayTwice) {
  // Only the soak's own run plays the maps (ctest sets TZ2_SOAK for the cases of its label); a
  // plain run of the program plays the smoke case alone. Re-recording the ends plays them too.
  if (std::getenv("TZ2_SOAK") == nullptr && !UpdatingRecordedEnds())
    GTEST_SKIP() << "the soak runs with ctest --preset soak";
  const int stage = GetParam();
  SetUpOperation(stage);
  if (HasFatalFailure()) return;
  Outcome first;
  Play(0, &first);
  if (HasFatalFailure()) return;
  const std::string phases = PhaseOrders(first);
  int busy_phases = 0;
  for (int n : first.orders_by_phase) busy_phases += n != 0;
  std::printf(
      "%s.map: turn %d, %s, %d country turns, longest %d passes, state %016llx; orders by "
      "phase%s\n",
      MapNameOf(stage).c_str(), first.turn, first.ended ? "ended" : "turn limit",
      first.country_turns, first.longest_turn_passes, static_cast<unsigned long long>(first.hash),
      phases.c_str());
  EXPECT_GT(first.country_turns, 0);
  EXPECT_GE(busy_phases, 2) << "the planners gave orders in several phases";
  ExpectRecordedEnd(MapNameOf(stage), first);

  StartAgain();
  SetUpOperation(stage);
  if (HasFatalFailure()) return;
  Outcome second;
  {
    const CheckedKeptResults checked;
    Play(0, &second);
    EXPECT_EQ(KeptResultMismatches(), 0) << "last: " << LastKeptResultMismatch();
  }
  if (HasFatalFailure()) return;
  EXPECT_EQ(second.turn, first.turn);
  EXPECT_EQ(second.country_turns, first.country_turns);
  EXPECT_EQ(second.orders_by_phase, first.orders_by_phase);
  EXPECT_EQ(second.hash, first.hash) << "the second run ended in another game state";
  RecordOutcome(MapNameOf(stage), first);
}

INSTANTIATE_TEST_SUITE_P(Maps, ComputerSoakTest, ::testing::Range(0, kMassedMap + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return MapNameOf(info.param);
                         });

}  // namespace computer_soak_test_cases
}  // namespace soak
