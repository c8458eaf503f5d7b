// The movement ranges the computer keeps while it thinks, and each troop's kept attack reach:
// a range asked again on the same map is copied, and every change a range can see (a move, a
// loss, supply, sight, a take-back, the armament the thinking switches itself, a new turn or a
// loaded game) gives the next thinking step the range worked out afresh.
#include "rules/kept_ranges.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "rules/capture.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/kept_ranges_probe.h"
#include "rules/movement.h"
#include "rules/replenishment.h"
#include "rules_world.h"

namespace kept_ranges_test_cases {

using rules_test::ArmSpec;
using rules_test::RulesWorld;

constexpr int kTank = 1;
constexpr int kGun = 2;  // range 3, with a commander's reach ability more
constexpr int kMover = 0;
constexpr int kEnemy = 1;

using Grid = std::vector<RouteCell>;

bool Same(const Grid& a, const Grid& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(RouteCell) * a.size()) == 0;
}

class KeptRangesTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 6);
    SetArm(kTank, 0, 0, ArmSpec{{0, 0, 20, 0, 0}, 1, 9, 12});
    MakeWeapon(kGun, CATEGORY_GROUND, 7, 2);
    SetArm(kGun, 0, 0, ArmSpec{{0, 0, 30, 0, 0}, 3, 9, 5});
    SeeAll(0x1F);
    Place(kMover, 1, kTank, 10, 10);
    Place(kEnemy, 2, kTank, 13, 10);
    Ammo(kMover, 9);
    Ammo(kEnemy, 9);
  }
  void TearDown() override {
    SetKeptResultsChecked(false);
    RulesWorld::TearDown();
  }
  static void Ammo(uint16_t t, int n) {
    Troop row;
    row.Attach(t);
    row.SetAmmo(0, n);
  }
  static Troop Row(uint16_t t) {
    Troop row;
    row.Attach(t);
    return row;
  }
  static Grid Copy() { return Grid(GetRouteGrid(), GetRouteGrid() + kRouteGridCells); }
  // The mover's range in a thinking step, as the computer asks for it.
  static Grid InStep(uint16_t t = kMover) {
    const KeptRangesScope step;
    ComputeMoveRangeFrom(Row(t).GetPosition() & 0xFF, Row(t).GetPosition() >> 8, t, 6);
    return Copy();
  }
  // The same range with nothing kept.
  static Grid Afresh(uint16_t t = kMover) {
    ResetRouteRequest();
    ComputeMoveRangeFrom(Row(t).GetPosition() & 0xFF, Row(t).GetPosition() >> 8, t, 6);
    return Copy();
  }
  static bool Controls(const Grid& g, int x, int y) {
    return g[y * kRouteGridSide + x].mark == ROUTE_MARK_ZOC;
  }
};

TEST_F(KeptRangesTest, ARangeAskedAgainOnTheSameMapIsCopiedDoneMarksAside) {
  const Grid first = InStep();
  const int copies = KeptRangeCopies();
  const Grid again = InStep();
  EXPECT_EQ(KeptRangeCopies(), copies + 1);
  EXPECT_TRUE(Same(again, first));
  // A troop marked as having acted changes nothing a range reads.
  Row(kEnemy).AddStatus(TROOP_DONE);
  EXPECT_TRUE(Same(InStep(), first));
  EXPECT_EQ(KeptRangeCopies(), copies + 2);
  // Another troop, another budget or no thinking step at all: worked out.
  Place(2, 1, kTank, 20, 20);
  EXPECT_TRUE(Same(InStep(2), Afresh(2)));
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  EXPECT_EQ(KeptRangeCopies(), copies + 2);
  EXPECT_TRUE(Same(Copy(), first));
}

// Every change between two thinking steps: the second step's range is the one worked out with
// nothing kept, and it differs from the first step's (the change is one a range sees).
TEST_F(KeptRangesTest, EveryChangeOfTheMapGivesTheNextStepTheRangeWorkedOutAfresh) {
  struct Case {
    const char* what;
    std::function<void()> before;  // the map of the first step
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the enemy moves", [] {}, [] { MoveOnMap(kEnemy, 12, 13); }},
      {"the enemy is destroyed", [] {},
       [] {
         RemoveTroopFromMap(kEnemy);
         Troop().Clear(kEnemy);
       }},
      {"the enemy fires its last round", [] {}, [] { Ammo(kEnemy, 0); }},
      {"the enemy is supplied", [] { Ammo(kEnemy, 0); }, [] { RefillTroop(kEnemy); }},
      {"the enemy goes out of sight", [] {},
       [] {
         MapHex hex;
         hex.Attach(10 * 48 + 13);
         hex.ClearSightBits();
       }},
      {"another enemy comes into the way", [] {}, [] { Place(2, 2, kTank, 11, 12); }},
      {"the enemy is taken back to its start after a move", [] { MoveOnMap(kEnemy, 12, 13); },
       [] { MoveOnMap(kEnemy, 13, 10); }},
      {"the enemy leaves its carrier's hex for the map",
       [] { Row(kEnemy).AddStatus(TROOP_ABOARD); }, [] { Row(kEnemy).RemoveStatus(TROOP_ABOARD); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyPlainMap();
    SeeAll(0x1F);
    Place(kMover, 1, kTank, 10, 10);
    Place(kEnemy, 2, kTank, 13, 10);
    Ammo(kMover, 9);
    Ammo(kEnemy, 9);
    ResetRouteRequest();
    c.before();
    const Grid first = InStep();
    c.change();
    const int copies = KeptRangeCopies();
    const Grid second = InStep();
    EXPECT_EQ(KeptRangeCopies(), copies) << "the changed map's range was copied";
    EXPECT_TRUE(Same(second, Afresh()));
    EXPECT_FALSE(Same(second, first)) << "the change is one the range sees";
  }
}

// The thinking switches an aircraft's armament set itself, inside its step: what was kept is
// forgotten at once, not at the next step.
TEST_F(KeptRangesTest, ForgettingInsideAStepKeepsNothingMoreInIt) {
  const KeptRangesScope step;
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  const Grid before = Copy();
  EXPECT_TRUE(KeepingRanges());
  Ammo(kEnemy, 0);  // what a switched set does to the enemy's arms
  ForgetKeptRanges();
  EXPECT_FALSE(KeepingRanges());
  const int copies = KeptRangeCopies();
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  EXPECT_EQ(KeptRangeCopies(), copies);
  EXPECT_FALSE(Same(Copy(), before));
}

// The weapon types are the program's data: a new turn or a loaded game (which both forget what
// the computer kept, see tests/ai) are where they can have changed.
TEST_F(KeptRangesTest, ForgettingTakesNewWeaponDataIntoTheNextStep) {
  const Grid first = InStep();
  for (int c = 1; c <= 25; ++c) SetWeaponByte(kTank, WeaponRecord::kMoveCost + c - 1, 2);
  ForgetKeptRanges();
  const Grid second = InStep();
  EXPECT_TRUE(Same(second, Afresh()));
  EXPECT_FALSE(Same(second, first));
}

// A troop's attack reach is kept from range to range, with no thinking step: every value it
// comes from changes the zones of control it casts and the targets the mover sees.
TEST_F(KeptRangesTest, AKeptAttackReachFollowsWhatItComesFrom) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool controls;  // whether the enemy still controls the hex beside it after the change
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"its ammunition spent", [] { Ammo(kEnemy, 0); }, false},
      {"its ammunition spent and refilled",
       [] {
         Ammo(kEnemy, 0);
         RefillTroop(kEnemy);
       },
       true},
      {"another armament set, without arms", [] { Row(kEnemy).SetArmamentSet(1); }, false},
      {"another weapon", [] { Row(kEnemy).SetWeaponId(kGun); }, true},
      {"its weapon's attack on the ground gone",
       [] {
         SetWeaponByte(
             kTank, WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmAttack + CATEGORY_GROUND, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetRouteRequest();
    SetArm(kTank, 0, 0, ArmSpec{{0, 0, 20, 0, 0}, 1, 9, 12});
    Row(kEnemy).SetWeaponId(kTank);
    Row(kEnemy).SetArmamentSet(0);
    Ammo(kEnemy, 9);
    ComputeMoveRangeFrom(10, 10, kMover, 6);
    ASSERT_TRUE(Controls(Copy(), 12, 10));
    c.change();
    ComputeMoveRangeFrom(10, 10, kMover, 6);
    const Grid kept = Copy();
    EXPECT_EQ(Controls(kept, 12, 10), c.controls);
    EXPECT_TRUE(Same(kept, Afresh()));
  }
}

// Enemies of one weapon, each unlike the others in one value its reach comes from, in one range:
// each controls the hexes round it as its own row says, whatever the others' rows say.
TEST_F(KeptRangesTest, EnemiesOfOneWeaponEachControlAsTheirOwnRowSays) {
  struct Enemy {
    const char* what;
    int x, y;
    std::function<void(uint16_t)> make;
    bool controls;
  };
  const Enemy enemies[] = {
      {"as the first", 10, 6, [](uint16_t) {}, true},
      {"without ammunition", 10, 14, [](uint16_t t) { Ammo(t, 0); }, false},
      {"another armament set, without arms", 7, 10, [](uint16_t t) { Row(t).SetArmamentSet(1); },
       false},
      {"another level", 6, 6, [](uint16_t t) { Row(t).SetLevel(3); }, true},
  };
  // The neighbours of a hex the mover reaches, and those of them its enemy controls.
  auto around = [](const Grid& g, int x, int y, int* reached, int* controlled) {
    *reached = *controlled = 0;
    for (int d = 0; d < 6; ++d) {
      int nx = -1;
      int ny = -1;
      HexNeighbour(x, y, d, &nx, &ny);
      if (nx < 0 || g[ny * kRouteGridSide + nx].cost == ROUTE_COST_UNREACHED) continue;
      ++*reached;
      *controlled += Controls(g, nx, ny);
    }
  };
  for (int i = 0; i < static_cast<int>(std::size(enemies)); ++i) {
    const uint16_t t = Place(2 + i, 2, kTank, enemies[i].x, enemies[i].y);
    Ammo(t, 9);
    enemies[i].make(t);
  }
  ResetRouteRequest();
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  const Grid g = Copy();
  for (const Enemy& e : enemies) {
    SCOPED_TRACE(e.what);
    int reached = 0;
    int controlled = 0;
    around(g, e.x, e.y, &reached, &controlled);
    ASSERT_GT(reached, 0);
    EXPECT_EQ(controlled, e.controls ? reached : 0);
  }
}

// The enemies a thinking step's range marks, near the mover and beyond its reach, are the marks
// of the range worked out with nothing kept: an enemy whose country the mover's holds as an ally
// (its hex left open to the range, the mover's country not held by it) loses the range's mark
// out of reach as within it.
TEST_F(KeptRangesTest, AStepsRangeMarksTheEnemiesAsTheRangeWorkedOutAfresh) {
  GetCountryBlock()[1 * CountryRecord::kSize + CountryRecord::kAllianceMask] |=
      static_cast<uint8_t>(AllianceBit(3));
  struct Target {
    const char* what;
    int country, x, y;
    uint8_t mark;
  };
  const Target targets[] = {
      {"the first enemy, out of reach", 2, 13, 10, ROUTE_MARK_NONE},
      {"an enemy next to the mover", 2, 11, 10, ROUTE_MARK_ENEMY},
      {"an enemy the mover's country holds as an ally, next to it", 3, 9, 10, ROUTE_MARK_ENEMY},
      {"an enemy the mover's country holds as an ally, two columns away", 3, 12, 12,
       ROUTE_MARK_NONE},
      {"an enemy the mover's country holds as an ally, five columns away", 3, 5, 11,
       ROUTE_MARK_NONE},
  };
  for (int i = 1; i < static_cast<int>(std::size(targets)); ++i)
    Ammo(Place(1 + i, targets[i].country, kTank, targets[i].x, targets[i].y), 9);
  const Grid afresh = Afresh();
  const Grid in_step = InStep();
  EXPECT_TRUE(Same(in_step, afresh));
  for (const Target& t : targets) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(in_step[t.y * kRouteGridSide + t.x].mark, t.mark);
    EXPECT_EQ(afresh[t.y * kRouteGridSide + t.x].mark, t.mark);
  }
}

// The commander's reach ability is worth more to a small corps: a deployed troop more or less
// (a deployment, a loss) changes how far the corps' guns reach, and so the targets they see.
TEST_F(KeptRangesTest, TheCorpsSizeBandChangesAKeptReach) {
  constexpr int kCorps = 5;
  constexpr int kCommander = 7;
  Lead(kCorps, kCommander);
  for (int row = 0; row < 10; ++row) CommanderLevel(kCommander, row)[CommanderLevelRow::kRange] = 1;
  EmptyPlainMap();
  SeeAll(0x1F);
  const uint16_t gun = Place(kMover, 1, kGun, 10, 10, kCorps);
  Ammo(gun, 9);
  // Range 3, the commander's 1 and the small corps' bonus of 3: 7 hexes; 6 in a corps of six to
  // ten deployed troops. (17, 12) lies in the gun's row (y - x / 3), 7 hexes away.
  Place(kEnemy, 2, kTank, 17, 12);
  ASSERT_EQ(HexDistance(10, 10, 17, 12), 7);
  auto target = [] {
    ComputeMoveRangeFrom(10, 10, kMover, 0);
    return RouteCellAt(GetRouteGrid(), 17, 12)->mark == ROUTE_MARK_ENEMY;
  };
  ResetRouteRequest();
  EXPECT_TRUE(target());
  for (int i = 0; i < 5; ++i) Place(10 + i, 1, kTank, 2 + i, 30, kCorps);  // six deployed
  EXPECT_FALSE(target());
  Row(14).AddStatus(TROOP_UNDEPLOYED);  // back to five
  EXPECT_TRUE(target());
}

// Checking works every kept range out again and compares: a map changed behind the computer's
// back inside a step (which the game never does) is told.
TEST_F(KeptRangesTest, CheckingTellsAKeptRangeThatNoLongerHolds) {
  SetKeptResultsChecked(true);
  ResetKeptResultMismatches();
  const KeptRangesScope step;
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  EXPECT_EQ(KeptResultMismatches(), 0);
  MoveOnMap(kEnemy, 12, 13);
  ComputeMoveRangeFrom(10, 10, kMover, 6);
  EXPECT_GE(KeptResultMismatches(), 1);
  EXPECT_NE(std::string(LastKeptResultMismatch()).find("range of troop 0"), std::string::npos);
}

}  // namespace kept_ranges_test_cases
