/*
 * Checks a situation talk read through a SituationTalk handle against bytes written straight into
 * the talk block, including a full text field and both ends of the row range.
 */
#include "model/situation_talk.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field.h"

namespace situation_talk_test_cases {

class SituationTalkTest : public ::testing::Test {
 protected:
  uint8_t* Row(int n) { return GetSituationTalkBlock() + n * SituationTalkRecord::kSize; }
  GameBlocks blocks_;
};

TEST_F(SituationTalkTest, FieldsAtTheirOffsets) {
  model::SetU16(Row(299), 0, 4);
  model::SetU16(Row(299), 2, SITUATION_CAPTURE);
  model::SetU16(Row(299), 260, 0x0708);
  std::memcpy(Row(299) + 4, "The bridge is ours.   ", 22);
  SituationTalk t;
  ASSERT_EQ(t.Attach(299), 1);
  EXPECT_EQ(t.GetCommander(), 4);
  EXPECT_EQ(t.GetSituation(), SITUATION_CAPTURE);
  EXPECT_EQ(t.GetPicture(), 0x0708);
  EXPECT_STREQ(t.GetText(), "The bridge is ours.");
}

TEST_F(SituationTalkTest, AFullTextIsReturnedWholeAndTerminated) {
  std::memset(Row(1) + 4, 'z', 256);
  // The text fills offsets 4 to 259, so the picture at 260 follows without a terminator; its
  // nonzero 0x4343 would show up as extra characters if the copy ran on.
  model::SetU16(Row(1), 260, 0x4343);
  SituationTalk t;
  t.Attach(1);
  EXPECT_EQ(std::string(t.GetText()), std::string(256, 'z'));
}

TEST_F(SituationTalkTest, AttachBounds) {
  model::SetU16(Row(6), 2, 250);
  // A refused Attach leaves the handle on row 6.
  for (int n : {300, 0xFFFF, -1}) {
    SituationTalk t;
    t.Attach(6);
    EXPECT_EQ(t.Attach(n), 0) << n;
    EXPECT_EQ(t.GetSituation(), 250);
  }
  SituationTalk t;
  EXPECT_EQ(t.Attach(0), 1);
  EXPECT_EQ(t.GetCommander(), 0);  // an unused row has no speaker
}

}  // namespace situation_talk_test_cases
