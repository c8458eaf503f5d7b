// The modification screens' rules: the technology grid of a class (owned, not owned, hidden,
// the debug list, the 42 places), the effect lines under the performance bars, the checks of a
// technology pressed in the dialog in their order, the default name and the troops removed with
// a deleted weapon.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "campaign/hq/mod_tech_rules.h"
#include "campaign/hq/modification_effects.h"
#include "campaign/hq/modification_effects_probe.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/hq/tech_grid_probe.h"
#include "media/dib_picture.h"
#include "tests/campaign/modification_world.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace modification_rules_test_cases {

class TechGridTest : public ModificationWorld {
 protected:
  void SetUp() override {
    ModificationWorld::SetUp();
    background_ = MakeScreenPicture(frame_, 640, 480);
    work_ = MakeScreenPicture(frame_, 640, 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) *background_->GetPixelAddress(x, y) = kGround;
    CopyPictureRect(work_.get(), 0, 0, 640, 480, background_.get(), 0, 0);
    SetTechGridPictures(background_.get(), work_.get());
  }
  // What a grid place shows: the ground, a drawn icon, or the empty-cell sprite.
  enum Look { kBlank, kIcon, kEmpty };
  Look LookAt(int i) {
    const win::Point o = TechGridCell(i);
    bool changed = false;
    for (int y = o.y; y < o.y + 32; ++y)
      for (int x = o.x; x < o.x + 32; ++x)
        changed = changed || *work_->GetPixelAddress(x, y) != kGround;
    if (!changed) return kBlank;
    return GetTechGridEntry(i) >= 0 ? kIcon : kEmpty;
  }
  static constexpr uint8_t kGround = 17;
  std::unique_ptr<DibPicture> background_, work_;
};

TEST_F(TechGridTest, PlacesOwnedTechnologiesFirstBlanksTheRestOfTheClassAndMarksTheEmptyPlaces) {
  struct Case {
    const char* name;
    bool debug;
    bool high_level_row;       // id 8 of level 12
    std::vector<int> entries;  // of places 0..5, -1 none
    int count;
    std::vector<Look> looks;  // of places 0..5
  };
  // Class 5: ids 1, 3, 4, 7, 9, one "ｄ" (id 5) and a level-12 row (id 8); class 6: id 2.
  const Case cases[] = {
      {"three of five owned",
       false,
       false,
       {3, 4, 9, -1, -1, -1},
       5,
       {kIcon, kIcon, kIcon, kBlank, kBlank, kEmpty}},
      {"the debug list: every row at its own place but level 11 and more",
       true,
       true,
       {1, 3, 4, 7, -1, 9},
       6,
       {kIcon, kIcon, kIcon, kIcon, kBlank, kIcon}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTables();
    for (int id : {1, 3, 4, 7, 9}) Tech(id, 5, {9}, 5, 255, "TECH", id);
    Tech(5, 5, {9}, 5, 255, "ｄ試験");
    if (c.high_level_row) Tech(8, 5, {9}, 12);
    Tech(2, 6, {9});
    Acquire({3, 4, 9, 5, 2});
    SetDebugFlag(1, c.debug ? 1 : 0);
    // Places first lose what the previous case drew.
    CopyPictureRect(work_.get(), 0, 0, 640, 480, background_.get(), 0, 0);
    DrawTechGridOfClass(frame_, 5);
    EXPECT_EQ(GetTechGridCount(), c.count);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(GetTechGridEntry(i), c.entries[static_cast<size_t>(i)]);
      EXPECT_EQ(LookAt(i), c.looks[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(LookAt(41), kEmpty);
    EXPECT_EQ(GetTechGridEntry(41), -1);
  }
}

TEST_F(TechGridTest, AClassWithoutRowsShowsOnlyEmptyPlacesAndNeverMoreThanFortyTwoArePlaced) {
  Tech(1, 6, {9});
  Acquire({1});
  DrawTechGridOfClass(frame_, 5);
  EXPECT_EQ(GetTechGridCount(), 0);
  for (int i : {0, 20, 41}) EXPECT_EQ(LookAt(i), kEmpty);

  // 45 owned rows of the class: 42 places, the last three rows left out.
  for (int id = 10; id < 55; ++id) Tech(id, 5, {9});
  for (int id = 10; id < 55; ++id) CampaignCarryOver().SetTechAcquired(id, 1);
  DrawTechGridOfClass(frame_, 5);
  EXPECT_EQ(GetTechGridCount(), 42);
  EXPECT_EQ(GetTechGridEntry(41), 51);
  SetDebugFlag(1, 1);
  DrawTechGridOfClass(frame_, 5);
  EXPECT_EQ(GetTechGridCount(), 42);
  EXPECT_EQ(GetTechGridEntry(41), 51);
}

TEST_F(TechGridTest, TheHoverFramesAPlaceThirtyTwoPixelsWideWhileAPressTakesThirtyOne) {
  for (int id : {1, 2}) Tech(id, 5, {9});
  Acquire({1, 2});
  DrawTechGridOfClass(frame_, 5);
  const win::Point o = TechGridCell(1);
  EXPECT_EQ(TechGridHoverAt(o.x + 31, o.y + 31), 1);
  EXPECT_EQ(TechGridPressAt(o.x + 31, o.y + 31), -1);
  EXPECT_EQ(TechGridPressAt(o.x + 30, o.y + 30), 1);
  EXPECT_EQ(TechGridHoverAt(o.x + 32, o.y), -1);           // the gap before place 2
  EXPECT_EQ(TechGridHoverAt(TechGridCell(2).x, o.y), -1);  // below the grid count
  HoverTechGrid(frame_, win::MakeLParam(o.x + 5, o.y + 5));
  EXPECT_EQ(GetTechGridHovered(), 1);
  int ink = 0;
  for (int y = 360; y < 375; ++y)
    for (int x = 46; x < 230; ++x) ink += *work_->GetPixelAddress(x, y) != kGround;
  EXPECT_GT(ink, 10) << "the name in the details";
}

class EffectLinesTest : public TechGridTest {};

TEST_F(EffectLinesTest, OneLinePerKindWithTheSumOrTheLabelAloneAndAtMostSeven) {
  Type(20, "BASE", 5, 1, {{12, 1}});
  Tech(1, 5, {6});      // range +1
  Tech(2, 5, {6, 15});  // range +1, stealth (a granted ability)
  Tech(3, 5, {29});     // price -10 %
  const int w = Modified(20, {1, 2, 3});
  EXPECT_EQ(DescribeModificationEffect(frame_, 2, w, 1), 0);
  EXPECT_EQ(DescribeModificationEffect(frame_, 2, w, 0), 0);  // listed already: nothing drawn
  EXPECT_EQ(DescribeModificationEffect(frame_, 0, w, 0), 1);  // no label
  EXPECT_EQ(DescribeModificationEffect(frame_, 30, w, 0), 1);
  EXPECT_EQ(DescribeModificationEffect(frame_, 41, w, 0), 0);  // past the labels: no line either
  EXPECT_EQ(DescribeModificationEffect(frame_, 5, w, 0), 0);
  EXPECT_EQ(DescribeModificationEffect(frame_, 13, w, 0), 0);
  EXPECT_EQ(DescribeModificationEffect(frame_, 3, w, 0), 0);  // a sum of 0: its place stays empty
  const std::vector<ModificationEffectLine>& lines = GetModificationEffectLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "射程 +2");
  EXPECT_EQ(lines[1].text, "スティルス能力追加");
  EXPECT_EQ(lines[2].text, "価格 -10%");
  EXPECT_FALSE(lines[3].drawn);
  EXPECT_EQ(lines[1].x, 468);
  EXPECT_EQ(lines[2].x, 308);
  EXPECT_EQ(lines[2].y, 382);
  // Ink in the pale green of the screen texts where the first line is, none where the fourth is.
  auto ink = [&](int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 13; ++y)
      for (int x = x0; x < x0 + 142; ++x) n += *work_->GetPixelAddress(x, y) != kGround;
    return n;
  };
  EXPECT_GT(ink(308, 362), 10);
  EXPECT_EQ(ink(468, 382), 0);

  for (int kind : {7, 8, 9, 10}) DescribeModificationEffect(frame_, kind, w, 0);
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(DescribeModificationEffect(frame_, 11, w, 0), 0);
  EXPECT_EQ(lines.size(), 7u) << "seven lines at most";
  EXPECT_EQ(lines[6].x, 308);
  EXPECT_EQ(lines[6].y, 422);
  DescribeModificationEffect(frame_, 12, w, 1);
  EXPECT_EQ(lines.size(), 1u) << "first starts a new list";
}

class TechChecksTest : public ModificationWorld {};

TEST_F(TechChecksTest, TheChecksOfAPressedTechnologyApplyInTheirOrder) {
  Type(10, "TANK", 5, 2, {{12, 1}});        // direct fire only
  Type(11, "GUN", 7, 2, {{13, 3}});         // an area arm reaching three hexes
  Type(12, "TRUCK", 10, 2, {}, 0);          // no arms
  Type(13, "FOOT", 9, 2, {{14, 1}}, 0x01);  // captures
  Tech(1, 5, {9}, 5, 7);                    // move +1, group 7
  Tech(2, 5, {3}, 5, 7);                    // attack +10 %, group 7
  Tech(3, 5, {41});                         // target and neighbours
  Tech(4, 5, {70});                         // long range
  Tech(5, 5, {24});                         // ammunition +1 (the arms)
  Tech(6, 9, {19});                         // capture, again
  Tech(7, 5, {21});
  Tech(8, 5, {22});
  struct Case {
    const char* name;
    int base;
    std::vector<int> slots;
    int tech;
    bool confirmed;
    int check;
  };
  const Case cases[] = {
      {"in a slot comes first, before its group", 10, {1}, 1, false, TECH_CHECK_IN_SLOT},
      {"three slots filled", 10, {7, 8, 5}, 1, false, TECH_CHECK_NO_FREE_SLOT},
      {"a repeated ability asks", 13, {}, 6, false, TECH_CHECK_REPEATS_ABILITY},
      {"a repeated ability accepted", 13, {}, 6, true, TECH_CHECK_APPLY},
      {"another technology of the group", 10, {1}, 2, false, TECH_CHECK_SAME_GROUP},
      {"neighbours with an area arm", 11, {}, 3, false, TECH_CHECK_SAME_MULTI_ATTACK},
      {"neighbours without indirect fire", 10, {}, 3, false, TECH_CHECK_NO_INDIRECT_ARM},
      {"long range on indirect fire", 11, {}, 4, false, TECH_CHECK_HAS_LONG_RANGE},
      {"long range on direct fire", 10, {}, 4, false, TECH_CHECK_APPLY},
      {"an arms technology without arms", 12, {}, 5, false, TECH_CHECK_NO_ARMS},
      {"the arms with arms", 10, {7}, 5, false, TECH_CHECK_APPLY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weapon w;
    const int id = w.AllocateModified(COUNTRY_STORED_ARMY);
    w.SetModifiedBase(static_cast<uint16_t>(c.base));
    int place = 0;
    for (int t : c.slots) w.SetTechId(place++, static_cast<uint16_t>(t));
    EXPECT_EQ(CheckTechApplication(id, c.tech, c.confirmed), c.check);
    w.FreeModified(id);
  }
  EXPECT_STREQ(TechCheckMessage(TECH_CHECK_SAME_GROUP),
               "既にこれと同じ種類の改造技術が施されています");
  EXPECT_EQ(TechCheckMessage(TECH_CHECK_IN_SLOT), nullptr);
}

TEST_F(TechChecksTest, TheDefaultNameFitsItsMarkAndTerminatorIntoTheTwentyFourBytes) {
  struct Case {
    const char* base;
    const char* name;
  };
  const Case cases[] = {
      {"T-8   ", "T-8改"},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTU改"},  // 21 bytes and the mark
      {"アイウエオカキクケコサシ", "アイウエオカキクケコ改"},   // a character is not split
      {"ABCDEFGHIJKLMNOPQRSアイ", "ABCDEFGHIJKLMNOPQRSア改"},   // 21 bytes end at ア
      {"ABCDEFGHIJKLMNOPQRSTアイ", "ABCDEFGHIJKLMNOPQRST改"},   // ア would end at 22
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(30, c.base, 5, 1);
    const int id = Modified(30, {});
    char name[25];
    MakeModifiedDefaultName(id, name);
    EXPECT_STREQ(name, c.name);
    EXPECT_LE(std::strlen(name), 23u);
    Weapon w;
    w.FreeModified(id);
  }
}

TEST_F(TechChecksTest, RemovingAWeaponEmptiesEveryStoredTroopThatUsesItPastOneHundredEighty) {
  Type(10, "TANK", 5, 1, {{12, 1}});
  const int id = Modified(10, {});
  for (int i = 0; i < 200; ++i) StoredTroop(i, id);
  StoredTroop(300, id, 0, 1);  // a troop of the map's player keeps it
  StoredTroop(301, 10);
  EXPECT_EQ(CountTroopsOfWeapon(id), 200);
  EXPECT_EQ(ClearTroopsOfWeapon(id), 200);
  EXPECT_EQ(CountTroopsOfWeapon(id), 0);
  Troop t;
  t.Attach(199);
  EXPECT_EQ(t.GetWeaponId(), WEAPON_NONE);
  t.Attach(300);
  EXPECT_EQ(t.GetWeaponId(), id);
  t.Attach(301);
  EXPECT_EQ(t.GetWeaponId(), 10);
}

}  // namespace modification_rules_test_cases
}  // namespace campaign_test
