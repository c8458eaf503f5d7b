/*
 * Checks campaign events by writing values into the raw block at literal offsets and reading them
 * through a CampaignEvent handle, so a moved field fails a test. An event is spread over two
 * tables and the handle keeps a separate selection for each: Attach picks the event row,
 * AttachCondition the condition row, and a test that reads both must make both calls. Further
 * tests cover refused numbers, a text without a terminator, and which bytes ClearAll writes or
 * leaves.
 */
#include "model/campaign_event.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/field.h"

namespace campaign_event_test_cases {

class CampaignEventTest : public ::testing::Test {
 protected:
  // The 500 event rows come first: event 499 starts at 499 * 552 = 275448 and ends at 276000,
  // where the conditions begin.
  uint8_t* Event(int e) { return GetCampaignEventBlock() + e * 552; }
  uint8_t* Condition(int e) { return GetCampaignEventBlock() + 276000 + e * 22; }
  GameBlocks blocks_;
};

TEST_F(CampaignEventTest, EventFieldsAtTheirOffsets) {
  uint8_t* ev = Event(499);
  model::SetU16(ev, 0, 1);
  model::SetU16(ev, 2, 13);
  model::SetU16(ev, 516, 0x0405);
  model::SetU16(ev, 518, 1);
  model::SetU16(ev, 520, 60);
  ev[522] = 1;
  for (int i = 0; i < 4; ++i) ev[523 + i] = static_cast<uint8_t>(200 + i);
  model::SetU16(ev, 528, 1);
  for (int p = 0; p < 6; ++p) model::SetU16(ev, 530 + 2 * p, static_cast<uint16_t>(1000 + p));
  ev[547] = 44;
  ev[548] = 9;
  CampaignEvent c;
  ASSERT_EQ(c.Attach(499), 1);
  EXPECT_EQ(c.GetMessageFlag(), 1);
  EXPECT_EQ(c.GetSpeaker(), 13);
  EXPECT_EQ(c.GetPicture(), 0x0405);
  EXPECT_EQ(c.HasCommanderJoin(), 1);
  EXPECT_EQ(c.GetJoiningCorps(), 60);
  EXPECT_EQ(c.HasWeaponUnlock(), 1);
  EXPECT_EQ(c.GetUnlockWeapon1(), 200);
  EXPECT_EQ(c.GetUnlockWeapon2(), 201);
  EXPECT_EQ(c.GetUnlockWeapon3(), 202);
  EXPECT_EQ(c.GetUnlockWeapon4(), 203);
  EXPECT_EQ(c.HasTechGrant(), 1);
  for (int p = 0; p < 6; ++p) EXPECT_EQ(c.GetTechId(p), 1000 + p);
  // Slots 0 to 5 fill bytes 530 to 541. Slot 6 reads 0xFFFF, the same value as a slot without a
  // technology.
  EXPECT_EQ(c.GetTechId(6), 0xFFFF);
  EXPECT_EQ(c.GetFlagToSet(), 44);
  EXPECT_EQ(c.GetFlagValue(), 9);
  c.SetNext(0xFFFF);
  EXPECT_EQ(model::GetU16(ev, 544), 0xFFFF);
  EXPECT_EQ(c.GetNext(), 0xFFFF);
}

TEST_F(CampaignEventTest, ConditionFieldsAtTheirOffsets) {
  uint8_t* co = Condition(499);
  EXPECT_EQ(co - GetCampaignEventBlock(), 286978);
  model::SetU16(co, 2, 0x0301);
  model::SetU16(co, 4, 3);
  model::SetU16(co, 6, 5);
  for (int i = 0; i < 3; ++i) model::SetU16(co, 10 + 2 * i, static_cast<uint16_t>(1 + i));
  model::SetU16(co, 16, 11);
  co[20] = 77;
  CampaignEvent c;
  ASSERT_EQ(c.AttachCondition(499), 1);
  EXPECT_EQ(c.GetRequiredMap(), 0x0301);
  EXPECT_EQ(c.GetConditionValue(), 3);
  EXPECT_EQ(c.GetChapter(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.GetRequiredCorps(i), 1 + i);
  // Slot 3 would lie at 10 + 2 * 3 = 16, the trigger, which holds 11 here, so 0 shows that the
  // index is checked.
  EXPECT_EQ(c.GetRequiredCorps(3), 0);
  EXPECT_EQ(c.GetTrigger(), 11);
  EXPECT_EQ(c.GetFlagNumber(), 77);
  c.SetDone(1);
  EXPECT_EQ(model::GetU16(co, 18), 1);
  EXPECT_EQ(c.IsDone(), 1);
}

// A chain link is a 16-bit value from camp.civ.
TEST_F(CampaignEventTest, SelectionStaysWithinTheFiveHundredEvents) {
  model::SetU16(Event(8), 516, 8);
  model::SetU16(Condition(8), 16, 8);
  // A refused number returns 0 and leaves both selections on event 8, whose picture and trigger
  // were set to 8 to show it.
  for (int e : {500, 0xFFFE, 0xFFFF, -1}) {
    CampaignEvent c;
    c.Attach(8);
    c.AttachCondition(8);
    EXPECT_EQ(c.Attach(e), 0) << e;
    EXPECT_EQ(c.AttachCondition(e), 0) << e;
    EXPECT_EQ(c.GetPicture(), 8);
    EXPECT_EQ(c.GetTrigger(), 8);
  }
  CampaignEvent c;
  EXPECT_EQ(c.Attach(0), 1);
  EXPECT_EQ(c.AttachCondition(0), 1);
}

TEST_F(CampaignEventTest, AFullTextEndsWithItsField) {
  std::memset(Event(2) + 4, 'w', 512);
  // Neither byte of 0x4141 is zero, so a read that ran on to the next zero byte would return more
  // than 512 characters.
  model::SetU16(Event(2), 516, 0x4141);  // the picture right after the text
  CampaignEvent c;
  c.Attach(2);
  EXPECT_EQ(c.GetText(), std::string(512, 'w'));
}

// A cleared condition requires no corps: the required corps hold corps + 1 with 0 for none.
TEST_F(CampaignEventTest, ClearAllLeavesNoRequiredCorpsAndNoTechnologies) {
  // The fill tells written bytes from untouched ones: ClearAll leaves the text, the picture, the
  // next link and condition bytes 20 and 21 at 0x21.
  std::memset(GetCampaignEventBlock(), 0x21, GetGameBlockSize(BLOCK_CAMPAIGN_EVENT));
  EXPECT_NE(CampaignEvent::ClearAll(), 0);
  for (int e : {0, 499}) {
    CampaignEvent c;
    c.Attach(e);
    c.AttachCondition(e);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.GetRequiredCorps(i), 0);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(c.GetTechId(p), 0xFFFF);
    EXPECT_EQ(c.GetRequiredMap(), 0);
    EXPECT_EQ(c.GetConditionValue(), 0);
    EXPECT_EQ(c.GetChapter(), 0);
    EXPECT_EQ(c.GetTrigger(), 0);
    EXPECT_EQ(c.IsDone(), 0);
    EXPECT_EQ(model::GetU16(Condition(e), 0), 0);
    EXPECT_EQ(model::GetU16(Condition(e), 8), 0);
    EXPECT_EQ(c.GetFlagNumber(), 0x21);
    EXPECT_EQ(Condition(e)[21], 0x21);
    EXPECT_EQ(c.GetText().substr(0, 2), "!!");
    EXPECT_EQ(c.GetPicture(), 0x2121);
    EXPECT_EQ(c.GetNext(), 0x2121);
  }
}

}  // namespace campaign_event_test_cases
