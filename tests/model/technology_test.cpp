/*
 * Checks technology rows through the Technology handle: raw bytes go into the technology block,
 * Attach selects a row, and the getters read the name, the numbers and six effect codes from it. A
 * code of 255 marks an empty effect place, which the effect tests build on. The last test runs
 * without GameBlocks and shows what a handle answers then.
 */
#include "model/technology.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "core/field.h"

namespace technology_test_cases {

class TechnologyTest : public ::testing::Test {
 protected:
  uint8_t* Row(int id) { return GetTechnologyBlock() + id * TechnologyRecord::kSize; }
  // Sets all six places to 255 first, so a shorter list leaves the rest empty. The list must hold
  // at most six codes, because its whole length is copied. An empty vector skips the copy, as its
  // data() may be null, which memcpy does not allow.
  void SetEffects(int id, std::vector<uint8_t> codes) {
    std::memset(Row(id) + TechnologyRecord::kEffectCodes, 255, 6);
    if (!codes.empty())
      std::memcpy(Row(id) + TechnologyRecord::kEffectCodes, codes.data(), codes.size());
  }
  GameBlocks blocks_;
};

TEST_F(TechnologyTest, FieldsAreReadAtTheirOffsets) {
  uint8_t* r = Row(1023);
  model::SetU8(r, 24, 3);
  model::SetU8(r, 25, 11);
  model::SetU16(r, 32, 0xBEEF);
  model::SetU16(r, 34, 0x0102);
  model::SetU8(r, 36, 200);
  SetEffects(1023, {9, 255, 21, 1, 2, 70});
  Technology t;
  ASSERT_EQ(t.Attach(1023), 1);
  EXPECT_EQ(t.GetListKind(), 3);
  EXPECT_EQ(t.GetLevel(), 11);
  EXPECT_EQ(t.GetPriceAddition(), 0xBEEF);
  EXPECT_EQ(t.GetIcon(), 0x0102);
  EXPECT_EQ(t.GetGroup(), 200);
  const int expect[] = {9, 255, 21, 1, 2, 70};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(t.GetEffectCode(p), expect[p]) << "place " << p;
  // Places outside 0 to 5 answer 255, the same as an empty place.
  EXPECT_EQ(t.GetEffectCode(6), 255);
  EXPECT_EQ(t.GetEffectCode(-1), 255);
}

TEST_F(TechnologyTest, AFullNameIsCopiedWholeAndTerminated) {
  std::memset(Row(5), 'N', 24);
  Row(5)[24] = 7;  // the list kind follows the name directly
  Technology t;
  t.Attach(5);
  EXPECT_EQ(std::string(t.GetName()), std::string(24, 'N'));
}

TEST_F(TechnologyTest, AttachBounds) {
  struct Case {
    int id;
    int result;
  } cases[] = {{0, 1}, {1023, 1}, {1024, 0}, {0xFFFF, 0}, {-1, 0}};
  model::SetU8(Row(7), TechnologyRecord::kLevel, 42);
  for (const Case& c : cases) {
    Technology t;
    t.Attach(7);
    EXPECT_EQ(t.Attach(c.id), c.result) << c.id;
    if (c.result == 0) {
      EXPECT_EQ(t.GetId(), 7) << c.id;
      EXPECT_EQ(t.GetLevel(), 42) << c.id;
    } else {
      EXPECT_EQ(t.GetId(), c.id);
    }
  }
}

TEST_F(TechnologyTest, EffectTextsCountOnlyThePlacesThatHoldAnEffect) {
  // Text numbers skip the empty place 1: text 0 belongs to code 9, and text 1 to code 21 in place
  // 2.
  SetEffects(2, {9, 255, 21});
  Technology t;
  t.Attach(2);
  EXPECT_STREQ(t.GetEffectText(0), "移動距離１増加");
  EXPECT_STREQ(t.GetEffectText(1), "索敵範囲１増加");
  EXPECT_STREQ(t.GetEffectText(2), "");
  EXPECT_STREQ(t.GetEffectText(-1), "");
}

TEST_F(TechnologyTest, EffectsAndTheirKinds) {
  // The case with 43 in the sixth place shows that the scan may not stop at the first 255.
  struct Case {
    std::vector<uint8_t> codes;
    int long_range;
    int arms;
  } cases[] = {
      {{70}, 1, 1},
      {{9, 21}, 0, 0},
      {{3}, 0, 1},
      {{74}, 0, 1},
      {{255, 255, 255, 255, 255, 43}, 0, 1},
      {{47}, 0, 0},
      {{}, 0, 0},
      {{40}, 0, 0},
      {{100}, 0, 0},
  };
  for (const Case& c : cases) {
    SetEffects(9, c.codes);
    Technology t;
    t.Attach(9);
    EXPECT_EQ(t.GrantsLongRange(), c.long_range) << int(c.codes.empty() ? 255 : c.codes.back());
    EXPECT_EQ(t.AffectsArms(), c.arms) << int(c.codes.empty() ? 255 : c.codes.back());
  }
  SetEffects(9, {1, 2});
  Technology t;
  t.Attach(9);
  EXPECT_EQ(t.HasEffect(2), 1);
  EXPECT_EQ(t.HasEffect(3), 0);
}

TEST_F(TechnologyTest, TheEffectTableKnowsEveryCodeOnce) {
  std::set<int> codes;
  for (const ModificationEffect& e : ModificationEffectTable) {
    // The second member is false for a code already in the set. Codes have gaps, with 77 unknown
    // while 132 exists among only 110 entries, so a lookup has to compare codes and cannot use
    // them as an index.
    EXPECT_TRUE(codes.insert(e.code).second) << int(e.code);
    EXPECT_GT(std::strlen(e.text), 0u) << int(e.code);
  }
  EXPECT_EQ(codes.size(), 110u);
  EXPECT_STREQ(FindModificationEffectText(0), "防御力10％増加");
  EXPECT_STREQ(FindModificationEffectText(127), "価格30％増加");
  EXPECT_STREQ(FindModificationEffectText(132), "空母に乗れない");
  EXPECT_EQ(FindModificationEffectText(77), nullptr);
  EXPECT_EQ(FindModificationEffectText(255), nullptr);
}

TEST_F(TechnologyTest, ClearAllEmptiesEveryRowButKeepsTheGroups) {
  // 0x11 differs from the values ClearAll writes, so the bytes it leaves alone can be told apart.
  for (int id : {0, 1023}) { std::memset(Row(id), 0x11, TechnologyRecord::kSize); }
  EXPECT_EQ(Technology::ClearAll(), 1);
  for (int id : {0, 1023}) {
    Technology t;
    t.Attach(id);
    EXPECT_STREQ(t.GetName(), "");
    EXPECT_EQ(t.GetListKind(), 255);
    EXPECT_EQ(t.GetLevel(), 0);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(t.GetEffectCode(p), 255);
    EXPECT_EQ(t.GetPriceAddition(), 0);
    EXPECT_EQ(t.GetIcon(), 0);
    EXPECT_EQ(t.GetGroup(), 0x11);
    EXPECT_EQ(Row(id)[37], 0x11);  // reserved bytes are left alone
  }
}

TEST(TechnologyWithoutBlocks, AHandleMadeWithoutBlocksStaysUnattached) {
  Technology t;
  EXPECT_EQ(t.Attach(0), 0);
  EXPECT_STREQ(t.GetName(), "");
  EXPECT_EQ(t.GetEffectCode(0), 255);
  // An unattached handle holds no effect, so asking for 255 gives 0 although GetEffectCode reports
  // 255.
  EXPECT_EQ(t.HasEffect(255), 0);
  EXPECT_EQ(Technology::ClearAll(), 1);
}

}  // namespace technology_test_cases
