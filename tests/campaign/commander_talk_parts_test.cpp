// The small parts the campaign screens share: the commander's skill list with its mark and
// description, the event message table's bounds, the talk's line buffer, the talking faces'
// pictures and features, and the blink schedule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_faces.h"
#include "campaign/talks/talk_state.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/special_skill.h"
#include "tests/campaign/campaign_world.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace commander_talk_parts_test_cases {

// Checks the shared talk and commander helpers by setting up small states and reading back what
// they return or draw. The fixture writes commander and skill bytes straight into the game blocks,
// then assigns the commander to a corps, so drawing and face lookup run on known records. The
// plain tests need no campaign world: they work on state held by the talk modules, which they
// reset or clear before use. Many cases sit just inside and just outside a limit.
class CommanderPartsTest : public CampaignWorld {
 protected:
  static uint8_t* CommanderRow(int n) { return GetCommanderBlock() + n * CommanderRecord::kSize; }
  // The row counts from 0 and is not checked here; the skill is cut to one byte.
  static void SetLevelSkill(int commander, int row, int skill) {
    uint8_t* r =
        CommanderRow(commander) + CommanderRecord::kLevelRows + row * CommanderLevelRow::kSize;
    r[CommanderLevelRow::kSkill] = static_cast<uint8_t>(skill);
  }
  static void MakeSkill(int id, const char* name, const char* description) {
    uint8_t* s = GetSkillBlock() + SpecialSkillRecord::kSize * static_cast<size_t>(id);
    s[SpecialSkillRecord::kDuration] = static_cast<uint8_t>(SKILL_PERMANENT);
    model::SetText(s, SpecialSkillRecord::kName, SpecialSkillRecord::kNameLen, name);
    model::SetText(s, SpecialSkillRecord::kDescription, SpecialSkillRecord::kDescriptionLen,
                   description);
  }
  // Corps 3 led by commander 7 of face `face` at level 5, with skills at level rows 1 and 3 only.
  void SetUpCorps(int face = 7) {
    // Emptied first, so that no skill the world gave this commander adds a name to the list.
    for (int row = 0; row < CommanderLevelRow::kCount; ++row)
      SetLevelSkill(7, row, Commander::kNoSkill);
    MakeSkill(20, "Skill A", "first description");
    MakeSkill(21, "Skill B", "second description");
    SetLevelSkill(7, 1, 20);
    SetLevelSkill(7, 3, 21);
    SetLevelSkill(7, 6, 20);  // above the corps level: not reached
    // The face takes two bytes: 500 must arrive whole, where one byte would leave 244.
    model::SetU16(CommanderRow(7), CommanderRecord::kFace, static_cast<uint16_t>(face));
    Corps corps;
    ASSERT_EQ(corps.AssignCommander(3, 7), 1);
    ASSERT_EQ(corps.Attach(3), 1);
    corps.SetLevel(5);
  }
  std::unique_ptr<DibPicture> Blank() { return MakeScreenPicture(frame_, 640, 480); }
};

TEST_F(CommanderPartsTest, TheMarkedSkillCountsTheDrawnNamesOnly) {
  SetUpCorps();
  struct Case {
    int marked;
    const char* description;
    int skill;
  };
  // Marks count names, not level rows: mark 0 is level row 1 and mark 1 is level row 3. Mark 2 is
  // past the last name and -1 marks nothing; both give an empty text and skill 255.
  const Case cases[] = {
      {0, "first description", 20}, {1, "second description", 21}, {2, "", 255}, {-1, "", 255}};
  for (const Case& c : cases) {
    std::unique_ptr<DibPicture> picture = Blank();
    ASSERT_NE(picture, nullptr);
    // Starts at 0, which no case expects, so an answer left unwritten fails.
    uint8_t skill = 0;
    const char* d =
        DrawSkillListWithMark(frame_, picture.get(), 100, 100, 300, 20, 12, 2, 3, c.marked, &skill);
    ASSERT_NE(d, nullptr) << c.marked;
    EXPECT_STREQ(d, c.description) << c.marked;
    EXPECT_EQ(skill, c.skill) << c.marked;
  }
}

TEST_F(CommanderPartsTest, TwoColumnsPutTheSecondNameBesideTheFirstUnderItsMark) {
  SetUpCorps();
  std::unique_ptr<DibPicture> picture = Blank();
  uint8_t skill = 0;
  DrawSkillListWithMark(frame_, picture.get(), 100, 100, 300, 20, 12, 2, 3, 1, &skill);
  // The mark's frame sits 4 pixels up and left of the second name: from (296, 96).
  EXPECT_NE(*picture->GetPixelAddress(300, 96), 0) << "the mark over the second column";
  // 116 is the top 100 plus the line step 20 less the frame's 4 pixels.
  EXPECT_EQ(*picture->GetPixelAddress(300, 116), 0) << "nothing on the second row";
  // With one column the second name goes a line lower, and so does its mark.
  picture = Blank();
  // Drawn on a new picture, as the first mark's pixels would still be at (300, 96).
  DrawSkillListWithMark(frame_, picture.get(), 100, 100, 300, 20, 12, 1, 3, 1, &skill);
  EXPECT_EQ(*picture->GetPixelAddress(300, 96), 0);
  EXPECT_NE(*picture->GetPixelAddress(100, 116), 0) << "the mark one line step lower";
}

TEST_F(CommanderPartsTest, CorpsNoneDrawsNothingAndAnswersNull) {
  std::unique_ptr<DibPicture> picture = Blank();
  uint8_t skill = 0;
  EXPECT_EQ(DrawSkillListWithMark(frame_, picture.get(), 100, 100, 300, 20, 12, 2, 255, 0, &skill),
            nullptr);
  // The skill is written even when the answer is null.
  EXPECT_EQ(skill, 255);
  // The scan starts 20 pixels above and left of the list, so a mark's frame would be seen too.
  for (int y = 80; y < 140; ++y)
    for (int x = 80; x < 420; ++x) ASSERT_EQ(*picture->GetPixelAddress(x, y), 0) << x << "," << y;
}

TEST_F(CommanderPartsTest, ThePortraitNeedsAFaceAndTheFaceNumberIsBounded) {
  struct Case {
    int face;
    int talk_face;
  };
  // Faces past the 60 the pictures cover show none, as face 0 does.
  for (const Case& c : {Case{7, 7}, Case{60, 60}, Case{0, 0}, Case{61, 0}, Case{500, 0}}) {
    SetUpCorps(c.face);
    // Face 0 means a commander without a picture; -1 is kept for no speaker at all.
    EXPECT_EQ(TalkFaceOf(3), c.talk_face) << c.face;
  }
  EXPECT_EQ(TalkFaceOf(255), -1) << "nobody speaks";
  Corps corps;
  corps.AssignCommander(4, 255);
  EXPECT_EQ(TalkFaceOf(4), -1) << "a corps without a commander speaks as nobody";
  EXPECT_EQ(FaceFeaturesOf(0).eye_x, 0);
  EXPECT_EQ(FaceFeaturesOf(61).mouth_y, 0);
}

TEST(TalkFaces, FacesFiftyAndFiftySixBorrowTheirPictures) {
  struct Case {
    int face, portrait, mouth, eyes;
  };
  // Each of the three pictures is chosen separately: face 50 takes portrait and eyes from 1 but
  // its mouth from 51. Faces 1 and 57 use their own throughout.
  for (const Case& c :
       {Case{1, 1, 1, 1}, Case{50, 1, 51, 1}, Case{56, 19, 56, 57}, Case{57, 57, 57, 57}}) {
    const FacePictures p = FacePicturesOf(c.face);
    EXPECT_EQ(p.portrait, c.portrait) << c.face;
    EXPECT_EQ(p.mouth, c.mouth) << c.face;
    EXPECT_EQ(p.eyes, c.eyes) << c.face;
  }
}

TEST(TalkFaces, ABlinkStartsAtEveryTwentiethTickAndTheCounterWrapsPast99ToFour) {
  ResetTalkFaces();
  uint8_t blink = 0, tick = 0;
  int blinks_started = 0;
  for (int i = 0; i < 99; ++i) {
    const uint8_t before = blink;
    StepBlinkSchedule(&blink, &tick);
    // Counts only the step from 0 to 1, so the later stages of a blink add nothing.
    blinks_started += before == 0 && blink == 1;
  }
  EXPECT_EQ(blinks_started, 4) << "at ticks 20, 40, 60 and 80";
  EXPECT_EQ(tick, 99);
  StepBlinkSchedule(&blink, &tick);
  // The hundredth step goes from 99 to 4, not to 100 or 0.
  EXPECT_EQ(tick, 4);
  StepBlinkSchedule(nullptr, &tick);  // nothing to step
  EXPECT_EQ(tick, 4);
}

TEST(EventMessageTable, AnIndexOutsideTheTableIsNobodyWithEmptyTexts) {
  ClearEventMessages();
  AddEventMessage(255, TALK_KIND_OPERATION, 0, 0, 89, 1, "last");
  AddEventMessage(255, TALK_KIND_OPERATION, 0, 0, 90, 1, "past the table");
  EXPECT_STREQ(GetEventMessageText(89), "last");
  // 256 and 345 cut to a byte would be 0 and 89, and 89 holds "last", so a narrowed index would
  // show here.
  for (int index : {-1, 90, 256, 345}) {
    EXPECT_EQ(GetEventMessage(index), nullptr) << index;
    EXPECT_EQ(GetEventMessageSpeaker(index), 255) << index;
    EXPECT_EQ(GetEventMessageKind(index), 0) << index;
    EXPECT_STREQ(GetEventMessageText(index), "") << index;
    EXPECT_STREQ(GetEventMessageLabel(index), "") << index;
  }
  // The table outlives the test, so "last" is taken out again.
  ClearEventMessages();
}

TEST(TalkLines, RowsPastTheThirdTextRowAndColumnsPastTheBufferAreDropped) {
  ResetTalkState();
  PutTalkLabel("label");
  PutTalkCharacter(0, 0, "a", 1);
  PutTalkCharacter(2, 0, "c", 1);
  PutTalkCharacter(3, 0, "d", 1);  // the typewriter's fourth and fifth rows have no room
  PutTalkCharacter(4, 0, "e", 1);
  PutTalkCharacter(0, kTalkLineBytes - 1, "zz", 2);  // would write past the row
  // Text row n is stored in line n + 1, so row -1 would land on the label; the label check below
  // would then read "xabel".
  PutTalkCharacter(-1, 0, "x", 1);
  const TalkState& t = GetTalkState();
  EXPECT_STREQ(t.lines[0], "label");
  EXPECT_EQ(t.lines[1][0], 'a');
  // Text row 2 is the last one with room.
  EXPECT_EQ(t.lines[3][0], 'c');
  EXPECT_EQ(t.lines[1][kTalkLineBytes - 1], '\0') << "the row keeps its terminator";
  ResetTalkState();
}

}  // namespace commander_talk_parts_test_cases
}  // namespace campaign_test
