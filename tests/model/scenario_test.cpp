/*
 * Checks the scenario accessors against the raw scenario block, a header followed by one hundred
 * event records. Tests plant bytes at literal offsets and read them through Scenario, or set
 * values and look at the bytes. Event calls work on the event last chosen with SelectEvent, so
 * selection has to come first. Story flags are the exception: they are read from and written to
 * the separate campaign progress block.
 */
#include "model/scenario.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/field.h"
#include "model/campaign_progress.h"

namespace scenario_test_cases {

// There is no SetUp, and some checks expect zero in bytes that no test wrote, such as offset 284,
// so the blocks must start out zeroed.
class ScenarioTest : public ::testing::Test {
 protected:
  uint8_t* Block() { return GetScenarioBlock(); }
  uint8_t* Event(int e) { return Block() + ScenarioHeader::kSize + e * ScenarioEventRecord::kSize; }
  // A copy of the whole block, compared before and after a call to prove that a refused write
  // changed nothing anywhere.
  std::vector<uint8_t> Snapshot() { return {Block(), Block() + GetGameBlockSize(BLOCK_SCENARIO)}; }
  uint8_t* Flags() { return GetCampaignProgressBlock() + CampaignProgressRecord::kFlags; }
  GameBlocks blocks_;
};

TEST_F(ScenarioTest, HeaderFieldsAtTheirOffsets) {
  model::SetU8(Block(), 292, 120);
  model::SetU8(Block(), 296, 1);
  model::SetU16(Block(), 300, 0x0A0B);
  model::SetU16(Block(), 302, 35);
  // The mark's coordinates are signed 32-bit values: -5 needs the sign and 70000 does not fit 16
  // bits.
  model::SetS32(Block(), 284, -5);
  model::SetS32(Block(), 288, 70000);
  Scenario s;
  EXPECT_EQ(s.GetTurnLimit(), 120);
  EXPECT_EQ(s.GetFogOfWar(), 1);
  EXPECT_EQ(s.GetStageCode(), 0x0A0B);
  EXPECT_EQ(s.GetTechBaseChance(), 35);
  EXPECT_EQ(s.GetMapMark().x, -5);
  EXPECT_EQ(s.GetMapMark().y, 70000);
  s.SetTurn(99);
  s.SetCurrentCountry(5);
  EXPECT_EQ(Block()[293], 99);
  EXPECT_EQ(Block()[294], 5);
  EXPECT_EQ(s.GetTurn(), 99);
  EXPECT_EQ(s.GetCurrentCountry(), 5);
}

TEST_F(ScenarioTest, NamesAreTerminatedCopiesOfTheirFields) {
  // Fills the 24-byte name completely, leaving no terminator. The text field follows at once, so
  // the getter must stop by length or it would run on into the text.
  std::memset(Block(), 'M', 24);
  Scenario s;
  s.SetText(std::string(300, 'p'));  // longer than the field: cut to 260 bytes
  EXPECT_EQ(std::string(s.GetMapName()), std::string(24, 'M'));
  EXPECT_EQ(std::string(s.GetText()), std::string(260, 'p'));
  EXPECT_EQ(Block()[284], 0);  // the map mark after the field is untouched
  s.SetText("Data7\\map005");
  EXPECT_STREQ(s.GetText(), "Data7\\map005");
  // The new text is 12 characters long. A zero at its end and another in the field's last byte,
  // both 'p' before, show that the old tail is wiped too.
  EXPECT_EQ(Block()[24 + 12], 0);
  EXPECT_EQ(Block()[24 + 259], 0);
}

// Among these characters only space (set 3) and '0' (set 2) are special; the rest, a zero byte
// included, fall back to set 1.
TEST_F(ScenarioTest, TroopPictureSetByCharacter) {
  struct Case {
    uint8_t c;
    int set;
  } cases[] = {{0, 1}, {' ', 3}, {'0', 2}, {'1', 1}, {'A', 1}, {0xFF, 1}};
  Scenario s;
  for (const Case& k : cases) {
    Block()[297] = k.c;
    EXPECT_EQ(s.GetUnitPictureSet(), k.set) << int(k.c);
  }
}

TEST_F(ScenarioTest, TechnologySlotsAndTheirBounds) {
  Scenario s;
  EXPECT_EQ(s.GetTechSlotCount(), 40);
  // A slot takes 4 bytes from offset 304: the taken byte, a reserved byte, then a 16-bit id. Slot
  // 39 therefore starts at 460 and its id lies at 462.
  model::SetU16(Block(), 304 + 39 * 4 + 2, 1023);
  s.SetTechTaken(39, 1);
  EXPECT_EQ(Block()[304 + 39 * 4], 1);
  EXPECT_EQ(s.IsTechTaken(39), 1);
  EXPECT_EQ(s.GetTechId(39), 1023);
  auto before = Snapshot();
  s.SetTechTaken(40, 1);
  s.SetTechTaken(-1, 1);
  EXPECT_EQ(Snapshot(), before);
  // Out of range, the id reads as 0xFFFF, the same answer an emptied slot gives.
  EXPECT_EQ(s.GetTechId(40), 0xFFFF);
  EXPECT_EQ(s.IsTechTaken(40), 0);
}

TEST_F(ScenarioTest, EventFieldsAtTheirOffsets) {
  struct Case {
    size_t offset;
    int (Scenario::*get)() const;
  } cases[] = {
      {0, &Scenario::GetEventTurn},       {1, &Scenario::GetEventTiming},
      {2, &Scenario::GetEventCountryA},   {3, &Scenario::GetEventCorpsA},
      {4, &Scenario::GetEventCountryB},   {5, &Scenario::GetEventCorpsB},
      {6, &Scenario::GetEventTrigger},    {12, &Scenario::GetEventFlag},
      {13, &Scenario::IsEventDone},       {14, &Scenario::GetDismissEffect},
      {15, &Scenario::GetDismissCountry}, {16, &Scenario::GetDismissCorps},
      {17, &Scenario::GetMessageEffect},  {18, &Scenario::GetMessageSpeaker},
      {536, &Scenario::GetWeaponEffect},  {537, &Scenario::GetEffectWeapon1},
      {538, &Scenario::GetEffectWeapon2}, {539, &Scenario::GetEffectWeapon3},
      {540, &Scenario::GetEffectWeapon4}, {541, &Scenario::GetJoinEffect},
      {542, &Scenario::GetJoinCorps},     {543, &Scenario::GetJoinKind},
      {544, &Scenario::GetTechEffect},    {563, &Scenario::GetNextEvent},
      {565, &Scenario::GetFlagToSet},     {566, &Scenario::GetFlagValue},
  };
  // Every field gets its own value, 100 up to 125, so a getter that reads a neighbour's byte
  // returns a visibly wrong number.
  for (size_t i = 0; i < std::size(cases); ++i)
    Event(99)[cases[i].offset] = static_cast<uint8_t>(100 + i);
  model::SetU16(Event(99), 10, 0x1F2E);
  model::SetU16(Event(99), 545, 0x0304);
  // The six ids fill bytes 551 to 562, right up to the next-event link at 563. A seventh would
  // read that link as an id, hence the 0xFFFF expected for index 6.
  for (int p = 0; p < 6; ++p) model::SetU16(Event(99), 551 + 2 * p, static_cast<uint16_t>(900 + p));
  Scenario s;
  ASSERT_EQ(s.SelectEvent(99), 1);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ((s.*cases[i].get)(), 100 + int(i)) << cases[i].offset;
  EXPECT_EQ(s.GetEventHex(), 0x1F2E);
  EXPECT_EQ(s.GetEventPicture(), 0x0304);
  for (int p = 0; p < 6; ++p) EXPECT_EQ(s.GetEffectTech(p), 900 + p);
  EXPECT_EQ(s.GetEffectTech(6), 0xFFFF);
  s.SetEventDone(1);
  s.SetNextEvent(255);
  EXPECT_EQ(Event(99)[13], 1);
  EXPECT_EQ(Event(99)[563], 255);
}

// A chain link is a file byte up to 254: selecting it must not leave the event table.
TEST_F(ScenarioTest, SelectEventKeepsToTheHundredEvents) {
  Event(5)[0] = 5;
  struct Case {
    int event;
    int result;
    int selected;
  } cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 0, 5}, {254, 0, 5}, {255, 0, 5}, {-1, 0, 5}};
  for (const Case& k : cases) {
    Scenario s;
    s.SelectEvent(5);
    EXPECT_EQ(s.SelectEvent(k.event), k.result) << k.event;
    EXPECT_EQ(s.GetSelectedEvent(), k.selected) << k.event;
  }
  Scenario s;
  s.SelectEvent(5);
  auto before = Snapshot();
  s.SelectEvent(200);
  s.SetEventDone(1);
  s.SetNextEvent(255);
  EXPECT_EQ(Event(5)[13], 1);  // the writes land on the event still selected
  // Patching just these two bytes into the old copy proves that nothing else in the block changed.
  before[ScenarioHeader::kSize + 5 * ScenarioEventRecord::kSize + 13] = 1;
  before[ScenarioHeader::kSize + 5 * ScenarioEventRecord::kSize + 563] = 255;
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ScenarioTest, AFullEventTextEndsWithItsField) {
  // The text runs from 23 to 535 with no terminator, and the byte after it is not zero, so only a
  // length limit ends the string correctly.
  std::memset(Event(3) + 23, 't', 513);
  Event(3)[536] = 1;  // the weapon effect right after the text
  Scenario s;
  s.SelectEvent(3);
  EXPECT_EQ(s.GetEventText(), std::string(513, 't'));
  Event(3)[23 + 4] = 0;
  EXPECT_EQ(s.GetEventText(), "tttt");
}

// Flags are numbered from 1: flag n lies in byte n - 1, so 255 is the last. Numbers 0 and 256 read
// as 0 and are ignored on writing. The answer is the stored byte itself, such as 7, not a plain
// yes or no.
TEST_F(ScenarioTest, FlagsLiveInTheCampaignProgress) {
  Scenario s;
  Flags()[0] = 1;
  EXPECT_EQ(s.IsFlagSet(0), 0);
  EXPECT_EQ(s.IsFlagSet(1), 1);
  Flags()[254] = 7;
  EXPECT_EQ(s.IsFlagSet(255), 7);
  EXPECT_EQ(s.IsFlagSet(256), 0);
  std::vector<uint8_t> before(Flags(), Flags() + 255);
  s.SetFlag(0, 9);
  s.SetFlag(256, 9);
  EXPECT_EQ(std::vector<uint8_t>(Flags(), Flags() + 255), before);
}

// Success and refusal give the same result, so a caller that must know has to read the flag back.
TEST_F(ScenarioTest, SetFlagAlwaysAnswersZeroAsTheGameDoes) {
  Scenario s;
  EXPECT_EQ(s.SetFlag(5, 9), 0);
  EXPECT_EQ(Flags()[4], 9);
  EXPECT_EQ(s.IsFlagSet(5), 9);
  EXPECT_EQ(s.SetFlag(0, 1), 0);
}

TEST_F(ScenarioTest, ResetEmptiesSlotsAndChainsOnly) {
  // Any byte that still reads 0x22 afterwards was left alone by Reset.
  std::memset(Block(), 0x22, GetGameBlockSize(BLOCK_SCENARIO));
  EXPECT_EQ(Scenario::Reset(), 1);
  Scenario s;
  for (int slot = 0; slot < 40; ++slot) {
    EXPECT_EQ(s.IsTechTaken(slot), 0);
    EXPECT_EQ(s.GetTechId(slot), 0xFFFF);
    EXPECT_EQ(Block()[304 + slot * 4 + 1], 0x22);  // the reserved byte stays
  }
  EXPECT_EQ(s.GetTechBaseChance(), 0);
  for (int e : {0, 99}) {
    s.SelectEvent(e);
    EXPECT_EQ(s.GetNextEvent(), 255);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(s.GetEffectTech(p), 0xFFFF);
    // The done mark and the text outlive Reset; within an event, the checks expect only the link
    // and the tech ids to be emptied.
    EXPECT_EQ(s.IsEventDone(), 0x22);
    EXPECT_EQ(s.GetEventText().substr(0, 1), "\x22");
  }
  EXPECT_EQ(s.GetTurnLimit(), 0x22);
}

}  // namespace scenario_test_cases
