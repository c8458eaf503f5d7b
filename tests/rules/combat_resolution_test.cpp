#include "rules/combat_resolution.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat_world.h"
#include "rules/attack.h"
#include "rules/victory.h"
#include "tests/support/dialog_log.h"

namespace combat_resolution_test_cases {

using namespace combat_test;

// No troop being ordered on the map.
constexpr OrderedTroop kNoOrder{};

class CombatResolutionTest : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    a_hex_ = Pos(10, 10);
    d_hex_ = Next(a_hex_, 0);
    a_ = PlaceAt(0, 1, kTank, a_hex_);
    d_ = PlaceAt(1, 2, kTank, d_hex_);
  }
  // A record with the two values of each side, as ResolveCombat leaves them for ComputeCasualties.
  CombatRecord Exchange(int Aa, int Da, int Ad, int Dd) {
    CombatRecord r;
    r.Begin(a_, a_hex_);
    r.SetDefender(0, d_);
    r.SetDefenderHex(0, d_hex_);
    r.SetAttackerAttackValue(Aa);
    r.SetAttackerDefenceValue(Da);
    r.SetDefenderAttackValue(0, Ad);
    r.SetDefenderDefenceValue(0, Dd);
    ComputeCasualties(&r, 0);
    return r;
  }
  uint16_t a_hex_ = 0, d_hex_ = 0, a_ = 0, d_ = 0;
};

TEST_F(CombatResolutionTest, RecordStartsEmptyAndSlotsDoNotOverlap) {
  CombatRecord r;
  r.Begin(a_, a_hex_);
  for (int d = 0; d < kCombatDefenderSlots; ++d) {
    EXPECT_EQ(r.GetDefender(d), 0xFFFF);
    EXPECT_EQ(r.DefenderHex(d), 0xFFFF);
    EXPECT_EQ(r.GetDefenderKillsForecast(d), 0);
    EXPECT_EQ(r.GetDefenderSurvivors(d), 0);
  }
  for (int d = 0; d < kCombatDefenderSlots; ++d) r.SetDefenderKills(d, 20 + d);
  r.SetAttackerKills(300);  // written from an 8-bit value
  EXPECT_EQ(r.GetAttackerKills(), 300 & 0xFF);
  EXPECT_EQ(r.GetAttacker(), a_);
  for (int d = 0; d < kCombatDefenderSlots; ++d) EXPECT_EQ(r.GetDefenderKills(d), 20 + d);
  EXPECT_EQ(r.GetDefender(7), 0xFFFF);  // past the last slot: an empty slot, nothing written
}

TEST_F(CombatResolutionTest, SimultaneousFireQuotientsCappedByStrength) {
  struct Case {
    int Aa, Da, Ad, Dd, aS, dS;
    Draw draw;
    int a_raw, d_raw, a_kills, d_kills;
  } cases[] = {
      {50, 10, 20, 10, 10, 10, kMiddle, 5, 2, 5, 2},
      {50, 10, 20, 10, 10, 10, kLow, 5, 2, 4, 1},
      {50, 10, 20, 10, 10, 10, kHigh, 5, 2, 6, 3},
      {300, 10, 20, 10, 10, 4, kMiddle, 30, 2, 4, 2},     // capped by the defender's machines
      {50, 0, 20, 0, 10, 10, kMiddle, 0, 0, 0, 0},        // divisor 0 gives 0
      {50, 0, 20, 0, 10, 10, kHigh, 0, 0, 1, 1},          // ... and the step may still add one
      {0, 10, 0, 10, 10, 10, kHigh, 0, 0, 0, 0},          // nothing fired: no step
      {2560, 10, 0, 10, 10, 10, kMiddle, 255, 0, 10, 0},  // an overwhelming attack saturates
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Aa " << c.Aa << " Dd " << c.Dd << " draw " << c.draw);
    UseDraw(c.draw);
    SetStrength(a_, c.aS);
    SetStrength(d_, c.dS);
    const CombatRecord r = Exchange(c.Aa, c.Da, c.Ad, c.Dd);
    EXPECT_EQ(r.GetAttackerKillsRaw(), c.a_raw);
    EXPECT_EQ(r.GetDefenderKillsRaw(0), c.d_raw);
    EXPECT_EQ(r.GetAttackerKills(), c.a_kills);
    EXPECT_EQ(r.GetDefenderLosses(0), c.a_kills);
    EXPECT_EQ(r.GetDefenderKills(0), c.d_kills);
    EXPECT_EQ(r.GetAttackerKillsForecast(), std::min(c.a_raw, c.dS));
    EXPECT_EQ(r.GetDefenderLossesForecast(0), std::min(c.a_raw, c.dS));
    EXPECT_EQ(r.GetAttackerSurvivors(), 0);
    EXPECT_EQ(r.GetDefenderSurvivors(0), 0);
  }
}

TEST_F(CombatResolutionTest, DefenderFirstAttackerAnswersWithSurvivors) {
  StrikeFirst(kTank);  // both would strike first: give the attacker another weapon
  Troop t;
  t.Attach(a_);
  t.SetWeaponId(kJet);
  t.SelectArmamentSet(0);
  // 3 machines of the attacker fall first; (50 / 10 x 7) / 10 = 3.
  CombatRecord r = Exchange(50, 10, 30, 10);
  EXPECT_EQ(r.GetDefenderKills(0), 3);
  EXPECT_EQ(r.GetAttackerSurvivors(), 7);
  EXPECT_EQ(r.GetAttackerKillsRaw(), 3);
  EXPECT_EQ(r.GetAttackerKills(), 3);
  // A wiped-out attacker fires nothing.
  r = Exchange(50, 10, 200, 10);
  EXPECT_EQ(r.GetDefenderKills(0), 10);
  EXPECT_EQ(r.GetAttackerSurvivors(), 0xFFFF);
  EXPECT_EQ(r.GetAttackerKillsRaw(), 0);
  EXPECT_EQ(r.GetAttackerKills(), 0);
  // Raw 0 returning second never kills, even with a high step.
  UseDraw(kHigh);
  r = Exchange(5, 10, 30, 10);
  EXPECT_EQ(r.GetAttackerKills(), 0);
}

TEST_F(CombatResolutionTest, AttackerFirstDefenderAnswersWithSurvivors) {
  StrikeFirst(kTank);
  Troop t;
  t.Attach(d_);
  t.SetWeaponId(kJet);
  t.SelectArmamentSet(0);
  CombatRecord r = Exchange(30, 10, 50, 10);
  EXPECT_EQ(r.GetAttackerKills(), 3);
  EXPECT_EQ(r.GetDefenderSurvivors(0), 7);
  EXPECT_EQ(r.GetDefenderKillsForecast(0), 3);  // (50 / 10 x 7) / 10
  EXPECT_EQ(r.GetDefenderKillsRaw(0), 3);
  EXPECT_EQ(r.GetDefenderKills(0), 3);
  r = Exchange(200, 10, 50, 10);
  EXPECT_EQ(r.GetAttackerKills(), 10);
  EXPECT_EQ(r.GetDefenderSurvivors(0), 0xFFFF);
  EXPECT_EQ(r.GetDefenderKillsRaw(0), 0);
  EXPECT_EQ(r.GetDefenderKills(0), 0);
}

TEST_F(CombatResolutionTest, FireOrderFromFirstStrikeAndYieldedShot) {
  enum Order { kSimultaneous, kDefenderFirst, kAttackerFirst };
  struct Case {
    bool a_first, d_first, a_yields, d_yields;
    Order order;
  } cases[] = {
      {false, false, false, false, kSimultaneous}, {false, true, false, false, kDefenderFirst},
      {true, false, false, false, kAttackerFirst}, {true, true, false, false, kSimultaneous},
      {false, false, true, false, kDefenderFirst}, {false, false, false, true, kAttackerFirst},
      {false, false, true, true, kSimultaneous},   {false, true, false, true, kAttackerFirst},
      {true, false, true, false, kDefenderFirst},  {true, true, true, true, kSimultaneous},
  };
  MakeWeapon(8, CATEGORY_GROUND, 5, 5);
  StrikeFirst(8);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a_first << c.d_first << c.a_yields << c.d_yields);
    for (auto [troop, first, yields, skill] :
         {std::tuple{a_, c.a_first, c.a_yields, 40}, std::tuple{d_, c.d_first, c.d_yields, 41}}) {
      Troop t;
      t.Attach(troop);
      t.SetWeaponId(first ? 8 : kTank);
      t.SetSkillEffect(0, SKILL_NONE);
      if (yields) YieldFirstShot(troop, skill);
    }
    const CombatRecord r = Exchange(30, 10, 30, 10);
    const Order got = r.GetAttackerSurvivors() != 0    ? kDefenderFirst
                      : r.GetDefenderSurvivors(0) != 0 ? kAttackerFirst
                                                       : kSimultaneous;
    EXPECT_EQ(got, c.order);
  }
}

TEST_F(CombatResolutionTest, CriticalHitAddsThreeCappedAndIsAnnouncedOnce) {
  for (int w : {kTank}) {
    for (int c = 0; c < 5; ++c) SetWeaponByte(w, WeaponRecord::kDefence + c, 100);
  }
  const uint16_t d2 = PlaceAt(2, 2, kTank, Next(a_hex_, 1));
  DebugFlags::SetAlwaysCritical(1);
  AllowCriticalHits(1);
  CombatRecord r;
  r.Begin(a_, a_hex_);
  r.SetDefender(0, d_);
  r.SetDefenderHex(0, d_hex_);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetCritical(), 1);
  EXPECT_EQ(r.GetAttackerKillsRaw(), 3);  // 300 / 100
  EXPECT_EQ(r.GetAttackerKills(), 6);
  ASSERT_EQ(dialog_log::Count(SmallEventDialogProc), 1);
  EXPECT_EQ(dialog_log::Of(SmallEventDialogProc)[0].param & 0xFFFF, NOTICE_CRITICAL_HIT);
  EXPECT_EQ(dialog_log::Of(SmallEventDialogProc)[0].param >> 16, a_);
  // Two defenders: half the attack each (150 / 100 = 1, + 3), one roll for the attack.
  win::ClearDialogLog();
  SetStrength(d2, 2);
  r.SetDefender(1, d2);
  r.SetDefenderHex(1, Next(a_hex_, 1));
  ResolveCombat(&r, 0);
  EXPECT_EQ(dialog_log::Count(SmallEventDialogProc), 1);
  EXPECT_EQ(r.GetAttackerAttackValue(), 150);
  EXPECT_EQ(r.GetDefenderLosses(0), 4);
  EXPECT_EQ(r.GetDefenderLosses(1), 2);  // capped by its 2 machines
  EXPECT_EQ(r.GetAttackerKills(), 2);    // the attacker entry holds the last exchange
  // Forecasts roll nothing.
  AllowCriticalHits(0);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetCritical(), 0);
  // During the computer's turn the critical hit is silent.
  AllowCriticalHits(1);
  SetComputerTurn(1);
  win::ClearDialogLog();
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetCritical(), 1);
  EXPECT_EQ(dialog_log::Count(SmallEventDialogProc), 0);
  SetComputerTurn(0);
}

// The random step of a count at the edges of its bands: below 20 one less (never below 0),
// above 80 one more, 20 to 80 unchanged.
TEST_F(CombatResolutionTest, RandomStepAtTheEdgesOfItsBands) {
  const struct {
    int draw, n, step;
  } cases[] = {{0, 4, 3},  {19, 4, 3}, {19, 0, 0}, {20, 4, 4}, {50, 0, 0},
               {80, 4, 4}, {81, 4, 5}, {81, 0, 1}, {99, 7, 8}};
  for (const auto& c : cases) {
    UseDrawWhere([&](int r) { return r == c.draw; });
    EXPECT_EQ(RandomStep(c.n), c.step) << "draw " << c.draw << " n " << c.n;
  }
}

// A critical hit needs a troop: no troop, or an empty row, never rolls one, whatever the draw.
TEST_F(CombatResolutionTest, NoTroopRollsNoCriticalHit) {
  UseDrawWhere([](int r) { return r == 0; });
  EXPECT_EQ(RollCriticalHit(TROOP_NONE), 0);
  EXPECT_EQ(RollCriticalHit(kTroopCount), 0);
  Troop empty;
  empty.Attach(300);
  ASSERT_EQ(empty.GetWeaponId(), WEAPON_NONE);
  EXPECT_EQ(RollCriticalHit(300), 0);
  EXPECT_EQ(RollCriticalHit(a_), 1);
}

// The attack value of each of the four arm slots; no slot beyond them.
TEST_F(CombatResolutionTest, EveryArmSlotUpToTheFourthHasAnAttackValue) {
  for (int slot = 0; slot < 4; ++slot)
    SetArm(kTank, 0, slot, rules_test::ArmSpec{{0, 0, 20 + 10 * slot, 0, 0}, 1, 9, 12});
  const int first = ComputeAttackValue(a_, d_, 0, kFullStrength);
  ASSERT_GT(first, 0);
  for (int slot = 1; slot < 4; ++slot) {
    // 20, 30, 40 and 50 a machine: the value grows with the arm's attack.
    EXPECT_EQ(ComputeAttackValue(a_, d_, slot, kFullStrength) * 20, first * (20 + 10 * slot))
        << "slot " << slot;
  }
  EXPECT_EQ(ComputeAttackValue(a_, d_, 4, kFullStrength), 0);
  EXPECT_EQ(ComputeAttackValue(a_, d_, -1, kFullStrength), 0);
  EXPECT_EQ(ComputeAttackValue(a_, d_, COMBAT_SLOT_NONE, kFullStrength), 0);
}

TEST_F(CombatResolutionTest, CriticalChanceFromLevel) {
  struct Case {
    int level, draw;
    int critical;
  } cases[] = {{1, 5, 1}, {1, 6, 0}, {10, 10, 1}, {10, 11, 0}, {7, 8, 1}, {7, 9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draw);
    Troop t;
    t.Attach(a_);
    t.SetLevel(c.level);
    UseDrawWhere([&](int r) { return r == c.draw; });
    EXPECT_EQ(RollCriticalHit(a_), c.critical);
  }
}

TEST_F(CombatResolutionTest, ReturnFireOnlyAdjacentAndNotAgainstAvoidingAttacker) {
  for (int c = 0; c < 5; ++c) SetWeaponByte(kTank, WeaponRecord::kDefence + c, 100);
  // A gun two hexes away: the tank cannot answer.
  const uint16_t far_hex = Next(Next(d_hex_, 0), 0);
  const uint16_t gun = PlaceAt(3, 1, kLongGun, far_hex);
  CombatRecord r;
  r.Begin(gun, far_hex);
  r.SetDefender(0, d_);
  r.SetDefenderHex(0, d_hex_);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetDefenderSlot(0), 0xFF);
  EXPECT_EQ(r.GetDefenderAttackValue(0), 0);
  EXPECT_EQ(r.GetDefenderKills(0), 0);
  // Adjacent: the tank answers with its gun.
  r.Begin(a_, a_hex_);
  r.SetDefender(0, d_);
  r.SetDefenderHex(0, d_hex_);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetDefenderSlot(0), 0);
  EXPECT_EQ(r.GetDefenderKills(0), 3);
  // An attacker that avoids counter-attacks draws no answer, except in ambush fire.
  Troop t;
  t.Attach(a_);
  t.SetWeaponId(static_cast<uint16_t>(GrantAbility(kTank, 10, MOD_NO_COUNTERATTACK)));
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetDefenderSlot(0), 0xFF);
  SetCombatAttackKind(ORDER_FIRE);
  ResolveCombat(&r, COMBAT_SLOT_NONE);
  EXPECT_EQ(r.GetDefenderSlot(0), 0);
  EXPECT_EQ(r.GetAttackerKills(), 0);  // the mover fires nothing
}

TEST_F(CombatResolutionTest, AreaHitsAroundTheTargetOfEveryCountry) {
  // The gun stands two hexes from the target; around the target: an own troop, an enemy, and
  // a troop with no defence at all.
  const uint16_t gun_hex = Next(d_hex_, 0);
  const uint16_t gun = PlaceAt(3, 1, kGun, Next(gun_hex, 0));
  const uint16_t own = PlaceAt(4, 1, kTank, Next(d_hex_, 1));
  const uint16_t enemy = PlaceAt(5, 2, kTank, Next(d_hex_, 4));
  MakeWeapon(9, CATEGORY_GROUND, 5, 5);  // no defence: the quotient is 0, not a fault
  const uint16_t bare = PlaceAt(6, 2, 9, Next(d_hex_, 5));
  const uint16_t far = PlaceAt(7, 2, kTank, Next(Next(d_hex_, 4), 4));  // two steps away
  CombatRecord r;
  r.Begin(gun, Next(gun_hex, 0));
  r.SetDefender(0, d_);
  r.SetDefenderHex(0, d_hex_);
  ResolveCombat(&r, 0);
  ASSERT_EQ(r.GetAreaHitCount(), 1);
  // (400 / 2) / 10 = 20, capped by the 10 machines.
  auto damage_of = [&](uint16_t troop) {
    for (int j = 0; j < kCombatAreaHits; ++j) {
      if (r.GetAreaTroop(j) == troop) return r.GetAreaDamage(j);
    }
    return -1;
  };
  EXPECT_EQ(damage_of(own), 10);
  EXPECT_EQ(damage_of(enemy), 10);
  EXPECT_EQ(damage_of(a_), 10);  // the tank west of the target is in the ring too
  EXPECT_EQ(damage_of(bare), 0);
  EXPECT_EQ(damage_of(far), 10);  // listed among the 18; only the special attack applies it
  // A plain arm fills no list.
  r.Begin(gun, Next(gun_hex, 0));
  r.SetDefender(0, enemy);
  r.SetDefenderHex(0, Next(d_hex_, 4));
  Troop t;
  t.Attach(gun);
  ResolveCombat(&r, 1);
  EXPECT_EQ(r.GetAreaHitCount(), 0);
}

TEST_F(CombatResolutionTest, AreaHitsOfBothSlotsTakeEachTroopsCategoryAndTerrain) {
  // The shell hits ground troops with 8 and helicopters with 16 a machine; a tank's defence is
  // doubled on terrain 3. The second slot's area holds troops the first one hit already.
  SetArm(kGun, 0, 0, rules_test::ArmSpec{{0, 16, 8, 0, 0}, 3, 9, 13});
  SetWeaponByte(kTank, WeaponRecord::kTerrainDefence + 2, 100);
  const uint16_t target = Pos(25, 25);
  const uint16_t second = Next(target, 3);
  const uint16_t gun_hex = Next(Next(target, 0), 0);
  const uint16_t gun = PlaceAt(3, 1, kGun, gun_hex);
  const uint16_t d0 = PlaceAt(4, 2, kTank, target);
  const uint16_t d1 = PlaceAt(5, 2, kTank, second);
  const uint16_t plain = PlaceAt(6, 2, kTank, Next(target, 4));
  const uint16_t rough_hex = Next(target, 2);
  SetTerrain(rough_hex & 0xFF, rough_hex >> 8, 3);
  const uint16_t rough = PlaceAt(7, 2, kTank, rough_hex);
  const uint16_t heli = PlaceAt(8, 2, kHeli, Next(second, 3));
  CombatRecord r;
  r.Begin(gun, gun_hex);
  r.SetDefender(0, d0);
  r.SetDefenderHex(0, target);
  r.SetDefender(1, d1);
  r.SetDefenderHex(1, second);
  ResolveCombat(&r, 0);
  // The list left is the second slot's: 8 x 10 / 2 = 40 against 10 (20 on terrain 3), and
  // 16 x 10 / 2 = 80 against 10.
  const struct {
    uint16_t troop;
    int damage;
  } cases[] = {{d0, 4}, {plain, 4}, {rough, 2}, {heli, 8}};
  for (const auto& c : cases) {
    int damage = -1;
    for (int j = 0; j < kCombatAreaHits; ++j) {
      if (r.GetAreaTroop(j) == c.troop) damage = r.GetAreaDamage(j);
    }
    EXPECT_EQ(damage, c.damage) << "troop " << c.troop;
  }
  // The second defender, hit in the first slot's area too, meets the values asked alone.
  EXPECT_EQ(r.GetDefenderDefenceValue(1), ComputeDefenceValue(gun, d1, second, 0));
  EXPECT_EQ(r.GetAttackerAttackValue(), ComputeAttackValue(gun, d1, 0, kFullStrength) / 2);
  EXPECT_EQ(r.GetDefenderDefenceValue(1), 10);
}

// The attack value is shared between the troops of defender slots 0 and 1 only: a record with
// more slots filled, as a multi-attack fills them, still halves it.
TEST_F(CombatResolutionTest, TheAttackIsSharedByTheFirstTwoDefenderSlotsOnly) {
  const uint16_t second = Next(a_hex_, 1);
  const uint16_t third = Next(a_hex_, 2);
  const uint16_t d1 = PlaceAt(2, 2, kTank, second);
  const uint16_t d2 = PlaceAt(3, 2, kTank, third);
  const struct {
    int filled;
    int divisor;
  } cases[] = {{1, 1}, {2, 2}, {3, 2}};
  const uint16_t troops[3] = {d_, d1, d2};
  const uint16_t hexes[3] = {d_hex_, second, third};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.filled << " defender slots filled");
    CombatRecord r;
    r.Begin(a_, a_hex_);
    for (int d = 0; d < c.filled; ++d) {
      r.SetDefender(d, troops[d]);
      r.SetDefenderHex(d, hexes[d]);
    }
    ResolveCombat(&r, 0);
    const uint16_t last = troops[std::min(c.filled, 2) - 1];
    EXPECT_EQ(r.GetAttackerAttackValue(),
              ComputeAttackValue(a_, last, 0, kFullStrength) / c.divisor);
  }
}

TEST_F(CombatResolutionTest, BestWeaponByValueRangeAndAmmunition) {
  const uint16_t gun = PlaceAt(3, 1, kGun, Pos(20, 20));
  const uint16_t near_hex = Next(Pos(20, 20), 0);
  const uint16_t target = PlaceAt(4, 2, kTank, near_hex);
  EXPECT_EQ(ChooseBestWeapon(gun, Pos(20, 20), target, near_hex, kNoOrder), 0);  // 40 beats 10
  EXPECT_EQ(GetUsableWeaponSlots(), 0x3);
  Troop t;
  t.Attach(gun);
  t.SetAmmo(0, 0);
  EXPECT_EQ(ChooseBestWeapon(gun, Pos(20, 20), target, near_hex, kNoOrder), 1);
  EXPECT_EQ(GetUsableWeaponSlots(), 0x2);
  // Two hexes away only the shell reaches; without its ammunition nothing does.
  const uint16_t two = Next(near_hex, 0);
  EXPECT_EQ(ChooseBestWeapon(gun, Pos(20, 20), target, two, kNoOrder), 0xFF);
  EXPECT_EQ(GetUsableWeaponSlots(), 0);
  t.SetAmmo(0, 5);
  EXPECT_EQ(ChooseBestWeapon(gun, Pos(20, 20), target, two, kNoOrder), 0);
  // A troop that may not fire after moving, selected and moved: its indirect fire is passed over.
  SetWeaponByte(kGun, WeaponRecord::kAbilityFlags, 0);
  // The gun is ordered from the hex behind it back to (20, 20), as the player orders it; the
  // enemy in front is in sight, so it does not stop the move.
  const uint16_t behind = Next(Pos(20, 20), 3);
  MapHex from;
  from.AttachPos(Pos(20, 20));
  from.SetTroop(TROOP_NONE);
  PlaceAt(3, 1, kGun, behind);
  for (uint16_t seen : {near_hex, Pos(20, 20), behind}) {
    MapHex hex;
    hex.AttachPos(seen);
    hex.AddSightBits(0x01);
  }
  ASSERT_EQ(ExecuteOrder(behind, gun), 1);
  ASSERT_EQ(ExecuteOrder(Pos(20, 20), gun), 1);
  for (int tick = 0; tick < 10 && GetOrderState() == ORDER_MOVING; ++tick) StepMoveAnimation();
  ASSERT_EQ(GetOrderState(), ORDER_TARGETED);
  EXPECT_EQ(HasSelectedTroopMoved(), 1);
  if (!t.CanAttackAfterMove()) {
    EXPECT_EQ(ChooseBestWeapon(gun, Pos(20, 20), target, near_hex, GetOrderedTroop()), 1);
  }
  CancelOrder();
  CancelOrder();
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  EXPECT_EQ(ChooseBestWeapon(TROOP_NONE, Pos(20, 20), target, near_hex, kNoOrder), 0xFF);
}

// The ordered troop steers the choice: once it has moved, a troop that cannot attack after
// moving fires its long-range arms at range 1 (any such troop), and the ordered one itself fires
// no arm of range above 1. The gun's shell reaches 3 (40), its gun 1 (10; 2 with the long-range
// attack).
TEST_F(CombatResolutionTest, TheOrderedTroopsMoveSteersTheArmOfATroopThatCannotFireAfterMoving) {
  const uint16_t gun_hex = Pos(20, 20);
  const uint16_t near_hex = Next(gun_hex, 0);
  const uint16_t two = Next(near_hex, 0);
  const uint16_t gun = PlaceAt(3, 1, kGun, gun_hex);
  const uint16_t other = PlaceAt(5, 1, kTank, Pos(30, 30));
  const uint16_t target = PlaceAt(4, 2, kTank, near_hex);
  SetWeaponByte(kGun, WeaponRecord::kAbilityFlags, 0);  // cannot attack after moving
  const int long_range = GrantAbility(kGun, 11, MOD_LONG_RANGE);
  struct Case {
    const char* what;
    bool long_range;
    OrderedTroop ordered;
    uint16_t target_hex;
    uint8_t slot;
    uint8_t usable;
  } cases[] = {
      {"nothing ordered: the shell", false, {}, near_hex, 0, 0x3},
      {"the gun ordered, not moved: the shell", false, {gun, false}, near_hex, 0, 0x3},
      {"the gun ordered and moved: the gun only", false, {gun, true}, near_hex, 1, 0x2},
      {"the gun ordered and moved, two away: nothing", false, {gun, true}, two, 0xFF, 0},
      {"another troop moved: the shell", false, {other, true}, near_hex, 0, 0x3},
      {"another troop moved, two away: the shell", false, {other, true}, two, 0, 0x1},
      {"long range, another moved: both at range 1", true, {other, true}, near_hex, 0, 0x3},
      {"long range, another moved, two away: nothing", true, {other, true}, two, 0xFF, 0},
      {"long range, the gun moved: both at range 1", true, {gun, true}, near_hex, 0, 0x3},
      {"long range, nothing moved, two away: both, the gun at range 2",
       true,
       {other, false},
       two,
       0,
       0x3},
  };
  Troop t;
  t.Attach(gun);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.SetWeaponId(static_cast<uint16_t>(c.long_range ? long_range : kGun));
    EXPECT_EQ(ChooseBestWeapon(gun, gun_hex, target, c.target_hex, c.ordered), c.slot);
    EXPECT_EQ(GetUsableWeaponSlots(), c.usable);
  }
}

// A defender answers with the best arm it has against the attacker next to it, but never with
// an area arm of range above 1; the attacker's own choice may be that arm.
TEST_F(CombatResolutionTest, ReturnFirePassesOverTheAreaArmsOfLongRange) {
  const uint16_t gun_hex = Next(a_hex_, 1);
  const uint16_t gun = PlaceAt(3, 2, kGun, gun_hex);
  CombatRecord r;
  r.Begin(a_, a_hex_);
  r.SetDefender(0, gun);
  r.SetDefenderHex(0, gun_hex);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetDefenderSlot(0), 1) << "the gun, not the shell";
  EXPECT_EQ(ChooseBestWeapon(gun, gun_hex, a_, a_hex_, kNoOrder), 0) << "the shell, attacking";
  // Without its gun's ammunition the defender has nothing to answer with.
  Troop t;
  t.Attach(gun);
  t.SetAmmo(1, 0);
  ResolveCombat(&r, 0);
  EXPECT_EQ(r.GetDefenderSlot(0), 0xFF);
}

TEST_F(CombatResolutionTest, HumanCountries) {
  EXPECT_EQ(HumanCountryOrZero(1), 1);
  EXPECT_EQ(HumanCountryOrZero(3), 0);
  EXPECT_EQ(HumanCountryOrZero(6), 0);
  Scenario().SetCurrentCountry(2);
  EXPECT_EQ(FirstHumanCountry(), 2);
  Scenario().SetCurrentCountry(3);
  EXPECT_EQ(FirstHumanCountry(), 1);
  SetCountryByte(1, CountryRecord::kControl, 3);
  SetCountryByte(2, CountryRecord::kControl, 0);
  EXPECT_EQ(FirstHumanCountry(), 1);
}

// The casualty formulas with sides that differ in everything: attack, defence and machines, in
// each order of fire. Every value that meets is unlike its counterpart on the other side, so a
// formula that divides by the wrong defence, caps by the wrong strength or counts the survivors
// of the wrong side fails here by name. The expected values are worked out by hand in the table.

// A ground weapon that always fires first.
constexpr int kFirstStriker = 8;

enum FireOrder { kBothAtOnce, kDefenderFirst, kAttackerFirst };

// The sides of an exchange with differing attack, defence and machines, in an order of fire:
// the side that fires first gets the first-striking weapon, the other keeps its tank.
class UnevenExchangeTest : public CombatResolutionTest {
 protected:
  void SetUp() override {
    CombatResolutionTest::SetUp();
    MakeWeapon(kFirstStriker, CATEGORY_GROUND, 5, 5);
    StrikeFirst(kFirstStriker);
  }
  void UseOrder(FireOrder order) {
    SetWeapon(a_, order == kAttackerFirst ? kFirstStriker : kTank);
    SetWeapon(d_, order == kDefenderFirst ? kFirstStriker : kTank);
  }
  static void SetWeapon(uint16_t troop, int weapon) {
    Troop t;
    t.Attach(troop);
    t.SetWeaponId(static_cast<uint16_t>(weapon));
    t.SelectArmamentSet(0);
  }
};

// Aa, Da: the attacker's attack and defence; Ad, Dd: the defender's; aS, dS: their machines.
// raw: the quotients; forecast: the kills before the random step; kills: after it; survivors: the
// machines of the side fired at first that answer (0 where both fire at once, 0xFFFF for none).
struct ExchangeCase {
  const char* name;
  FireOrder order;
  int Aa, Da, Ad, Dd, aS, dS;
  Draw draw;
  int a_raw, d_raw;
  int a_forecast, d_forecast;
  int a_kills, d_kills;
  int a_survivors, d_survivors;
};

constexpr int kNone = 0xFFFF;

const ExchangeCase kExchanges[] = {
    // Both at once: attacker raw Aa / Dd = 84 / 12 = 7, capped by the defender's 6 machines;
    // defender raw Ad / Da = 18 / 4 = 4, under the attacker's 8.
    {"simultaneous, the attacker capped by the defender's machines", kBothAtOnce, 84, 4, 18, 12, 8,
     6, kMiddle, 7, 4, 6, 4, 6, 4, 0, 0},
    // Attacker raw 30 / 6 = 5, stepped up to 6 of the defender's 9; defender raw 36 / 5 = 7,
    // capped by the attacker's 3 before and after the step (7 + 1 = 8 > 3).
    {"simultaneous, the defender capped by the attacker's machines", kBothAtOnce, 30, 5, 36, 6, 3,
     9, kHigh, 5, 7, 5, 3, 6, 3, 0, 0},
    // The defender first: raw Ad / Da = 20 / 3 = 6 (forecast min(6, 9) = 6), stepped down to 5
    // kills; the attacker answers with 9 - 5 = 4 machines: (54 / 9 x 4) / 7 = 24 / 7 = 3,
    // forecast min(3, 10) = 3, stepped down to 2.
    {"the defender first, the attacker answering with its survivors", kDefenderFirst, 54, 3, 20, 7,
     9, 10, kLow, 3, 6, 3, 6, 2, 5, 4, 0},
    // The defender first: 15 / 6 = 2 kills of the attacker's 8; its 6 survivors answer with
    // (80 / 8 x 6) / 4 = 60 / 4 = 15, capped by the defender's 5 machines.
    {"the defender first, the answer capped by the defender's machines", kDefenderFirst, 80, 6, 15,
     4, 8, 5, kMiddle, 15, 2, 5, 2, 5, 2, 6, 0},
    // The defender first: 60 / 5 = 12 takes all 4 of the attacker's machines, which answer nothing.
    {"the defender first, the attacker wiped out before it fires", kDefenderFirst, 40, 5, 60, 8, 4,
     7, kMiddle, 0, 12, 0, 4, 0, 4, kNone, 0},
    // The attacker first: raw Aa / Dd = 33 / 5 = 6 of the defender's 9 (the attacker has 5);
    // the defender answers with 9 - 6 = 3: (72 / 9 x 3) / 4 = 24 / 4 = 6, forecast and raw
    // alike, the kills capped by the attacker's 5 machines.
    {"the attacker first, the answer capped by the attacker's machines", kAttackerFirst, 33, 4, 72,
     5, 5, 9, kMiddle, 6, 6, 6, 6, 6, 5, 0, 3},
    // The attacker first: 50 / 9 = 5 forecast, leaving 8 - 5 = 3 to answer: (56 / 8 x 3) / 4 =
    // 21 / 4 = 5 forecast. The step adds one: 6 kills, so 2 answer: (56 / 8 x 2) / 4 = 14 / 4 = 3,
    // stepped up to 4 of the attacker's 7.
    {"the attacker first, the answer from the survivors after the step", kAttackerFirst, 50, 4, 56,
     9, 7, 8, kHigh, 5, 3, 5, 5, 6, 4, 0, 2},
    // The attacker first: 40 / 5 = 8 takes all 3 of the defender's machines; nothing answers and
    // the defender's forecast stays as the record began.
    {"the attacker first, the defender wiped out before it answers", kAttackerFirst, 40, 2, 30, 5,
     6, 3, kMiddle, 8, 0, 3, 0, 3, 0, 0, kNone},
};

TEST_F(UnevenExchangeTest, UnevenSidesMeetAsTheFormulasWriteThemInEachOrderOfFire) {
  for (const ExchangeCase& c : kExchanges) {
    SCOPED_TRACE(c.name);
    UseOrder(c.order);
    UseDraw(c.draw);
    SetStrength(a_, c.aS);
    SetStrength(d_, c.dS);
    const CombatRecord r = Exchange(c.Aa, c.Da, c.Ad, c.Dd);
    EXPECT_EQ(r.GetAttackerKillsRaw(), c.a_raw) << "attacker raw";
    EXPECT_EQ(r.GetDefenderKillsRaw(0), c.d_raw) << "defender raw";
    EXPECT_EQ(r.GetAttackerKillsForecast(), c.a_forecast) << "attacker forecast";
    EXPECT_EQ(r.GetDefenderLossesForecast(0), c.a_forecast) << "defender losses forecast";
    EXPECT_EQ(r.GetDefenderKillsForecast(0), c.d_forecast) << "defender forecast";
    EXPECT_EQ(r.GetAttackerKills(), c.a_kills) << "attacker kills";
    EXPECT_EQ(r.GetDefenderLosses(0), c.a_kills) << "defender losses";
    EXPECT_EQ(r.GetDefenderKills(0), c.d_kills) << "defender kills";
    EXPECT_EQ(r.GetAttackerSurvivors(), c.a_survivors) << "attacker survivors";
    EXPECT_EQ(r.GetDefenderSurvivors(0), c.d_survivors) << "defender survivors";
  }
}

// Two troops unlike in attack, defence and machines, each value taken from its own side by
// ResolveCombat, and the losses applied to the right troop by the attack.
class UnevenTroopsTest : public UnevenExchangeTest {
 protected:
  static constexpr int kAttackerWeapon = 9, kDefenderWeapon = 10;
  void SetUp() override {
    UnevenExchangeTest::SetUp();
    // The attacker: 10 a machine, defence 7; the defender: 9 a machine, defence 16.
    MakeUnevenWeapon(kAttackerWeapon, 10, 7);
    MakeUnevenWeapon(kDefenderWeapon, 9, 16);
    SetWeapon(a_, kAttackerWeapon);
    SetWeapon(d_, kDefenderWeapon);
    SetStrength(a_, 8);
    SetStrength(d_, 6);
  }
  static void MakeUnevenWeapon(int id, int attack, int defence) {
    MakeWeapon(id, CATEGORY_GROUND, 5, 5);
    SetArm(id, 0, 0, rules_test::ArmSpec{{attack, attack, attack, attack, attack}, 1, 9, 12});
    for (int c = 0; c < 5; ++c) SetWeaponByte(id, WeaponRecord::kDefence + c, defence);
    model::SetU32(WeaponRow(id), WeaponRecord::kPrice, 400);
  }
};

TEST_F(UnevenTroopsTest, EachSideFiresItsOwnAttackAtTheOthersDefence) {
  CombatRecord r;
  r.Begin(a_, a_hex_);
  r.SetDefender(0, d_);
  r.SetDefenderHex(0, d_hex_);
  ResolveCombat(&r, 0);
  // The attacker's 8 machines of 10 against the defender's defence of 16; the defender's 6 of 9
  // against the attacker's 7.
  EXPECT_EQ(r.GetAttackerAttackValue(), 80);
  EXPECT_EQ(r.GetDefenderDefenceValue(0), 16);
  EXPECT_EQ(r.GetDefenderAttackValue(0), 54);
  EXPECT_EQ(r.GetAttackerDefenceValue(), 7);
  // Both at once: 80 / 16 = 5 of the defender's 6; 54 / 7 = 7 of the attacker's 8.
  EXPECT_EQ(r.GetAttackerKills(), 5);
  EXPECT_EQ(r.GetDefenderKills(0), 7);
}

TEST_F(UnevenTroopsTest, TheAttackTakesEachSidesLossesFromItsOwnMachines) {
  Scenario().SetTurn(3);
  uint16_t hexes[6] = {d_hex_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  uint16_t troops[6] = {d_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  ASSERT_EQ(ExecuteAttack(a_hex_, a_, hexes, troops, ORDER_ATTACK), 1);
  // The defender loses the attacker's 5 kills of its 6, the attacker the defender's 7 of its 8.
  EXPECT_EQ(Strength(d_), 6 - 5);
  EXPECT_EQ(Strength(a_), 8 - 7);
}

}  // namespace combat_resolution_test_cases
