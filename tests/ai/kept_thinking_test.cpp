// What the computer keeps from one thinking step to the next while the map stays as it was (its
// attack candidates, its shots, its sector evaluation, its ranges): a step after a change decides
// as a step with nothing kept would, and a new turn or a loaded game forgets everything.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ai_world.h"
#include "rules/capture.h"
#include "rules/kept_ranges.h"
#include "rules/kept_ranges_probe.h"
#include "rules/turn_sequence.h"
#include "ai/ai_orders_probe.h"

namespace ai_test {
namespace kept_thinking_test_cases {

// What a planner decided: its answer and the first order it queued.
struct Decision {
  int answer = 0;
  AiOrder order{};
  bool operator==(const Decision& o) const {
    return answer == o.answer && order.troop == o.order.troop && order.command == o.order.command &&
           order.sub == o.order.sub && order.target_troop == o.order.target_troop &&
           order.destination_x == o.order.destination_x &&
           order.destination_y == o.order.destination_y;
  }
};

class KeptThinkingTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    PlayCountry(2);
    SeeAll(0x1F);
  }
  void TearDown() override {
    SetKeptResultsChecked(false);
    AiWorld::TearDown();
  }
  // The planner in a thinking step, the queue emptied before and after.
  static Decision InStep(const std::function<int()>& planner) {
    const KeptRangesScope step;
    return Decide(planner);
  }
  // The planner with nothing kept.
  static Decision Afresh(const std::function<int()>& planner) {
    ForgetKeptRanges();
    const KeptRangesScope step;
    return Decide(planner);
  }
  static Decision Decide(const std::function<int()>& planner) {
    while (DequeueAiOrder() != 0) {}
    EvaluateSectors(2);
    Decision d;
    d.answer = planner();
    if (CountAiOrders() > 0) d.order = GetAiOrderQueue()[0];
    while (DequeueAiOrder() != 0) {}
    return d;
  }
  // An empty plain map seen by all, nothing kept, country 2 thinking.
  static void StartAgain() {
    EmptyPlainMap();
    SeeAll(0x1F);
    ResetComputerPlayer();
    PlayCountry(2);
  }
  static void Destroy(uint16_t t) {
    RemoveTroopFromMap(t);
    Troop().Clear(t);
  }
};

// Two tanks beside two weak enemies; between two targeting steps the map changes as an order, a
// loss, supply or sight changes it, or goes back to what it was. The second step's attack is the
// one a step with nothing kept chooses; each change changes it, a move taken back does not.
TEST_F(KeptThinkingTest, AfterEveryChangeTheTargetingDecidesAsAfresh) {
  constexpr uint16_t kFirst = 0, kSecond = 1, kWeak = 10, kOther = 11;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool changes;
  };
  const Case cases[] = {
      {"the first tank's order carried out (it has acted)",
       [] { Row(kFirst).AddStatus(TROOP_DONE); }, true},
      {"the weak enemy destroyed", [] { Destroy(kWeak); }, true},
      {"the weak enemy moved away", [] { MoveOnMap(kWeak, 30, 30); }, true},
      {"the first tank out of ammunition", [] { Row(kFirst).SetAmmo(0, 0); }, true},
      {"the weak enemy out of sight",
       [] {
         MapHex hex;
         hex.Attach(10 * 48 + 11);
         hex.ClearSightBits();
       },
       true},
      // The sector table reads neither fuel nor a move inside a sector: only the map's state
      // tells these apart.
      {"the first tank out of fuel", [] { Row(kFirst).SetFuel(0); }, true},
      {"the weak enemy a step back inside its sector", [] { MoveOnMap(kWeak, 12, 12); }, true},
      {"the first tank moved off and taken back",
       [] {
         MoveOnMap(kFirst, 20, 20);
         MoveOnMap(kFirst, 10, 10);
       },
       false},
  };
  const std::function<int()> target = [] { return ChooseUnitTargets(1); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    Unit(kFirst, 2, kTank, 10, 10);
    Unit(kSecond, 2, kTank, 10, 14);
    Row(Unit(kWeak, 1, kSupply, 11, 10)).SetStrength(2);
    Row(Unit(kOther, 1, kSupply, 11, 14)).SetStrength(2);
    const Decision first = InStep(target);
    ASSERT_EQ(first.answer, 1);
    ASSERT_EQ(first.order.troop, kFirst);
    ASSERT_EQ(first.order.target_troop, kWeak);
    c.change();
    const Decision second = InStep(target);
    EXPECT_TRUE(second == Afresh(target))
        << "troop " << second.order.troop << " at " << second.order.target_troop;
    EXPECT_EQ(!(second == first), c.changes);
  }
}

// Guns fire from where they stand: a target that moved out of range inside its sector, or was
// destroyed, between two steps is not fired at.
TEST_F(KeptThinkingTest, AShotAtAnEnemyGoneOutOfRangeIsNotKept) {
  SetWeaponByte(kGun, WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmType,
                5);  // ranged, not area fire
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "out of range");
    StartAgain();
    Unit(0, 2, kGun, 10, 10);
    Row(Unit(10, 1, kInfantry, 10, 13)).SetStrength(3);
    const std::function<int()> fire = [] { return PlanAttacks(); };
    const Decision first = InStep(fire);
    ASSERT_GE(first.answer, 1);
    ASSERT_EQ(first.order.target_troop, 10);
    if (destroyed) {
      Destroy(10);
    } else {
      MoveOnMap(10, 10, 15);
      ASSERT_GT(HexDistance(10, 10, 10, 15), 4);
    }
    const Decision second = InStep(fire);
    EXPECT_EQ(second.answer, 0);
    EXPECT_TRUE(second == Afresh(fire));
  }
}

// A gun out of reach moves where its arm covers the enemy; when the enemy moved between two
// steps, the second step's move is the one a step with nothing kept makes: towards where the
// enemy stands now.
TEST_F(KeptThinkingTest, AFiringPositionFollowsAnEnemyThatMoved) {
  MakeWeapon(30, 2, 5, 6);
  SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, 3, 10, 1});
  const std::function<int()> position = [] {
    GetAiPlannerState().tried_count = 0;
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) table[i].dominant = 2;
    return PlanFiringPositions(0);
  };
  StartAgain();
  Unit(0, 2, 30, 10, 10);
  Unit(10, 1, kInfantry, 15, 10);
  const Decision first = InStep(position);
  ASSERT_EQ(first.answer, 1);
  MoveOnMap(10, 10, 15);
  const Decision second = InStep(position);
  ASSERT_EQ(second.answer, 1);
  EXPECT_TRUE(second == Afresh(position)) << "to (" << int{second.order.destination_x} << ", "
                                          << int{second.order.destination_y} << ")";
  EXPECT_LE(HexDistance(second.order.destination_x, second.order.destination_y, 10, 15), 3u);
}

// On the same map, the firing positions of another country are its own: the second country's
// gun moves as it would with nothing kept.
TEST_F(KeptThinkingTest, AnotherCountrysFiringPositionIsItsOwn) {
  MakeWeapon(30, 2, 5, 6);
  SetArm(30, 0, 0, {{0, 0, 60, 0, 0}, 3, 10, 1});
  const auto position = [](int country) {
    PlayCountry(country);
    GetAiPlannerState().tried_count = 0;
    while (DequeueAiOrder() != 0) {}
    EvaluateSectors(country);
    SectorRecord* table = GetSectorTable();
    for (int i = 0; i < kSectorRecords; ++i) table[i].dominant = static_cast<uint8_t>(country);
    Decision d;
    d.answer = PlanFiringPositions(0);
    if (CountAiOrders() > 0) d.order = GetAiOrderQueue()[0];
    while (DequeueAiOrder() != 0) {}
    return d;
  };
  StartAgain();
  Unit(0, 2, 30, 10, 10);
  Unit(1, 3, 30, 30, 25);
  Unit(10, 1, kInfantry, 15, 10);
  Unit(11, 1, kInfantry, 35, 25);
  Decision kept;
  {
    const KeptRangesScope step;
    ASSERT_EQ(position(2).answer, 1);
    kept = position(3);
  }
  ForgetKeptRanges();
  Decision fresh;
  {
    const KeptRangesScope step;
    fresh = position(3);
  }
  ASSERT_EQ(fresh.answer, 1);
  EXPECT_TRUE(kept == fresh) << "to (" << int{kept.order.destination_x} << ", "
                             << int{kept.order.destination_y} << ") instead of ("
                             << int{fresh.order.destination_x} << ", "
                             << int{fresh.order.destination_y} << ")";
  PlayCountry(2);
}

// The sector evaluation is not made again on the same map; a troop moved into another sector
// gives the table a fresh evaluation gives.
TEST_F(KeptThinkingTest, TheSectorEvaluationFollowsTheMap) {
  Unit(0, 2, kTank, 10, 10);
  Unit(1, 1, kTank, 30, 30);
  SectorRecord before[kSectorRecords];
  {
    const KeptRangesScope step;
    EvaluateSectors(2);
    std::memcpy(before, GetSectorTable(), sizeof before);
    EvaluateSectors(2);
    EXPECT_EQ(std::memcmp(before, GetSectorTable(), sizeof before), 0);
  }
  MoveOnMap(1, 12, 12);
  SectorRecord kept[kSectorRecords];
  {
    const KeptRangesScope step;
    EvaluateSectors(2);
    std::memcpy(kept, GetSectorTable(), sizeof kept);
  }
  EvaluateSectors(2);  // outside a thinking step nothing is kept
  EXPECT_EQ(std::memcmp(kept, GetSectorTable(), sizeof kept), 0);
  EXPECT_NE(std::memcmp(kept, before, sizeof kept), 0);
  // Another country's evaluation on the same map is its own.
  {
    const KeptRangesScope step;
    EvaluateSectors(1);
    std::memcpy(kept, GetSectorTable(), sizeof kept);
  }
  EvaluateSectors(1);
  EXPECT_EQ(std::memcmp(kept, GetSectorTable(), sizeof kept), 0);
}

// The count of newly spotted enemies is not made again on the same map (it would find nobody);
// after a change between two steps it finds what a count with nothing kept finds, and leaves the
// same spotted masks.
TEST_F(KeptThinkingTest, NewlySpottedEnemiesFollowTheMap) {
  constexpr uint16_t kSeen = 10, kHidden = 11;
  const auto hide = [](int x, int y) {
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.ClearSightBits();
  };
  const auto show = [](int x, int y) {
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.AddSightBits(0x1F);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    int found;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, 0},
      {"the own tank's order carried out (it has acted)", [] { Row(0).AddStatus(TROOP_DONE); }, 0},
      {"the hidden enemy's hex seen", [&] { show(20, 20); }, 1},
      {"the hidden enemy moved into sight", [] { MoveOnMap(kHidden, 12, 12); }, 1},
      {"a new enemy in sight", [] { Unit(12, 1, kTank, 14, 14); }, 1},
      {"the spotted masks set again with the enemy hidden",
       [&] {
         hide(9, 9);
         CountNewlySpottedEnemies(0);
         show(9, 9);
       },
       1},
      {"the planner state emptied",
       [] {
         GetAiPlannerState() = AiPlannerState{};
         GetAiPlannerState().analysed_country = 2;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    Unit(0, 2, kTank, 5, 5);
    Unit(kSeen, 1, kTank, 9, 9);
    Unit(kHidden, 1, kTank, 20, 20);
    hide(9, 9);
    hide(20, 20);
    CountNewlySpottedEnemies(0);
    show(9, 9);
    {
      const KeptRangesScope step;
      ASSERT_EQ(CountNewlySpottedEnemies(2), 1);
    }
    c.change();
    const AiPlannerState before = GetAiPlannerState();
    int kept = 0;
    {
      const KeptRangesScope step;
      kept = CountNewlySpottedEnemies(2);
    }
    const AiPlannerState after_kept = GetAiPlannerState();
    GetAiPlannerState() = before;
    ForgetKeptRanges();
    int afresh = 0;
    {
      const KeptRangesScope step;
      afresh = CountNewlySpottedEnemies(2);
    }
    EXPECT_EQ(kept, afresh);
    EXPECT_EQ(kept, c.found);
    EXPECT_EQ(
        std::memcmp(after_kept.spotted, GetAiPlannerState().spotted, sizeof after_kept.spotted), 0);
  }
}

// A new turn of a computer country and a loaded game both reset the computer player, which
// forgets what it kept: the same troop's range on the same map is worked out again.
TEST_F(KeptThinkingTest, ANewTurnAndALoadedGameForgetWhatWasKept) {
  SetControl(1, CONTROL_HUMAN);
  SetControl(2, CONTROL_COMPUTER);
  const uint16_t tank = Unit(0, 2, kTank, 10, 10);
  struct Case {
    const char* what;
    void (*reset)();
  };
  const Case cases[] = {
      {"the computer player reset", &ResetComputerPlayer},
      {"a computer country's turn begun", &BeginCountryTurn},
      {"a computer country's turn resumed from a loaded game", &ResumeCountryTurn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario().SetCurrentCountry(2);
    {
      const KeptRangesScope step;
      Route(tank, 5);
      const int copies = KeptRangeCopies();
      Route(tank, 5);
      ASSERT_EQ(KeptRangeCopies(), copies + 1);
    }
    c.reset();
    const int copies = KeptRangeCopies();
    {
      const KeptRangesScope step;
      Route(tank, 5);
    }
    EXPECT_EQ(KeptRangeCopies(), copies);
  }
}

}  // namespace kept_thinking_test_cases
}  // namespace ai_test
