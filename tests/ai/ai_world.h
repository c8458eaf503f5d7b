// A small world for the computer player's tests: the rules tests' 40 x 40 plain map with a few
// weapon types (infantry that captures, a tank, a self-propelled gun with an area arm, a fighter,
// a supply vehicle, a transport aircraft), country 2 played by the computer against country 1.
#pragma once

#include <gtest/gtest.h>

#include "ai/ai_orders.h"
#include "ai/computer_player.h"
#include "ai/computer_reset.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/troop_needs.h"
#include "core/field.h"
#include "map/order_context.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "tests/rules/turn_world.h"

namespace ai_test {

// Weapon ids, used as rows of the weapon table. They must stay consecutive from kInfantry to
// kRecon, since SetUp loops over that range; the deployment tests add weapons of their own from 20
// up.
constexpr int kInfantry = 1;
constexpr int kTank = 2;
constexpr int kGun = 3;
constexpr int kFighter = 4;
constexpr int kSupply = 5;
constexpr int kAirlifter = 6;
constexpr int kRecon = 7;

class AiWorld : public rules_test::TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    // The third argument is the weapon class, by which the deployment plan counts: the tank is
    // class 5, the fighter class 0.
    MakeWeapon(kInfantry, 2, 9, 4);
    SetArm(kInfantry, 0, 0, {{0, 0, 30, 0, 0}, 1, 10, 1});
    SetWeaponByte(kInfantry, WeaponRecord::kCaptureFlags, 0x01);
    SetWeaponByte(kInfantry, WeaponRecord::kBoardingFlags, 0x10);
    MakeWeapon(kTank, 2, 5, 5);
    SetArm(kTank, 0, 0, {{0, 0, 90, 0, 0}, 1, 10, 1});
    MakeWeapon(kGun, 2, 7, 3);
    SetArm(kGun, 0, 0, {{0, 0, 60, 0, 0}, 4, 10, 13});
    MakeWeapon(kFighter, 0, 0, 10, 3, 100);
    SetArm(kFighter, 0, 0, {{80, 40, 0, 0, 0}, 1, 10, 2});
    MakeWeapon(kSupply, 2, 10, 5);
    SetArm(kSupply, 0, 0, {{0, 0, 0, 0, 0}, 1, 20, ARM_TYPE_SUPPLY});
    SetWeaponByte(kSupply, WeaponRecord::kSupplyFlags, 0x05);
    MakeWeapon(kAirlifter, 0, 2, 10, 3, 200);
    SetWeaponByte(kAirlifter, WeaponRecord::kCaptureFlags, 0x02);
    SetWeaponByte(kAirlifter, WeaponRecord::kCapacity, 2);
    MakeWeapon(kRecon, 2, 8, 6, 4);
    SetArm(kRecon, 0, 0, {{0, 0, 20, 0, 0}, 1, 10, 1});
    // All five defence bytes get the same value, so the weapons do not differ in defence.
    for (int w = kInfantry; w <= kRecon; ++w) {
      for (int c = 0; c < 5; ++c) SetWeaponByte(w, WeaponRecord::kDefence + c, 10);
    }
    // The computer player's state and the order context live outside the fixture; without these
    // resets a test could start with what the one before left.
    ResetComputerPlayer();
    ResetOrderContext();
  }

  // The computer's country plays: current country 2, the planners' country too.
  static void PlayCountry(int country) {
    // The two countries are set together so that the planners work for the side whose turn it is.
    Scenario scenario;
    scenario.SetCurrentCountry(country);
    GetAiPlannerState().analysed_country = static_cast<uint8_t>(country);
  }
  // Places a troop ready for use, with armament set 0 and strength 10, and returns its index for
  // Row, X, Y and Route.
  static uint16_t Unit(int index, int country, int weapon, int x, int y, int corps = 255) {
    const uint16_t t = Place(index, country, weapon, x, y, corps);
    Troop row;
    row.Attach(t);
    row.SelectArmamentSet(0);
    row.SetStrength(10);
    return t;
  }
  static Troop Row(uint16_t t) {
    Troop row;
    row.Attach(t);
    return row;
  }
  // A position packs x in the low byte and y in the high byte: hex (20, 20) is 20 + 20 * 256 =
  // 5140.
  static int X(uint16_t t) { return Row(t).GetPosition() & 0xFF; }
  static int Y(uint16_t t) { return Row(t).GetPosition() >> 8; }
  // Stored in 16 bits, so a value above 65535 would wrap. In the deployment tests a tank of value
  // 100 costs 1000 of the funds.
  static void DeployValue(int id, int value) {
    model::SetU16(WeaponRow(id), WeaponRecord::kDeployValue, static_cast<uint16_t>(value));
  }
  // Computes the range from the hex where the troop stands now, with the points given by the test.
  // They are narrowed to a signed 16-bit value, so they should not exceed 32767.
  static void Route(uint16_t t, int points) {
    ComputeMoveRangeFrom(X(t), Y(t), t, static_cast<int16_t>(points));
  }
};

}  // namespace ai_test
