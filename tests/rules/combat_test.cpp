#include "rules/combat.h"

#include <gtest/gtest.h>

#include "rules_world.h"

namespace combat_test_cases {

using rules_test::ArmSpec;
using rules_test::RulesWorld;

constexpr int kHowitzer = 1;  // range-1 gun and a range-4 shell
constexpr int kTank = 2;
constexpr int kJet = 3;

class CanAttackUnitTest : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kHowitzer, CATEGORY_GROUND, 7, 3);
    SetArm(kHowitzer, 0, 0, ArmSpec{{0, 0, 10, 0, 0}, 1, 5, 12});
    SetArm(kHowitzer, 0, 1, ArmSpec{{0, 0, 30, 0, 0}, 4, 2, 13});
    SetArm(kHowitzer, 1, 0, ArmSpec{{20, 0, 0, 0, 0}, 2, 5, 17});
    MakeWeapon(kTank, CATEGORY_GROUND, 5, 4);
    MakeWeapon(kJet, CATEGORY_AIRCRAFT, 0, 10);
  }
};

TEST_F(CanAttackUnitTest, AmmunitionAttackAndRangeOfTheCurrentSet) {
  const uint16_t gun = Place(0, 1, kHowitzer, 10, 10);
  const uint16_t tank = Place(1, 2, kTank, 14, 10);
  const uint16_t jet = Place(2, 2, kJet, 12, 10);
  const uint16_t friend_tank = Place(3, 1, kTank, 11, 10);
  struct Case {
    uint16_t target;
    int distance;
    int expect;
  } cases[] = {
      {tank, 4, 1},        {tank, 5, 0}, {tank, 0, 1},  // 0: measured, 4 hexes
      {jet, 2, 0},                                      // set 0 has nothing against aircraft
      {friend_tank, 1, 0},                              // same country
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanAttackUnit(gun, 255, 255, c.target, 255, 255, c.distance), c.expect)
        << "target " << c.target << " distance " << c.distance;
  }
  // The shell runs out: only the range-1 gun is left.
  Troop t;
  t.Attach(gun);
  t.SetAmmo(1, 0);
  EXPECT_EQ(CanAttackUnit(gun, 255, 255, tank, 255, 255, 4), 0);
  EXPECT_EQ(CanAttackUnit(gun, 255, 255, tank, 13, 10, 1), 1);  // the target's place given
  // The other set answers the aircraft.
  t.SelectArmamentSet(1);
  EXPECT_EQ(CanAttackUnit(gun, 255, 255, jet, 255, 255, 0), 1);
  // An empty row attacks nothing and is attacked by nothing.
  EXPECT_EQ(CanAttackUnit(gun, 255, 255, 900, 255, 255, 1), 0);
  EXPECT_EQ(CanAttackUnit(900, 255, 255, jet, 255, 255, 1), 0);
}

}  // namespace combat_test_cases
