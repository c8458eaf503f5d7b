// The viewer's lifecycle on the sample set: one viewer at a time, the corrections of a side, the
// counts of a half, the open modes, the notice to an owner that is gone, and the sides the
// battle scene fills from a combat record.
#include <gtest/gtest.h>

#include "core/options.h"
#include "media/game_music.h"
#include "media/wave_player.h"
#include "platform/av/music.h"
#include "model/weapon.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_scene.h"
#include "realfight/battle_scene_probe.h"
#include "realfight/model_view.h"
#include "realfight/scene_building.h"
#include "realfight/scene_building_probe.h"
#include "rules/combat_record.h"
#include "tests/model/weapon_fixture.h"
#include "tests/realfight/viewer_world.h"
#include "realfight/viewer_probe.h"

namespace viewer_lifecycle_test_cases {

using namespace realfight_test;

class ViewerLifecycleTest : public ViewerWorld {};

TEST_F(ViewerLifecycleTest, OneViewerAtATime) {
  ASSERT_EQ(OpenModelView(host_), 1);
  EXPECT_EQ(GetViewerState(), kViewerModelView);
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  EXPECT_EQ(ZRealFightOpen(host_, ViewerRect{}, &a, &b, kOpenNormal, nullptr), 0);
  EXPECT_EQ(OpenModelView(host_), 0);  // a second model view neither
  EXPECT_EQ(CloseViewer(), 1);
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  ASSERT_EQ(ClosedNotices().size(), 1u);
  ASSERT_TRUE(Open(&a, &b));
  EXPECT_EQ(OpenModelView(host_), 0);  // nor a model view during a battle
  EXPECT_EQ(ZRealFightOpen(host_, ViewerRect{}, &a, &b, kOpenNormal, nullptr), 0);
  EXPECT_EQ(CloseRealFight(), 1);
  EXPECT_EQ(CloseRealFight(), 0);
  EXPECT_EQ(ClosedNotices().size(), 2u);
}

TEST_F(ViewerLifecycleTest, ASideIsCorrectedWithItsBoxesBeforeAnythingIsLoaded) {
  BattleSide bad = Side(600, 0, 4, 30, 9);
  EXPECT_EQ(ValidateBattleSide(&bad), 0);
  EXPECT_EQ(bad.model_number, 0);
  EXPECT_EQ(bad.projectile_type, 17);
  EXPECT_EQ(bad.machines, 1);
  EXPECT_EQ(bad.destroyed, 1);
  EXPECT_EQ(bad.altitude_class, 0);
  const auto& boxes = win::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 3u);  // model, machines and altitude; the others go to the log
  EXPECT_EQ(boxes[0].text, "ユニット番号が不正です 0 にします      600 ");
  EXPECT_EQ(boxes[1].text, "機数が不正です 1 にします        0 ");
  EXPECT_EQ(boxes[2].text, "高度が不正です 高空にします        9 ");
  bool logged = false;
  for (const char* l : GetDebugLogLines())
    logged = logged || std::string(l).find("爆発数が不正です") == 0;
  EXPECT_TRUE(logged);
  BattleSide good = Side(kTank, 4, 2, kTankGun, 2);
  EXPECT_EQ(ValidateBattleSide(&good), 1);
  // At open, the corrections come first: the machines-0 side still plays.
  win::ClearMessageBoxLog();
  BattleSide a = Side(kTank, 0, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  EXPECT_EQ(a.machines, 1);
  EXPECT_EQ(BoxCount("機数が不正です"), 1);
  EXPECT_EQ(GetSceneCounts().m, 1);
  CloseRealFight();
}

TEST_F(ViewerLifecycleTest, TheCountsOfAHalf) {
  struct Case {
    int machines, destroyed, group, type, other_type;
    int m, p, e, destroyed_after;
  } cases[] = {
      {6, 2, 0, kTankGun, kTankGun, 6, 6, 0, 2},
      {6, 2, 0, -1, kTankGun, 6, 0, 0, 2},  // no projectile type: no projectiles
      {4, 1, 1, kTankGun, kTankGun, 4, 3, 5, 1},
      {2, 0, 1, kTankGun, 0, 2, 2, 0, 0},           // type 0 of the other side fires nothing here,
      {6, 0, 0, 0, kTankGun, 6, 6, 0, 0},           // but an acting side of type 0 has projectiles
      {4, 4, 1, kTankGun, kTankGun, 10, 3, 5, 10},  // a wiped-out group shows ten explosions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.machines) + " " + std::to_string(c.group) + " " +
                 std::to_string(c.type));
    BattleSide a = Side(kTank, c.machines, c.destroyed, c.type, 2);
    a.group_flag = c.group;
    BattleSide b = Side(kEnemyTank, 3, 0, c.other_type, 2);
    CountSceneObjects(&a, &b);
    EXPECT_EQ(GetSceneCounts().m, c.m);
    EXPECT_EQ(GetSceneCounts().p, c.p);
    EXPECT_EQ(GetSceneCounts().e, c.e);
    EXPECT_EQ(GetSceneCounts().n, c.m + c.p + c.e);
    EXPECT_EQ(a.destroyed, c.destroyed_after);
  }
  // The wiped-out group in a battle: ten machines explode.
  BattleSide a = Side(kInfantry, 4, 4, kTankGun, 2);
  a.group_flag = 1;
  BattleSide b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  int exploding = 0;
  for (int i = 0; i < 10; ++i) {
    const KeyFrame* keys = GetObjectKeys(i);
    bool explodes = false;
    for (int k = 0; k < kKeyTableSize && keys[k].code != RF_END; ++k)
      explodes = explodes || keys[k].code == RF_EXP;
    exploding += explodes;
  }
  EXPECT_EQ(exploding, 10);
  CloseRealFight();
}

TEST_F(ViewerLifecycleTest, ModesSwapTheHalvesOrPlayOneAndLeaveTheMusic) {
  BattleSide a = Side(kTank, 3, 1, kTankGun, 2), b = Side(kEnemyTank, 3, 1, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b, kOpenSwapped));
  EXPECT_EQ(GetFirstActingSide(), &b);
  EXPECT_EQ(GetCurrentActingSide(), &b);
  ASSERT_TRUE(RunToFrame(0, 1));
  EXPECT_EQ(GetCurrentActingSide(), &a);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(ClosedNotices().size(), 1u);
  // Mode 2: one half; the music plays on; battle sounds are off until it closes.
  Options().SetBgm(1);
  ASSERT_EQ(OpenMusicTrack(frame_, 0), 1);
  PlayMusic(frame_);
  ASSERT_TRUE(av::IsSequencerPlaying());
  ASSERT_TRUE(Open(&a, &b, kOpenOneSided));
  EXPECT_TRUE(av::IsSequencerPlaying());
  EXPECT_EQ(EnableBattleSounds(0), 0);
  EnableBattleSounds(0);
  bool second = false;
  while (GetViewerState() != kViewerClosed) {
    win::headless::RunFor(100);
    second = second || IsSecondHalf();
  }
  EXPECT_FALSE(second);
  EXPECT_EQ(EnableBattleSounds(1), 1);  // on again after the demonstration
  // Mode 0 pauses the music and resumes it when the battle closes.
  ASSERT_TRUE(Open(&a, &b, kOpenNormal));
  EXPECT_FALSE(av::IsSequencerPlaying());
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(av::IsSequencerPlaying());
}

TEST_F(ViewerLifecycleTest, AnOwnerThatDestroysItsWindowsStillHearsTheViewerGo) {
  BattleSide a = Side(kTank, 3, 1, kTankGun, 2), b = Side(kEnemyTank, 3, 1, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  ASSERT_TRUE(RunToFrame(5));
  win::DestroyWindow(host_);
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  ASSERT_EQ(ClosedNotices().size(), 1u);
  EXPECT_EQ(ClosedNotices()[0], host_);
  EXPECT_EQ(GetViewerContext().viewer_window, nullptr);
  EXPECT_FALSE(win::headless::RunFor(500) && GetViewerState() != kViewerClosed);
}

class BattleSceneSidesTest : public ViewerWorld {
 protected:
  void SetUp() override {
    ViewerWorld::SetUp();
    attacker_ = PlaceTroop(0, 1, kTank, 10, 10, 8);
    defender_ = PlaceTroop(1, 2, kEnemyTank, 11, 10, 6, 8);
    RecordOneOnOne(&record_, attacker_, defender_);
    record_.SetDefenderKills(0, 2);
    record_.SetDefenderLosses(0, 3);
  }
  uint16_t attacker_ = 0, defender_ = 0;
  CombatRecord record_;
};

TEST_F(BattleSceneSidesTest, TheRecordGivesBothSides) {
  SetupBattleScene(host_, &record_);
  const BattleSide& a = *GetSceneSideA();
  const BattleSide& b = *GetSceneSideB();
  EXPECT_EQ(a.model_number, kTank);
  EXPECT_EQ(a.projectile_type, kTankGun);
  EXPECT_EQ(a.machines, 8);
  EXPECT_EQ(a.destroyed, 2);
  EXPECT_EQ(a.terrain, 1);
  EXPECT_EQ(a.range_class, 0);
  EXPECT_EQ(a.altitude_class, CATEGORY_GROUND);
  EXPECT_GE(a.placement_row, 0);
  EXPECT_LE(a.placement_row, 3);
  EXPECT_EQ(b.machines, 6);
  EXPECT_EQ(b.destroyed, 3);
  EXPECT_EQ(b.terrain, 8);
  EXPECT_EQ(GetViewerState(), kViewerBattle);
  EXPECT_EQ(GetFirstActingSide(), GetSceneSideA());
  CloseRealFight();
}

TEST_F(BattleSceneSidesTest, NoReturnFireAreaHitsAndModifiedWeapons) {
  record_.SetDefenderSlot(0, COMBAT_SLOT_NONE);
  record_.SetAreaHitCount(3);
  // The attacker's troop fights with a modified weapon of the tank.
  weapon_fixture::FreeAllModified();
  const int modified = weapon_fixture::MakeModified(kTank, {});
  Troop t;
  t.Attach(attacker_);
  t.SetWeaponId(static_cast<uint16_t>(modified));
  SetupBattleScene(host_, &record_);
  EXPECT_EQ(GetSceneSideB()->projectile_type, -1);
  EXPECT_EQ(GetSceneCounts().n, GetSceneCounts().m + GetSceneCounts().p);
  EXPECT_EQ(GetSceneSideA()->range_class, 2);  // an area hit, though at distance 1
  EXPECT_EQ(GetSceneSideA()->model_number, kTank);
  CloseRealFight();
  // Slot 255 fills type -1 straight from the troop.
  BattleSide side;
  side.projectile_type = 255;
  ASSERT_EQ(FillBattleSideFromTroop(defender_, &side), 1);
  EXPECT_EQ(side.projectile_type, -1);
  EXPECT_EQ(FillBattleSideFromTroop(0xFFFF, &side), 0);
}

TEST_F(BattleSceneSidesTest, AmbushFireOpensWithTheDefenderActing) {
  const BattleSide* first = nullptr;
  win::headless::SetIdleScript([&first]() {
    if (first == nullptr && GetViewerState() == kViewerBattle) first = GetFirstActingSide();
    return false;
  });
  EXPECT_EQ(ShowBattleScene(frame_, &record_, 5), 1);
  EXPECT_EQ(GetSceneOpenMode(), kOpenSwapped);
  EXPECT_EQ(first, GetSceneSideB());
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  EXPECT_EQ(ShowBattleScene(frame_, &record_, 4), 1);
  EXPECT_EQ(GetSceneOpenMode(), kOpenNormal);
  // A minimised frame shows nothing.
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  EXPECT_EQ(ShowBattleScene(frame_, &record_, 4), 0);
}

}  // namespace viewer_lifecycle_test_cases
