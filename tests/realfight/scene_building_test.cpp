// Building a half from a route script, with the generator seeded: the lists of the surviving and
// destroyed machines and of the projectiles, the missing routes, which machines are destroyed,
// group members that do not fire, the key limit, the timeline and the three formations, also from
// frames, places and spacings far out of range.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/random.h"
#include "realfight/engine3d.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/scene_building.h"
#include "realfight/scene_building_probe.h"
#include "realfight/viewer.h"
#include "tests/media/media_fixture.h"

namespace scene_building_test_cases {

constexpr int kSpacing = 100;

class SceneBuildingTest : public media_test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    SeedRandom(12345);
    GetSlotIndexRecord(0).spacing = kSpacing;
    GetSlotIndexRecord(0).number = 7;
    GetRoleShotOffsets(0) = ShotOffsets{};
    ResetSceneObjects();
  }
  void Route(int n, const std::string& text) {
    char name[64];
    std::snprintf(name, sizeof name, "Data3/unitroot/root%03d.xxt", n);
    dir_.Put(name, text);
  }
  // Builds the half of a side with `machines` of which `destroyed` are destroyed.
  int Build(int route, int machines, int destroyed, int group = 0, int formation = 0,
            int type = 12) {
    side_ = BattleSide{};
    side_.route_number = route;
    side_.machines = machines;
    side_.destroyed = destroyed;
    side_.group_flag = group;
    side_.formation = formation;
    side_.projectile_type = type;
    BattleSide other;
    CountSceneObjects(&side_, &other);
    return MakeButaiRoot(0, &side_);
  }
  static bool HasCode(int object, int code) {
    const KeyFrame* keys = GetObjectKeys(object);
    for (int k = 0; k < kKeyTableSize && keys[k].code != RF_END; ++k)
      if (keys[k].code == code) return true;
    return false;
  }
  static int KeyCount(int object) {
    const KeyFrame* keys = GetObjectKeys(object);
    int k = 0;
    while (k < kKeyTableSize && keys[k].code != RF_END) ++k;
    return k;
  }
  static bool AlwaysHidden(int object) {
    const KeyFrame* keys = GetObjectKeys(object);
    for (int k = 0; k < kKeyTableSize && keys[k].code != RF_END; ++k)
      if (keys[k].x != kHiddenCoordinate && keys[k].y != kHiddenCoordinate &&
          keys[k].z != kHiddenCoordinate)
        return false;
    return true;
  }

  BattleSide side_;
};

const char* kAdvance =
    "RF_SETPOS 1 0 0 500\n"
    "RF_MOVE 20 0 0 300\n"
    "RF_SHOOT 6 0 0 280\n"
    "RF_SHOOTEND 10 0 0 -200\n"
    "RF_EXPENABLE\n"
    "RF_MOVE 10 0 0 250\n"
    "RF_MOVE 5 0 0 240\n"
    "RF_END\n";

TEST_F(SceneBuildingTest, WithoutRfExpenableDestroyedMachinesAreOnlyErased) {
  RfCommand script[3] = {{RF_SETPOS, 1, 0, 0, 100}, {RF_MOVE, 10, 0, 0, 50}, {RF_END, 1}};
  RfCommand unit[kListCommands], destroyed[kListCommands], projectile[kListCommands];
  DeriveObjectCommandLists(3, script, unit, destroyed, projectile);
  const int codes[4] = {RF_SETPOS, RF_MOVE, RF_ERASE, RF_END};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(destroyed[i].code, codes[i]) << i;
    EXPECT_EQ(destroyed[i].frames, 1) << i;
    EXPECT_EQ(destroyed[i].z, kHiddenCoordinate) << i;
  }
  // No RF_SHOOT: the projectile never appears.
  EXPECT_EQ(projectile[0].code, RF_SETPOS);
  EXPECT_EQ(projectile[1].code, RF_ERASE);
  EXPECT_EQ(projectile[2].code, RF_END);
  Route(3, "RF_SETPOS 1 0 0 100\nRF_MOVE 10 0 0 50\nRF_END\n");
  Build(3, 4, 2);
  int erased = 0;
  for (int i = 0; i < 4; ++i) erased += AlwaysHidden(i);
  EXPECT_EQ(erased, 2);
  for (int p = 4; p < 8; ++p) EXPECT_TRUE(AlwaysHidden(p)) << p;
}

TEST_F(SceneBuildingTest, ListsDropShotEndsTurnLaterMovesIntoExplosionsAndAimTheProjectiles) {
  RfCommand script[kMaxRouteCommands];
  Route(1, kAdvance);
  const int count = ReadTroopRoute(1, script);
  ASSERT_EQ(count, 8);
  RfCommand unit[kListCommands], destroyed[kListCommands], projectile[kListCommands];
  DeriveObjectCommandLists(count, script, unit, destroyed, projectile);
  const int unit_codes[] = {RF_SETPOS, RF_MOVE, RF_SHOOT, RF_MOVE, RF_MOVE, RF_END};
  const int destroyed_codes[] = {RF_SETPOS, RF_MOVE, RF_SHOOT, RF_EXP, RF_EXP, RF_END};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(unit[i].code, unit_codes[i]) << i;
    EXPECT_EQ(destroyed[i].code, destroyed_codes[i]) << i;
  }
  EXPECT_EQ(destroyed[5].z, kHiddenCoordinate);
  // The projectile waits out the 21 frames before the shot, leaves from the shot, flies 10.
  const int projectile_codes[] = {RF_SETPOS, RF_WAIT, RF_MOVE, RF_MOVE, RF_ERASE, RF_END};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(projectile[i].code, projectile_codes[i]) << i;
  EXPECT_EQ(projectile[1].frames, 21);
  EXPECT_EQ(projectile[2].frames, 1);
  EXPECT_EQ(projectile[2].z, 280);
  EXPECT_EQ(projectile[3].frames, 10);
  EXPECT_EQ(projectile[3].z, -200);
  EXPECT_EQ(CountListFrames(unit), 36);
  EXPECT_EQ(CountListFrames(destroyed), 21);  // explosions count nothing
}

TEST_F(SceneBuildingTest, AMissingRouteFallsBackToRouteZeroAndThenToNothing) {
  Route(0, kAdvance);
  EXPECT_GT(Build(42, 3, 0), 0);
  EXPECT_EQ(GetSceneObjects()[0].state, RF_SETPOS);
  dir_.Put("Data3/unitroot/root000.xxt", "");
  std::remove((Program() + "Data3/unitroot/root000.xxt").c_str());
  EXPECT_EQ(Build(42, 3, 0), 0);
  bool reported = false;
  for (const char* line : GetDebugLogLines())
    reported = reported || std::string(line) == "MakeButaiRoot Error";
  EXPECT_TRUE(reported);
  EXPECT_EQ(GetSceneObjects()[0].state, RF_END);  // the half ends at once
}

TEST_F(SceneBuildingTest,
       ExactlyTheDestroyedMachinesGetTheDestroyedListAndNeverMachineZeroOfAGroup) {
  Route(1, kAdvance);
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    Build(1, 7, 3);
    int exploding = 0;
    for (int i = 0; i < 7; ++i) exploding += HasCode(i, RF_EXP);
    EXPECT_EQ(exploding, 3) << seed;
    uint8_t flags[10];
    SeedRandom(seed);
    ChooseDestroyedMachines(1, 7, 3, flags);
    EXPECT_EQ(flags[0], 0) << seed;
    EXPECT_EQ(flags[1] + flags[2] + flags[3] + flags[4] + flags[5] + flags[6], 3) << seed;
  }
  uint8_t all[10];
  ChooseDestroyedMachines(1, 5, 5, all);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(all[i], 1);
}

TEST_F(SceneBuildingTest, GroupMembersFromTheFourthNeverFire) {
  Route(1, kAdvance);
  Build(1, 8, 0, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(HasCode(i, RF_SHOOT)) << i;
  for (int i = 3; i < 8; ++i) EXPECT_FALSE(HasCode(i, RF_SHOOT)) << i;
  // Members past the first are drawn as part of the group, not as models of their own.
  EXPECT_EQ(GetSceneObjects()[0].no_model, 0);
  EXPECT_EQ(GetSceneObjects()[4].no_model, 1);
  EXPECT_EQ(GetSceneCounts().p, 3);
}

TEST_F(SceneBuildingTest, AKeyTableHoldsAtMost180Keys) {
  std::string longest = "RF_SETPOS 1 0 0 0\n";
  for (int i = 0; i < 12; ++i) longest += "RF_MOVE 30 0 0 " + std::to_string(i * 10) + "\n";
  Route(1, longest + "RF_END\n");
  Build(1, 2, 0);
  EXPECT_EQ(KeyCount(0), kMaxKeys - 1);
  EXPECT_EQ(GetObjectKeys(0)[179].code, RF_END);
  EXPECT_EQ(GetObjectKeys(0)[179].index, 179);
  // A command of n frames gives n + 1 keys, the first equal to the previous target.
  RfCommand list[kListCommands];
  for (RfCommand& c : list) c = RfCommand{RF_END, 1};
  list[0] = RfCommand{RF_SETPOS, 1, 0, 0, 100};
  list[1] = RfCommand{RF_MOVE, 4, 0, 0, 140};
  KeyFrame keys[kKeyTableSize];
  ExpandCommandKeys(list, keys);
  const int z[] = {100, 100, 110, 120, 130, 140};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(keys[k].z, z[k]) << k;
  EXPECT_EQ(keys[6].code, RF_END);
  EXPECT_EQ(InterpolateAngle(1, 4, 0xF000, 0x1000), 0xF800);  // the short way, up over 0
  EXPECT_EQ(InterpolateAngle(1, 2, 0x1000, 0xF000), 0x0000);  // and down over 0
  EXPECT_EQ(InterpolateAngle(2, 4, 0x1000, 0x3000), 0x2000);
}

TEST_F(SceneBuildingTest, TheTimelineAddsEighteenEightAndSeven) {
  Route(1, kAdvance);
  // Unit frames 36, destroyed frames 21.
  EXPECT_EQ(Build(1, 5, 0), 36 + 7);
  EXPECT_EQ(Build(1, 5, 2), std::max(36, 21 + 18) + 7);
  EXPECT_EQ(Build(1, 5, 5), 21 + 18 + 8 + 7);
  EXPECT_EQ(GetFirstExplosionFrame(), 21);
  EXPECT_EQ(GetExplosionCentre()[2], 250);
  // Every list is stretched to last the half's frames.
  Build(1, 5, 2);
  for (int i = 0; i < 5; ++i) EXPECT_GE(KeyCount(i), 46) << i;
}

TEST_F(SceneBuildingTest, TheThreeFormations) {
  Route(1, "RF_SETPOS 1 0 0 1000\nRF_END\n");
  const int32_t s = kSpacing;
  const int64_t sn = FixedSin(kFormationAngle), cs = FixedCos(kFormationAngle);
  struct Formation {
    int mode;
    int32_t jitter_x, jitter_z;  // the widths of the members' random jitter
  } formations[] = {{0, 10, 260}, {1, 10, 260}, {2, 10, 10}};
  for (const Formation& f : formations) {
    SCOPED_TRACE(f.mode);
    Build(1, 7, 0, 0, f.mode);
    const KeyFrame& lead = GetObjectKeys(0)[0];
    const int32_t lead_z = f.mode == 1 ? static_cast<int32_t>(s * cs * 5 / 16384) : 0;
    EXPECT_EQ(lead.x, 0);
    EXPECT_EQ(lead.z, 1000 + lead_z);
    for (int i = 1; i < 7; ++i) {
      const int64_t r = (i + 1) / 2;
      int32_t x = 0, z = 0;
      if (f.mode == 0) {
        x = static_cast<int32_t>(s * sn * r / 16384) * ((i & 1) ? -1 : 1);
        z = static_cast<int32_t>(s * cs * r / 16384);
      } else if (f.mode == 1) {
        x = static_cast<int32_t>(-s * sn * r / 16384) * ((i & 1) ? -1 : 1);
        z = static_cast<int32_t>((-s * cs * r + s * cs * 5) / 16384);
      } else {
        z = s * i;
      }
      const KeyFrame& k = GetObjectKeys(i)[0];
      EXPECT_LE(std::abs(k.x - x), f.jitter_x / 2) << i;
      EXPECT_LE(std::abs(k.z - 1000 - z), f.jitter_z / 2) << i;
    }
  }
}

// A script whose frames and places are far out of range: commands of 2,147,483,647 frames are
// read as 32767 and x as 32767; the timeline sums what was kept.
const char* kHugeScript =
    "RF_SETPOS 1 0 0 500\n"
    "RF_MOVE 2147483647 0 0 300\n"
    "RF_MOVE 2147483647 0 0 280\n"
    "RF_SHOOT 6 0 0 280\n"
    "RF_SHOOTEND 10 0 0 -200\n"
    "RF_EXPENABLE\n"
    "RF_MOVE 2147483647 2147483647 0 250\n"
    "RF_END\n";

TEST_F(SceneBuildingTest, TheTimelineOfHugeFrameCountsSumsTheCountsKept) {
  Route(1, kHugeScript);
  constexpr int kUnit = 1 + 3 * 32767, kDestroyed = 1 + 2 * 32767;
  struct Case {
    int machines, destroyed, group;
    int total;
  } cases[] = {
      {5, 0, 0, kUnit + 7},
      {5, 2, 0, kUnit + 7},  // the unit list is the longer
      {5, 5, 0, kDestroyed + 18 + 8 + 7},
      {10, 3, 1, kUnit + 7},
      {1, 1, 0, kDestroyed + 18 + 8 + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.machines) + " machines, " + std::to_string(c.destroyed) +
                 " destroyed");
    EXPECT_EQ(Build(1, c.machines, c.destroyed, c.group), c.total);
    EXPECT_EQ(GetFirstExplosionFrame(), kDestroyed);
    EXPECT_EQ(GetExplosionCentre()[0], 32767);
    // Every list, stretched to the half, is cut at the key table's end.
    for (int i = 0; i < c.machines; ++i) EXPECT_EQ(KeyCount(i), kMaxKeys - 1) << i;
  }
  // The effects of a first explosion past the half's keys never start (their 16-bit start frame
  // is kept at its end); their places lie around the centre kept.
  AddEffectObjects(0, 10, 5, 2);
  for (int i = 10; i < 15; ++i) {
    const SceneObject& o = GetSceneObjects()[i];
    EXPECT_EQ(o.start_frame, 32767) << i;
    const int away = std::abs(o.explosion_position[0] - 32767);
    EXPECT_TRUE(away >= 50 && away <= 100) << i << " " << o.explosion_position[0];
  }
}

TEST_F(SceneBuildingTest, FormationsPlaceMembersFromThePlacesAndSpacingsKept) {
  // A group's members stand at the rows of the role's shot offsets: x 32767, y -32768 kept.
  std::string rows;
  for (int i = 0; i < 10; ++i) rows += "1 0 0 0 2147483647 -2147483648 0\n";
  dir_.Put("Data3/shootofs.xxt", rows);
  const ModelIndexRecord kept = GetSlotIndexRecord(0);
  struct Case {
    const char* x;        // the script's x
    const char* spacing;  // the spacing of the model's index record
    int formation, group, member;
    int32_t x_kept, z_kept;      // the member's first place
    int32_t jitter_x, jitter_z;  // the widths of its random jitter
  } cases[] = {
      // The wedge: 32767 x sin 40 x rank beside, x cos 40 x rank behind.
      {"2147483647", "2147483647", 0, 0, 8, 32767 + 84229, 500 + 100396, 10, 260},
      {"2147483647", "2147483647", 0, 0, 9, 32767 - 105286, 500 + 125496, 10, 260},
      {"-2147483648", "-2147483648", 0, 0, 9, -32768 + 105290, 500 - 125500, 10, 260},
      // The reversed wedge, its leader 5 ranks ahead.
      {"2147483647", "2147483647", 1, 0, 0, 32767, 500 + 125496, 0, 0},
      {"2147483647", "2147483647", 1, 0, 9, 32767 + 105286, 500, 10, 260},
      // The column: 32767 a member.
      {"2147483647", "2147483647", 2, 0, 9, 32767, 500 + 9 * 32767, 10, 10},
      {"2147483647", "-2147483648", 2, 0, 9, 32767, 500 - 9 * 32768, 10, 10},
      // A group: the leader in formation, the others at their offset rows.
      {"2147483647", "2147483647", 0, 1, 0, 32767, 500, 0, 0},
      {"2147483647", "2147483647", 0, 1, 3, 32767 + 32767, 500, 0, 0},
      {"-2147483648", "100", 2, 1, 9, -32768 + 32767, 500, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x ") + c.x + ", spacing " + c.spacing + ", formation " +
                 std::to_string(c.formation) + (c.group ? ", a group" : "") + ", member " +
                 std::to_string(c.member));
    dir_.Put("Data3/spacing.xxt", std::string("1 m.ppp ") + c.spacing + " 0 0 0 4\n");
    ASSERT_EQ(ReadIndexRecord(0, (Program() + "Data3/spacing.xxt").c_str(), &GetSlotIndexRecord(0)),
              1);
    ASSERT_EQ(ReadShotOffsets(1, 1, &GetRoleShotOffsets(0)), 1);
    Route(2, std::string("RF_SETPOS 1 ") + c.x + " 0 500\nRF_MOVE 20 " + c.x + " 0 300\nRF_END\n");
    Build(2, 10, 0, c.group, c.formation);
    const KeyFrame& k = GetObjectKeys(c.member)[0];
    EXPECT_LE(std::abs(k.x - c.x_kept), c.jitter_x / 2) << k.x;
    EXPECT_LE(std::abs(k.z - c.z_kept), c.jitter_z / 2) << k.z;
    if (c.group && c.member > 0) { EXPECT_EQ(k.y, -32768); }
  }
  GetSlotIndexRecord(0) = kept;
}

}  // namespace scene_building_test_cases
