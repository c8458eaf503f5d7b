// The battle viewer's part of the sample set: a model that loads (without the fallback) for every
// sample weapon and every projectile type, animations whose sheets load, a background for every
// number of "tikei.xxv" in both halves, the route scripts and cameras every route index names.
#include <gtest/gtest.h>

#include <set>

#include "media/dib_picture.h"
#include "model/weapon.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_tables.h"
#include "realfight/ppp_model.h"
#include "realfight/viewer_context.h"
#include "tests/realfight/viewer_world.h"
#include "tools/sampledata/data_builders.h"

namespace sample_set_test_cases {

using namespace realfight_test;

// Checks that the sample data is complete by loading what the battle viewer can ask for and
// expecting success with no message box. The fixture's helper picks the weapon ids that hold a
// weapon, and the first test loads the unit model and shot offsets for each of them, then the
// projectile models. The second test gathers background and route numbers into sets from the
// lookup tables, then opens the files those numbers lead to.
class SampleSetTest : public ViewerWorld {
 protected:
  static std::vector<int> SampleWeapons() {
    std::vector<int> ids;
    for (int id = 0; id < kWeaponTypeCount; ++id) {
      Weapon w;
      if (w.Attach(id) && w.GetUnitClass() != UNIT_CLASS_NONE) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(SampleSetTest, EveryWeaponAndProjectileHasAModelThatLoads) {
  const std::vector<int> weapons = SampleWeapons();
  // Stops here on a wrong count, so a short list cannot let the loop below pass with weapons
  // unchecked.
  ASSERT_EQ(weapons.size(), static_cast<size_t>(SAMPLE_WEAPON_COUNT));
  ViewerContext& c = GetViewerContext();
  for (int id : weapons) {
    SCOPED_TRACE(id);
    ModelIndexRecord record;
    ASSERT_EQ(LoadUnitModel(c, id, 0, 0, &record), 1);
    // Weapon ids start at 0 but index records at 1, so id 0 must give record 1; the shot offsets
    // below are read by the same id + 1.
    EXPECT_EQ(record.number, id + 1);
    EXPECT_GT(record.spacing, 0);
    EXPECT_GE(GetModelSlot(0).header.part_count, 3)
        << "a root, a body and a part that can be thrown";
    ShotOffsets shots;
    Weapon w;
    w.Attach(id);
    EXPECT_EQ(ReadShotOffsets(id + 1, WeaponTypeRouteClass(w.GetArmType(0, 0)), &shots), 1);
    EXPECT_EQ(shots.rows, kMaxShotOffsetRows);
  }
  // Starts at -1, the type of a side that has no projectiles, because loading must succeed for it
  // too.
  for (int type = -1; type <= 36; ++type) {
    SCOPED_TRACE(type);
    ModelIndexRecord record;
    ASSERT_EQ(LoadProjectileModel(c, type, 1, 0, &record), 1);
  }
  // The streamed text is evaluated only when the check fails, so element 0 is not read from an
  // empty log.
  EXPECT_TRUE(win::MessageBoxLog().empty()) << win::MessageBoxLog()[0].text;
  FreeAllModelSlots();
}

TEST_F(SampleSetTest, EveryAnimationBackgroundRouteAndCameraIsThere) {
  for (int type = 0; type <= 36; ++type) {
    AnimeRecord a;
    ASSERT_EQ(LoadAnimeRecord(type, &a), 1) << type;
    EXPECT_GT(a.cells, 0);
    FreeAnimeRecord(&a);
  }
  for (int altitude = 0; altitude < 5; ++altitude) {
    AnimeRecord two[2];
    ASSERT_EQ(LoadExploRecords(altitude, two), 1) << altitude;
    FreeAnimeRecord(&two[0]);
    FreeAnimeRecord(&two[1]);
  }
  LoadTikeiTable();
  // The set drops repeats, so its size counts distinct backgrounds and each picture pair is opened
  // once.
  std::set<int> numbers;
  for (int row = 0; row < kTikeiRows; ++row)
    for (int alt = 0; alt < kTikeiColumns; ++alt) numbers.insert(GetBackgroundNumber(alt, row));
  EXPECT_GE(numbers.size(), 7u);  // sky, plains, desert, snow, forest, town, sea at least
  for (int n : numbers)
    for (const char* half : {"back\\back_r\\BACK%02dr.bmp", "back\\back_l\\BACK%02dl.bmp"}) {
      char name[64], path[260];
      // Number 3 gives BACK03r.bmp for one half and BACK03l.bmp for the other.
      std::snprintf(name, sizeof name, half, n);
      BuildRealPath(name, path);
      DibPicture picture(path);
      EXPECT_EQ(picture.GetWidth(), 600) << path;
      EXPECT_EQ(picture.GetHeight(), 400) << path;
    }
  std::set<int> routes;
  for (int id = 0; id < kWeaponTypeCount; ++id) {
    Weapon w;
    if (!w.Attach(id) || w.GetUnitClass() == UNIT_CLASS_NONE) continue;
    for (int type : {0, 5, 6, 10, 12, 25})
      for (int target = 0; target < 5; ++target) routes.insert(ReadRootIndex(id, 2, type, target));
  }
  // Route 0 is the fallback when a route script is missing, so it is checked even if no weapon
  // names it.
  routes.insert(0);
  EXPECT_EQ(routes.size(), 8u);
  for (int route : routes) {
    RfCommand commands[kMaxRouteCommands];
    // The count includes the closing RF_END, so a script needs at least four commands before it.
    EXPECT_GT(ReadTroopRoute(route, commands), 4) << route;
    CameraTable cameras;
    char path[260];
    BuildCameraPath(route, path);
    ASSERT_EQ(ReadCameraFile(path, &cameras), 1) << route;
    // A camera table filled with one repeated value, such as all zeros, fails here.
    EXPECT_NE(cameras.rows[0].z, cameras.rows[1].x) << route;
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

}  // namespace sample_set_test_cases
