/*
 * Checks the building and building-kind handles against the raw bytes of their game blocks. A
 * handle is attached to a row, its setters and getters are used, and the row's bytes are read or
 * altered directly to confirm that both views agree. Sight, supply and reset capture points come
 * from the kind's row, so several tests change that row and look at the result through a building.
 * Each test starts from default kinds and cleared buildings.
 */
#include "model/building.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field.h"
#include "core/game_blocks.h"

namespace building_test_cases {

using B = BuildingRecord;
using K = BuildingKindRecord;

// Works out the address without a handle, so a fault in Attach cannot hide itself. The index is
// not checked: keep it within 0 to 199.
uint8_t* Row(int i) { return GetBuildingBlock() + B::kSize * static_cast<size_t>(i); }
uint8_t* KindRow(int k) { return GetBuildingKindBlock() + K::kSize * static_cast<size_t>(k); }

class BuildingTest : public ::testing::Test {
 protected:
  // The tests lean on the values set here, such as owner 6 and tech ids of 0xFFFF in a cleared
  // row.
  void SetUp() override {
    BuildingKind::SetDefaults();
    Building::ClearAll();
  }
  GameBlocks blocks_;
};

TEST_F(BuildingTest, AttachBounds) {
  Building b;
  EXPECT_EQ(b.GetRecord(), Row(0));
  EXPECT_EQ(b.Attach(199), 1);
  EXPECT_EQ(b.GetRecord(), Row(199));
  // 200 or more is refused and the handle stays on its row, so a caller that ignores the answer
  // does not write row 0.
  for (int index : {200, 255, -1}) {
    EXPECT_EQ(b.Attach(index), 0) << index;
    EXPECT_EQ(b.GetRecord(), Row(199)) << index;
  }
  // The write after the refusals must land in row 199, while row 0 keeps the 6 that ClearAll gave
  // it.
  b.SetOwner(3);
  EXPECT_EQ(Row(199)[B::kOwner], 3);
  EXPECT_EQ(Row(0)[B::kOwner], 6);
  Building fresh;
  EXPECT_EQ(fresh.Attach(200), 0);
  EXPECT_EQ(fresh.GetRecord(), Row(0));
}

TEST_F(BuildingTest, FieldsReadAndWriteTheirBytes) {
  Building b;
  b.Attach(17);
  uint8_t* r = Row(17);
  model::SetU16(r, B::kPosition, 0x0C0B);
  EXPECT_EQ(b.GetPosition(), 0x0C0B);
  EXPECT_EQ(b.SetKind(BUILDING_AIRPORT), 1);
  EXPECT_EQ(r[B::kKind], BUILDING_AIRPORT);
  EXPECT_EQ(b.GetKind(), BUILDING_AIRPORT);
  EXPECT_EQ(b.SetOwner(5), 1);
  EXPECT_EQ(r[B::kOwner], 5);
  EXPECT_EQ(b.SetCommanderSlot(2, 44), 1);
  EXPECT_EQ(r[B::kCorpsSlots + 2], 44);
  EXPECT_EQ(b.GetCommanderSlot(2), 44);
  // The refused write must not spill into the victory byte, which still has to be 0. Reading the
  // same slot gives 255, the value an empty slot holds.
  EXPECT_EQ(b.SetCommanderSlot(3, 44), 0);  // only three slots
  EXPECT_EQ(r[B::kVictoryTarget], 0);
  EXPECT_EQ(b.GetCommanderSlot(3), 255);
  EXPECT_EQ(b.SetVictoryTarget(1), 1);
  EXPECT_EQ(r[B::kVictoryTarget], 1);
  EXPECT_EQ(b.IsVictoryTarget(), 1);
  b.SetTargetMark(2);
  EXPECT_EQ(r[B::kTargetMark], 2);
  EXPECT_EQ(b.GetTargetMark(), 2);
  r[B::kGrantsRandomTech] = 1;
  r[B::kGrantsAllTechs] = 1;
  EXPECT_NE(b.GrantsRandomTech(), 0);
  EXPECT_NE(b.GrantsAllTechs(), 0);
  // Ids are two bytes wide, so entry 5 lies 2 * 5 = 10 bytes in. Entry 0 still reads 0xFFFF from
  // ClearAll, and 6 is past the last of the six entries.
  model::SetU16(r, B::kTechs + 10, 1023);
  EXPECT_EQ(b.GetTechId(5), 1023);
  EXPECT_EQ(b.GetTechId(0), 0xFFFF);
  EXPECT_EQ(b.GetTechId(6), 0xFFFF);
}

TEST_F(BuildingTest, CapturePoints) {
  Building b;
  b.Attach(3);
  b.SetKind(BUILDING_CITY);
  // Setting the kind does not fill the points; they stay 0 until ResetCapturePoints copies the
  // kind's value, here 3, which one decrement takes to 2.
  EXPECT_EQ(b.HasCapturePoints(), 0);
  b.DecrementCapturePoints();  // at 0 it stays 0
  EXPECT_EQ(b.GetCapturePoints(), 0);
  KindRow(BUILDING_CITY)[K::kCapturePoints] = 3;
  b.ResetCapturePoints();
  EXPECT_EQ(Row(3)[B::kCapturePoints], 3);
  EXPECT_EQ(b.HasCapturePoints(), 1);
  b.DecrementCapturePoints();
  EXPECT_EQ(b.GetCapturePoints(), 2);
}

TEST_F(BuildingTest, KindParametersAndServedCategories) {
  struct Case {
    int kind, sight;
    int serves[5];  // categories 0 to 4
  };
  const Case cases[] = {
      {BUILDING_HEADQUARTERS, 3, {0, 0, 1, 0, 0}},
      {BUILDING_CITY, 2, {0, 0, 1, 0, 0}},
      {BUILDING_RADAR, 5, {0, 0, 0, 0, 0}},
      {BUILDING_AIRPORT, 2, {1, 1, 0, 0, 0}},
      {BUILDING_PORT, 2, {0, 0, 0, 1, 1}},
      {BUILDING_NONE, 2, {0, 0, 0, 1, 1}},  // an unused row reads the port's parameters
      {9, 2, {0, 0, 0, 1, 1}},
  };
  Building b;
  b.Attach(8);
  for (const Case& c : cases) {
    b.SetKind(c.kind);
    EXPECT_EQ(b.GetSightRange(), c.sight) << "kind " << c.kind;
    for (int cat = 0; cat < 5; ++cat)
      EXPECT_EQ(b.ServesCategory(cat), c.serves[cat]) << c.kind << "/" << cat;
  }
  b.SetKind(BUILDING_PORT);
  // Category n is bit n of the kind's mask, so the port's categories 3 and 4 make 0x18. The
  // argument 0x18 shares bits with it and 0x20 shares none.
  EXPECT_EQ(b.ServesCategory(0x18), 1);  // an argument above 4 is the mask itself
  EXPECT_EQ(b.ServesCategory(0x20), 0);
  // The value goes into the port's row but is read through a building of kind BUILDING_NONE, which
  // shows that the fallback covers capture points too.
  KindRow(BUILDING_PORT)[K::kCapturePoints] = 4;
  b.SetKind(BUILDING_NONE);
  b.ResetCapturePoints();
  EXPECT_EQ(b.GetCapturePoints(), 4);
  // Without supply flags nothing is served, whatever the categories.
  KindRow(BUILDING_PORT)[K::kSupplyFlags] = 0x04;
  // The building still has no kind and so reads the port's row. Category 3 remains in that mask,
  // yet flags of 0x04, with the two low bits clear, refuse it.
  EXPECT_EQ(b.ServesCategory(3), 0);
}

TEST_F(BuildingTest, KindAttachAndDefaults) {
  // The filler makes each byte that SetDefaults writes stand out from those it leaves alone.
  std::memset(GetBuildingKindBlock(), 0x77, K::kSize * K::kRows);
  BuildingKind::SetDefaults();
  // Columns follow the byte order of the record: sight, supply flags, category mask, capture
  // points. The rows are kinds 0 to 4.
  const uint8_t expect[5][4] = {
      {3, 3, 0x04, 1}, {2, 3, 0x04, 1}, {5, 0, 0x00, 1}, {2, 3, 0x03, 1}, {2, 3, 0x18, 1}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(std::memcmp(KindRow(k), expect[k], 4), 0) << k;
    EXPECT_EQ(KindRow(k)[4], 0x77) << k;  // the reserved bytes stay
    BuildingKind kind;
    ASSERT_EQ(kind.Attach(k), 1);
    EXPECT_EQ(kind.GetSightRange(), expect[k][0]);
    EXPECT_EQ(kind.GetSupplyFlags(), expect[k][1]);
    EXPECT_EQ(kind.GetCategories(), expect[k][2]);
    EXPECT_EQ(kind.GetCapturePoints(), expect[k][3]);
  }
  BuildingKind kind;
  kind.Attach(2);
  // A refused Attach leaves the handle on row 2, so the sight range read afterwards is still 5.
  EXPECT_EQ(kind.Attach(5), 0);
  EXPECT_EQ(kind.Attach(255), 0);
  EXPECT_EQ(kind.GetSightRange(), 5);  // still the radar base
}

TEST_F(BuildingTest, ClearAllEmptiesEveryRowButKeepsTargetMarks) {
  // With 0x33 everywhere beforehand, a field shows its empty value only if ClearAll really wrote
  // it, and the target mark shows 0x33 only if it was left untouched.
  std::memset(GetBuildingBlock(), 0x33, kGameBlockSize[BLOCK_BUILDING]);
  EXPECT_EQ(Building::ClearAll(), 1);
  for (int i : {0, 100, 199}) {
    const uint8_t* r = Row(i);
    for (size_t n = 0; n < B::kNameLen; ++n) EXPECT_EQ(r[n], 0);
    EXPECT_EQ(r[B::kKind], 255);
    EXPECT_EQ(model::GetU16(r, B::kPosition), 0xFFFF);
    EXPECT_EQ(r[B::kOwner], 6);
    EXPECT_EQ(r[B::kCapturePoints], 0);
    EXPECT_EQ(r[B::kVictoryTarget], 0);
    EXPECT_EQ(r[B::kGrantsRandomTech], 0);
    EXPECT_EQ(r[B::kGrantsAllTechs], 0);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(model::GetU16(r, B::kTechs + 2 * p), 0xFFFF);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(r[B::kCorpsSlots + s], 255);
    EXPECT_EQ(r[B::kTargetMark], 0x33);
  }
}

}  // namespace building_test_cases
