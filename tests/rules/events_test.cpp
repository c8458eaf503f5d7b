// Scenario events and campaign events: which event fires, chains, links, capture hexes, the
// set-up and map-won timings, the message bound, and the chapter events of the campaign.
#include <gtest/gtest.h>

#include <string>

#include "campaign/talks/event_messages.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "model/campaign_event.h"
#include "model/corps.h"
#include "model/situation_talk.h"
#include "platform/os/path.h"
#include "rules/campaign_events.h"
#include "rules/event_triggers.h"
#include "tests/support/dialog_log.h"
#include "turn_world.h"

namespace rules_test {
namespace events_test_cases {

// The talks the events open are real dialogs on the sample set's pictures, answered by clicks.
class TalkWorld : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
  }
};

class EventsTest : public TalkWorld {
 protected:
  void SetUp() override {
    TalkWorld::SetUp();
    ClearScenarioEvents();
    SetTurn(3);
  }
  // An event of the trigger that sets flag `flag` and says `text`.
  static uint8_t* Event(int e, int trigger, int flag, const char* text = nullptr) {
    uint8_t* row = EventRow(e);
    row[ScenarioEventRecord::kTrigger] = static_cast<uint8_t>(trigger);
    model::SetU16(row, ScenarioEventRecord::kHex, 0xFFFF);
    row[ScenarioEventRecord::kFlagToSet] = static_cast<uint8_t>(flag);
    row[ScenarioEventRecord::kFlagValue] = 1;
    if (text) {
      row[ScenarioEventRecord::kMessageEffect] = 1;
      std::memcpy(row + ScenarioEventRecord::kText, text, std::strlen(text));
    }
    return row;
  }
  static bool Flag(int f) { return Scenario().IsFlagSet(f) != 0; }
};

// Whether a corps counts as present for an event, by the event's country and the trigger: the
// player's corps on the map by its state 1 or a commander slot, the player's own corps by state
// 7, any country's corps by its commander slots, country 6 by any state but 6.
TEST_F(EventsTest, ACorpsCountsAsPresentByItsCountryAndTrigger) {
  const struct {
    int country, kind, state;
    bool slotted;  // in one of the country's commander slots
    bool present;
  } cases[] = {
      {1, 12, 1, false, true},
      {1, 12, 0, false, false},
      {1, 12, CORPS_USER, false, false},
      {1, 12, 0, true, true},
      {1, 13, CORPS_USER, false, true},
      {1, 13, 1, false, false},
      {2, 12, 1, false, false},
      {2, 12, 0, true, true},
      {6, 12, CORPS_ASSIGNED, false, false},
      {6, 12, 1, false, true},
      {0, 12, 1, true, false},
  };
  constexpr int kCorps = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "country " << c.country << ", kind " << c.kind << ", state "
                                    << c.state << (c.slotted ? ", in a slot" : ""));
    for (int country = 1; country <= 5; ++country) {
      for (int slot = 0; slot < 3; ++slot) {
        if (CountryOf(country).GetCorpsSlot(slot) == kCorps)
          CountryOf(country).SetCorpsSlot(slot, 255);
      }
    }
    if (c.slotted && c.country >= 1 && c.country <= 5) CountryOf(c.country).SetCorpsSlot(2, kCorps);
    Corps corps;
    ASSERT_TRUE(corps.Attach(kCorps));
    corps.SetState(c.state);
    EXPECT_EQ(EventCommanderCondition(c.country, kCorps, c.kind), c.present);
  }
}

TEST_F(EventsTest, LowerNumberedEventWinsWithItsChainOnly) {
  Event(3, TRIGGER_GROUND_ATTACK, 1);
  Event(5, TRIGGER_GROUND_ATTACK, 2);
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 1, 0xFFFF), 1);
  EXPECT_TRUE(Flag(1));
  EXPECT_FALSE(Flag(2));
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 1, 0xFFFF), 1);
  EXPECT_TRUE(Flag(2));  // the first is done now
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 1, 0xFFFF), 0);
}

TEST_F(EventsTest, ChainStopsAtAnEventWhoseFlagIsNotSet) {
  Event(0, TRIGGER_CITY_CAPTURED, 0, "A")[ScenarioEventRecord::kNextEvent] = 4;
  uint8_t* b = Event(4, 0, 3, "B");
  b[ScenarioEventRecord::kFlagToTest] = 50;
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_CITY_CAPTURED, 1, 0, 2, 0, 0x0505), 1);
  EXPECT_FALSE(Flag(3));
  EXPECT_STREQ(GetEventMessage(0)->text, "A");
  EXPECT_EQ(GetEventMessage(1)->end, 1);
  EXPECT_EQ(TalksShown(), 1);
}

TEST_F(EventsTest, LinkIsClearedWhenFollowed) {
  Event(0, TRIGGER_GROUND_ATTACK, 1)[ScenarioEventRecord::kNextEvent] = 7;
  Event(7, 0, 2);
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 0, 0xFFFF), 1);
  EXPECT_TRUE(Flag(2));
  EXPECT_EQ(EventRow(0)[ScenarioEventRecord::kNextEvent], 255);
}

TEST_F(EventsTest, CaptureHex255MatchesAnyHexASetHexOnlyItself) {
  Event(0, TRIGGER_CITY_CAPTURED, 1);
  model::SetU16(Event(1, TRIGGER_CITY_CAPTURED, 2), ScenarioEventRecord::kHex, Pos(9, 9));
  model::SetU16(EventRow(0), ScenarioEventRecord::kHex, 0x07FF);  // x 255: any hex
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_CITY_CAPTURED, 1, 0, 2, 0, Pos(3, 3)), 1);
  EXPECT_TRUE(Flag(1));
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_CITY_CAPTURED, 1, 0, 2, 0, Pos(3, 3)), 0);
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_CITY_CAPTURED, 1, 0, 2, 0, Pos(9, 9)), 1);
  EXPECT_TRUE(Flag(2));
}

TEST_F(EventsTest, TurnStartEventOfTurnZeroFiresInTheSetUpOnly) {
  Event(0, 0, 1)[ScenarioEventRecord::kTiming] = 1;
  EXPECT_EQ(RunEventTriggers(nullptr, 1, TRIGGER_TURN_START, 1, 255, 6, 255, 0xFFFF), 0);
  EXPECT_EQ(RunEventTriggers(nullptr, 0, TRIGGER_TURN_START, 0, 255, 6, 255, 0xFFFF), 1);
  EXPECT_TRUE(Flag(1));
}

TEST_F(EventsTest, TurnEndEventOfTurnZeroFiresWhenTheMapIsWon) {
  Event(0, 0, 1)[ScenarioEventRecord::kTiming] = 2;
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_COUNTRY_ELIMINATED, 1, 255, 6, 255, 0xFFFF), 0);
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_MAP_WON, 1, 255, 6, 255, 0xFFFF), 1);
  EXPECT_TRUE(Flag(1));
}

TEST_F(EventsTest, CommandAnnihilatedNeverMatches) {
  Event(0, TRIGGER_COMMAND_ANNIHILATED, 1);
  for (int k : {0, 3, 5, 10, 11, 14, 15, 17})
    EXPECT_EQ(RunEventTriggers(nullptr, 3, k, 1, 0, 2, 0, 0xFFFF), 0) << k;
  EXPECT_FALSE(Flag(1));
}

TEST_F(EventsTest, TechIdsOutsideTheTableAreIgnoredAndOthersNoticed) {
  uint8_t* e = Event(0, TRIGGER_GROUND_ATTACK, 0);
  e[ScenarioEventRecord::kTechEffect] = 1;
  model::SetU16(e, ScenarioEventRecord::kTechs, 1023);
  model::SetU16(e, ScenarioEventRecord::kTechs + 2, 1024);
  model::SetU16(e, ScenarioEventRecord::kTechs + 4, 0xFFFE);
  const int weapon_state = CampaignCarryOver().GetWeaponState(0);
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 0, 0xFFFF), 1);
  EXPECT_EQ(CampaignCarryOver().IsTechAcquired(1023), 1);
  ASSERT_EQ(dialog_log::Count(TechAcquiredDialogProc), 1);
  EXPECT_EQ(dialog_log::Of(TechAcquiredDialogProc)[0].param, 1023);
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(0), weapon_state);
}

TEST_F(EventsTest, RunKeepsAtMost59MessagesAndEveryEventStillTakesEffect) {
  for (int e = 0; e < 70; ++e) {
    uint8_t* row = Event(e, e == 0 ? TRIGGER_GROUND_ATTACK : 0, e < 60 ? 0 : e, "x");
    if (e < 69) row[ScenarioEventRecord::kNextEvent] = static_cast<uint8_t>(e + 1);
  }
  EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, 1, 0, 2, 0, 0xFFFF), 1);
  EXPECT_TRUE(Flag(69));
  EXPECT_EQ(GetEventMessage(58)->end, 0);
  EXPECT_EQ(GetEventMessage(59)->end, 1);
  EXPECT_EQ(GetEventMessage(60)->text[0], '\0');
}

TEST_F(EventsTest, SituationTalkQueueIsBounded) {
  for (int row = 0; row < 70; ++row) {
    uint8_t* r = GetSituationTalkBlock() + row * SituationTalkRecord::kSize;
    model::SetU16(r, SituationTalkRecord::kSpeaker, 4);
    model::SetU16(r, SituationTalkRecord::kSituation, SITUATION_CAPTURE);
  }
  ResetSituationTalk();
  int n = 0;
  for (int i = 0; i < 70; ++i) n = QueueSituationTalk(3, SITUATION_CAPTURE);
  EXPECT_EQ(n, kMaxRunMessages);
  ShowSituationTalk();
  EXPECT_EQ(GetEventMessage(kMaxRunMessages)->end, 1);
}

class CampaignEventsTest : public TalkWorld {
 protected:
  static uint8_t* Condition(int e) {
    return GetCampaignEventBlock() + CampaignEventCondition::kTableStart +
           e * CampaignEventCondition::kSize;
  }
  static uint8_t* Record(int e) { return GetCampaignEventBlock() + e * CampaignEventRecord::kSize; }
  void SetUp() override {
    TalkWorld::SetUp();
    CampaignEvent::ClearAll();
    for (int e = 0; e < CampaignEventRecord::kCount; ++e)
      model::SetU16(Record(e), CampaignEventRecord::kNext, 0xFFFF);
  }
};

TEST_F(CampaignEventsTest, ChapterEventWithValueThreeFiresAtANewChapterInChapterTwoOnly) {
  model::SetU16(Condition(0), CampaignEventCondition::kConditionValue, 3);
  Record(0)[CampaignEventRecord::kFlagToSet] = 20;
  Record(0)[CampaignEventRecord::kFlagValue] = 1;
  CampaignProgress p;
  p.SetChapter(1);
  RunCampaignEvents(nullptr, CAMPAIGN_TYPE_NEW_CHAPTER);
  EXPECT_FALSE(Scenario().IsFlagSet(20));
  p.SetChapter(2);
  RunCampaignEvents(nullptr, 3);
  EXPECT_FALSE(Scenario().IsFlagSet(20));
  RunCampaignEvents(nullptr, CAMPAIGN_TYPE_NEW_CHAPTER);
  EXPECT_TRUE(Scenario().IsFlagSet(20));
}

TEST_F(CampaignEventsTest, EventWaitsForItsCorpsAndIsShownOnce) {
  model::SetU16(Condition(1), CampaignEventCondition::kTrigger, 3);
  model::SetU16(Condition(1), CampaignEventCondition::kRequiredCorps, 6);  // corps 5
  Record(1)[CampaignEventRecord::kMessageFlag] = 1;
  RunCampaignEvents(nullptr, 3);
  EXPECT_EQ(TalksShown(), 0);
  Corps c;
  c.Attach(5);
  c.SetState(CORPS_USER);
  RunCampaignEvents(nullptr, 3);
  EXPECT_EQ(TalksShown(), 1);
  RunCampaignEvents(nullptr, 3);
  EXPECT_EQ(TalksShown(), 1);
}

TEST_F(CampaignEventsTest, ChainTargetAboveTypeElevenFiresOnlyThroughTheChain) {
  model::SetU16(Condition(2), CampaignEventCondition::kTrigger, 40);
  Record(2)[CampaignEventRecord::kFlagToSet] = 30;
  Record(2)[CampaignEventRecord::kFlagValue] = 1;
  RunCampaignEvents(nullptr, 4);
  EXPECT_FALSE(Scenario().IsFlagSet(30));
  model::SetU16(Condition(0), CampaignEventCondition::kTrigger, 4);
  model::SetU16(Record(0), CampaignEventRecord::kNext, 2);
  RunCampaignEvents(nullptr, 4);
  EXPECT_TRUE(Scenario().IsFlagSet(30));
}

}  // namespace events_test_cases
}  // namespace rules_test
