// Scenario events and campaign events: which event fires, chains, links, capture hexes, the
// set-up and map-won timings, the message bound, and the chapter events of the campaign.
#include <gtest/gtest.h>

#include <string>

#include "campaign/talks/event_messages.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "model/campaign_event.h"
#include "model/carry_over.h"
#include "model/map_hex.h"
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

// An attack or capture event names the acting country and corps (A) and the other side's (B);
// 0 or 6 is any country, a corps is stored + 1 with 0 for any. Each named side must be the
// call's own side: the acting side against the call's first pair, the other against the second.
TEST_F(EventsTest, AttackAndCaptureEventsMatchTheirNamedCountriesAndCorps) {
  const struct {
    int country_a, corps_a, country_b, corps_b;  // the event's (corps + 1)
    int c, r, c2, r2;                            // the call's
    bool fires;
  } cases[] = {
      {0, 0, 0, 0, 1, 0, 2, 0, true},      {5, 0, 0, 0, 5, 3, 2, 0, true},
      {5, 0, 0, 0, 4, 3, 5, 0, false},     {6, 0, 0, 0, 3, 3, 1, 0, true},
      {0, 0, 5, 0, 1, 0, 5, 0, true},      {0, 0, 5, 0, 5, 0, 4, 0, false},
      {0, 0, 6, 0, 1, 0, 4, 0, true},      {0, 8, 0, 0, 1, 7, 2, 0, true},
      {0, 8, 0, 0, 1, 8, 2, 0, false},     {0, 8, 0, 0, 1, 6, 2, 7, false},
      {0, 0, 0, 12, 1, 0, 2, 11, true},    {0, 0, 0, 12, 1, 0, 2, 12, false},
      {0, 0, 0, 12, 1, 11, 2, 10, false},  {5, 20, 3, 41, 5, 19, 3, 40, true},
      {5, 20, 3, 41, 3, 40, 5, 19, false}, {5, 20, 3, 41, 5, 19, 4, 40, false},
      {5, 20, 3, 41, 5, 19, 3, 39, false}, {0, 3, 0, 7, 1, 2, 2, 6, true},
      {0, 3, 0, 7, 1, 6, 2, 2, false},
  };
  for (int trigger : {TRIGGER_ANTI_AIR_ATTACK, TRIGGER_GROUND_ATTACK, TRIGGER_NAVAL_ATTACK,
                      TRIGGER_HQ_CAPTURED, TRIGGER_PORT_CAPTURED}) {
    for (const auto& t : cases) {
      SCOPED_TRACE(testing::Message()
                   << "trigger " << trigger << ", event " << t.country_a << "/" << t.corps_a
                   << " against " << t.country_b << "/" << t.corps_b << ", call " << t.c << "/"
                   << t.r << " against " << t.c2 << "/" << t.r2);
      ClearScenarioEvents();
      uint8_t* e = Event(0, trigger, 1);
      e[ScenarioEventRecord::kCountryA] = static_cast<uint8_t>(t.country_a);
      e[ScenarioEventRecord::kCorpsA] = static_cast<uint8_t>(t.corps_a);
      e[ScenarioEventRecord::kCountryB] = static_cast<uint8_t>(t.country_b);
      e[ScenarioEventRecord::kCorpsB] = static_cast<uint8_t>(t.corps_b);
      Scenario().SetFlag(1, 0);
      EXPECT_EQ(RunEventTriggers(nullptr, 3, trigger, t.c, t.r, t.c2, t.r2, Pos(4, 7)),
                t.fires ? 1 : 0);
      EXPECT_EQ(Flag(1), t.fires);
    }
  }
}

// Triggers 1 to 9 each answer only their own kind of attack or capture.
TEST_F(EventsTest, EachAttackAndCaptureTriggerAnswersItsOwnCallOnly) {
  for (int trigger = TRIGGER_ANTI_AIR_ATTACK; trigger <= TRIGGER_PORT_CAPTURED; ++trigger) {
    for (int k = 0; k <= 17; ++k) {
      SCOPED_TRACE(testing::Message() << "event of trigger " << trigger << ", call " << k);
      ClearScenarioEvents();
      Event(0, trigger, 1);
      Scenario().SetFlag(1, 0);
      EXPECT_EQ(RunEventTriggers(nullptr, 3, k, 1, 0, 2, 0, Pos(4, 7)), k == trigger ? 1 : 0);
    }
  }
}

// A capture event with a set hex fires for that building only; x and y both count, and 255 in
// either of them means any hex.
TEST_F(EventsTest, CaptureHexMatchesByBothItsColumnAndRow) {
  const struct {
    uint16_t event_hex, captured;
    bool fires;
  } cases[] = {
      {Pos(4, 7), Pos(4, 7), true},     {Pos(4, 7), Pos(7, 4), false},
      {Pos(4, 7), Pos(4, 8), false},    {Pos(4, 7), Pos(5, 7), false},
      {Pos(255, 7), Pos(9, 1), true},   {Pos(4, 255), Pos(9, 1), true},
      {Pos(255, 255), Pos(0, 0), true}, {Pos(0, 0), Pos(0, 0), true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "event hex " << t.event_hex << ", captured " << t.captured);
    ClearScenarioEvents();
    model::SetU16(Event(0, TRIGGER_CITY_CAPTURED, 1), ScenarioEventRecord::kHex, t.event_hex);
    Scenario().SetFlag(1, 0);
    EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_CITY_CAPTURED, 1, 0, 2, 0, t.captured),
              t.fires ? 1 : 0);
  }
}

// An event bound to a turn fires on that turn for the countries it names, and its named corps
// must be present with their own side's country (B's corps in B's commander slots).
TEST_F(EventsTest, TurnEventMatchesItsTurnCountriesAndPresentCorps) {
  const struct {
    int country_a, corps_a, country_b, corps_b;
    int turn, c, c2;
    int slotted_country, slotted_corps;  // a commander slot that holds a corps (0: none)
    bool fires;
  } cases[] = {
      {5, 0, 0, 0, 4, 5, 1, 0, 0, true},    {5, 0, 0, 0, 4, 4, 5, 0, 0, false},
      {5, 0, 0, 0, 5, 5, 1, 0, 0, false},   {5, 0, 0, 0, 3, 5, 1, 0, 0, false},
      {0, 0, 5, 0, 4, 1, 5, 0, 0, true},    {0, 0, 5, 0, 4, 5, 1, 0, 0, false},
      {6, 0, 6, 0, 4, 3, 2, 0, 0, true},    {3, 0, 5, 13, 4, 3, 5, 5, 12, true},
      {3, 0, 5, 13, 4, 3, 5, 3, 12, false}, {3, 0, 5, 13, 4, 3, 5, 5, 13, false},
      {4, 31, 2, 0, 4, 4, 2, 4, 30, true},  {4, 31, 2, 0, 4, 4, 2, 2, 30, false},
  };
  for (int timing : {0, 2}) {
    for (const auto& t : cases) {
      SCOPED_TRACE(testing::Message()
                   << "timing " << timing << ", event " << t.country_a << "/" << t.corps_a
                   << " against " << t.country_b << "/" << t.corps_b << " on turn 4, call turn "
                   << t.turn << " " << t.c << " against " << t.c2);
      ClearScenarioEvents();
      for (int c = 1; c <= 5; ++c) {
        for (int s = 0; s < 3; ++s) CountryOf(c).SetCorpsSlot(s, 255);
      }
      if (t.slotted_country != 0) CountryOf(t.slotted_country).SetCorpsSlot(2, t.slotted_corps);
      uint8_t* e = Event(0, TRIGGER_NONE, 1);
      e[ScenarioEventRecord::kTurn] = 4;
      e[ScenarioEventRecord::kTiming] = static_cast<uint8_t>(timing);
      e[ScenarioEventRecord::kCountryA] = static_cast<uint8_t>(t.country_a);
      e[ScenarioEventRecord::kCorpsA] = static_cast<uint8_t>(t.corps_a);
      e[ScenarioEventRecord::kCountryB] = static_cast<uint8_t>(t.country_b);
      e[ScenarioEventRecord::kCorpsB] = static_cast<uint8_t>(t.corps_b);
      Scenario().SetFlag(1, 0);
      const int k = timing == 2 ? TRIGGER_TURN_END : TRIGGER_GROUND_ATTACK;
      EXPECT_EQ(RunEventTriggers(nullptr, t.turn, k, t.c, 0, t.c2, 0, 0xFFFF), t.fires ? 1 : 0);
    }
  }
}

// A turn-end event bound to a turn waits for the end of a turn; a turn-start one for the start.
TEST_F(EventsTest, TimedEventsWaitForTheirOwnEndOrStartOfATurn) {
  const struct {
    int timing, k;
    bool fires;
  } cases[] = {
      {1, TRIGGER_TURN_START, true},     {1, TRIGGER_TURN_END, false},
      {1, TRIGGER_GROUND_ATTACK, false}, {2, TRIGGER_TURN_END, true},
      {2, TRIGGER_TURN_START, false},    {2, TRIGGER_GROUND_ATTACK, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "timing " << t.timing << ", call " << t.k);
    ClearScenarioEvents();
    uint8_t* e = Event(0, TRIGGER_NONE, 1);
    e[ScenarioEventRecord::kTurn] = 4;
    e[ScenarioEventRecord::kTiming] = static_cast<uint8_t>(t.timing);
    Scenario().SetFlag(1, 0);
    EXPECT_EQ(RunEventTriggers(nullptr, 4, t.k, 1, 0, 2, 0, 0xFFFF), t.fires ? 1 : 0);
  }
}

// A country's defeat (trigger 11) fires in one of three forms: country A left with only its
// allies (B = 6; A's own alliance mask counts, the others' do not), country A decided (B = 0 or
// above 6), or, on country A's call, country B decided. Country A need not be the caller.
TEST_F(EventsTest, DefeatEventFiresInItsThreeFormsWithOneSidedAlliances) {
  enum Form { kLeftWithAllies, kSelfDecided, kOtherDecided };
  const struct {
    int country_a, country_b, caller;
    int state_a, state_b;      // states of countries A and B (B's only when it is a country)
    int mask_of_5, mask_of_3;  // alliance masks of countries 5 and 3, besides their own bits
    bool fires;
  } cases[] = {
      // Countries 3 and 5 take part beside 1 and 2 (1 and 2 decided for these rows).
      {5, 6, 1, COUNTRY_IN_PLAY, 0, 0x04, 0, true},   // 5 allies 3, 3 does not ally 5
      {5, 6, 1, COUNTRY_IN_PLAY, 0, 0, 0x10, false},  // 3 allies 5, 5 does not ally 3
      {5, 6, 1, COUNTRY_IN_PLAY, 0, 0, 0, false},
      {3, 6, 1, COUNTRY_IN_PLAY, 0, 0, 0x10, true},
      {3, 6, 1, COUNTRY_IN_PLAY, 0, 0x04, 0, false},
      {5, 0, 2, COUNTRY_ELIMINATED, 0, 0, 0, true},
      {5, 0, 2, COUNTRY_NO_FORCES, 0, 0, 0, true},
      {5, 0, 2, COUNTRY_HQ_LOST, 0, 0, 0, true},
      {5, 0, 2, COUNTRY_IN_PLAY, 0, 0, 0, false},
      {5, 0, 2, COUNTRY_WON, 0, 0, 0, false},
      {5, 7, 2, COUNTRY_ELIMINATED, 0, 0, 0, true},
      {4, 5, 4, COUNTRY_IN_PLAY, COUNTRY_ELIMINATED, 0, 0, true},
      {4, 5, 4, COUNTRY_IN_PLAY, COUNTRY_HQ_LOST, 0, 0, true},
      {4, 5, 4, COUNTRY_IN_PLAY, COUNTRY_WON, 0, 0, false},
      {4, 5, 4, COUNTRY_IN_PLAY, COUNTRY_IN_PLAY, 0, 0, false},
      {4, 5, 5, COUNTRY_IN_PLAY, COUNTRY_ELIMINATED, 0, 0, false},
      {4, 5, 1, COUNTRY_ELIMINATED, COUNTRY_IN_PLAY, 0, 0, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message()
                 << "A " << t.country_a << " (state " << t.state_a << "), B " << t.country_b
                 << " (state " << t.state_b << "), caller " << t.caller << ", masks of 5 and 3 "
                 << t.mask_of_5 << " " << t.mask_of_3);
    ClearScenarioEvents();
    for (int c = 1; c <= 5; ++c) {
      SetControl(c, 3);
      CountryOf(c).RemoveAllies(0x1F);
      CountryOf(c).AddAllies(AllianceBit(c));
      CountryOf(c).SetState(COUNTRY_IN_PLAY);
      CountryOf(c).SetStateTurn(0);
    }
    CountryOf(5).AddAllies(t.mask_of_5);
    CountryOf(3).AddAllies(t.mask_of_3);
    if (t.country_b == 6) {
      // Only 3 and 5 are undecided; 4 does not take part.
      for (int c : {1, 2}) {
        CountryOf(c).SetState(COUNTRY_ELIMINATED);
        CountryOf(c).SetStateTurn(2);
      }
      SetControl(4, 1);
    }
    CountryOf(t.country_a).SetState(t.state_a);
    if (t.state_a != COUNTRY_IN_PLAY) CountryOf(t.country_a).SetStateTurn(2);
    if (t.country_b >= 1 && t.country_b <= 5) {
      CountryOf(t.country_b).SetState(t.state_b);
      if (t.state_b != COUNTRY_IN_PLAY) CountryOf(t.country_b).SetStateTurn(2);
    }
    uint8_t* e = Event(0, TRIGGER_COUNTRY_ELIMINATED, 1);
    e[ScenarioEventRecord::kCountryA] = static_cast<uint8_t>(t.country_a);
    e[ScenarioEventRecord::kCountryB] = static_cast<uint8_t>(t.country_b);
    Scenario().SetFlag(1, 0);
    EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_COUNTRY_ELIMINATED, t.caller, 0, 6, 255, 0xFFFF),
              t.fires ? 1 : 0);
    // The same event never answers another call.
    EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_GROUND_ATTACK, t.caller, 0, 6, 255, 0xFFFF), 0);
  }
}

// A defeat event that names corps waits for both of them on the map, each with its own side's
// country; a missing corps passes it over.
TEST_F(EventsTest, DefeatEventWaitsForBothItsCorpsOnTheMap) {
  const struct {
    int slotted_country, slotted_corps;  // besides corps 20 in country 5's last slot
    bool fires;
  } cases[] = {
      {2, 33, true},
      {5, 33, false},
      {2, 32, false},
      {0, 0, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message()
                 << "corps " << t.slotted_corps << " in country " << t.slotted_country);
    ClearScenarioEvents();
    for (int c = 1; c <= 5; ++c) {
      for (int s = 0; s < 3; ++s) CountryOf(c).SetCorpsSlot(s, 255);
    }
    CountryOf(5).SetCorpsSlot(2, 20);
    if (t.slotted_country != 0) CountryOf(t.slotted_country).SetCorpsSlot(1, t.slotted_corps);
    SetControl(5, 3);
    CountryOf(5).SetState(COUNTRY_ELIMINATED);
    CountryOf(5).SetStateTurn(2);
    uint8_t* e = Event(0, TRIGGER_COUNTRY_ELIMINATED, 1);
    e[ScenarioEventRecord::kCountryA] = 5;
    e[ScenarioEventRecord::kCorpsA] = 21;
    e[ScenarioEventRecord::kCountryB] = 2;
    e[ScenarioEventRecord::kCorpsB] = 34;
    // B = 2 is a country: the third form, on country 5's call, with country 2 decided.
    CountryOf(2).SetState(COUNTRY_HQ_LOST);
    CountryOf(2).SetStateTurn(2);
    Scenario().SetFlag(1, 0);
    EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_COUNTRY_ELIMINATED, 5, 0, 2, 0, 0xFFFF),
              t.fires ? 1 : 0);
  }
}

// Commander events (12 on the map, 13 with the player) fire on any call while both their named
// corps are present, each looked up with its own side's country.
TEST_F(EventsTest, CommanderEventsFireWhileBothNamedCorpsArePresent) {
  const struct {
    int trigger;
    int corps_b_country;  // where corps 44 sits (a commander slot), 0 nowhere
    int corps_a_state;    // state of corps 9 (named with country 1)
    bool fires;
  } cases[] = {
      {TRIGGER_COMMANDER_ON_MAP, 5, 1, true},
      {TRIGGER_COMMANDER_ON_MAP, 4, 1, false},
      {TRIGGER_COMMANDER_ON_MAP, 0, 1, false},
      {TRIGGER_COMMANDER_ON_MAP, 5, 0, false},
      {TRIGGER_COMMANDER_WITH_USER, 5, CORPS_USER, true},
      {TRIGGER_COMMANDER_WITH_USER, 5, 1, false},
      {TRIGGER_COMMANDER_WITH_USER, 1, CORPS_USER, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "trigger " << t.trigger << ", corps B in country "
                                    << t.corps_b_country << ", corps A state " << t.corps_a_state);
    ClearScenarioEvents();
    for (int c = 1; c <= 5; ++c) {
      for (int s = 0; s < 3; ++s) CountryOf(c).SetCorpsSlot(s, 255);
    }
    if (t.corps_b_country != 0) CountryOf(t.corps_b_country).SetCorpsSlot(2, 44);
    Corps a;
    ASSERT_TRUE(a.Attach(9));
    a.SetState(t.corps_a_state);
    uint8_t* e = Event(0, t.trigger, 1);
    e[ScenarioEventRecord::kCountryA] = 1;
    e[ScenarioEventRecord::kCorpsA] = 10;
    e[ScenarioEventRecord::kCountryB] = 5;
    e[ScenarioEventRecord::kCorpsB] = 45;
    Scenario().SetFlag(1, 0);
    EXPECT_EQ(RunEventTriggers(nullptr, 3, TRIGGER_TURN_END, 1, 255, 5, 255, 0xFFFF),
              t.fires ? 1 : 0);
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

// A commander leaves: the slot of its country that holds the corps empties, every troop of that
// country in the corps goes, and its first HQ becomes a city; the same corps number of another
// country, and another corps of the country, stay.
TEST_F(EventsTest, ADismissedCommanderTakesOnlyItsCountrysTroopsOfItsCorps) {
  GiveCorps(5, 0, 9);
  GiveCorps(5, 2, 8);  // the country's last slot
  GiveCorps(4, 0, 8);
  AddBuilding(2, BUILDING_HEADQUARTERS, 5, 20, 14, 9);
  AddBuilding(3, BUILDING_HEADQUARTERS, 5, 24, 17, 8);
  AddBuilding(4, BUILDING_HEADQUARTERS, 4, 26, 9, 8);
  const uint16_t gone_a = Place(20, 5, kTank, 21, 14, 8);
  const uint16_t gone_b = Place(21, 5, kTank, 22, 15, 8);
  const uint16_t other_corps = Place(22, 5, kTank, 23, 15, 9);
  const uint16_t other_country = Place(23, 4, kTank, 25, 9, 8);
  // A corps the country does not hold, and countries outside 1 to 5: nothing.
  EventDismissCommander(5, 4);
  EventDismissCommander(0, 9);
  EventDismissCommander(6, 9);
  EventDismissCommander(5, 0);
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(2), 8);
  EXPECT_NE(TroopAt(gone_a).GetWeaponId(), TROOP_NONE);
  EventDismissCommander(5, 9);
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(2), 255);
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(0), 9);
  EXPECT_EQ(CountryOf(4).GetCorpsSlot(0), 8);
  EXPECT_EQ(TroopAt(gone_a).GetWeaponId(), TROOP_NONE);
  EXPECT_EQ(TroopAt(gone_b).GetWeaponId(), TROOP_NONE);
  EXPECT_NE(TroopAt(other_corps).GetWeaponId(), TROOP_NONE);
  EXPECT_NE(TroopAt(other_country).GetWeaponId(), TROOP_NONE);
  EXPECT_EQ(BuildingAt(3).GetKind(), BUILDING_CITY);
  EXPECT_EQ(BuildingAt(3).GetCommanderSlot(0), 255);
  EXPECT_EQ(BuildingAt(2).GetKind(), BUILDING_HEADQUARTERS);
  EXPECT_EQ(BuildingAt(4).GetKind(), BUILDING_HEADQUARTERS);
  MapHex hex;
  hex.Attach(17 * 48 + 24);
  EXPECT_EQ(hex.GetBuildingKind(), BUILDING_CITY);
  EXPECT_EQ(hex.GetTerrain(), 22);
}

// Weapon development: each stored id but 0 makes weapon id - 1 newly developed when it was
// unavailable; other states stay.
TEST_F(EventsTest, WeaponDevelopmentTakesEachIdButZeroFromUnavailableOnly) {
  CampaignCarryOver store;
  const int last = CampaignCarryOverRecord::kWeaponCount - 1;
  for (int w : {0, 1, 2, 3, last}) store.SetWeaponState(w, WEAPON_NOT_AVAILABLE);
  store.SetWeaponState(4, 1);
  EventScheduleWeapons(5, 1, 0, 5, last + 1);
  EXPECT_EQ(store.GetWeaponState(0), WEAPON_NEWLY_DEVELOPED);
  EXPECT_EQ(store.GetWeaponState(1), WEAPON_NOT_AVAILABLE);
  EXPECT_EQ(store.GetWeaponState(4), 1);
  EXPECT_EQ(store.GetWeaponState(last), WEAPON_NEWLY_DEVELOPED);
  EventScheduleWeapons(1, 0, 0, 0, 0);
  for (int w : {1, 2, 3}) EXPECT_EQ(store.GetWeaponState(w), WEAPON_NOT_AVAILABLE) << w;
}

// A commander arrives. Kind 1: the corps (stored + 1) takes the first empty commander slot of
// its country (1 to 5); kinds 0 and 2: it is appointed unless it is the player's or in state 1.
TEST_F(EventsTest, AnArrivingCommanderTakesTheFirstEmptySlotOrIsAppointed) {
  GiveCorps(5, 0, 9);
  CountryOf(5).SetCorpsSlot(1, 255);
  CountryOf(5).SetCorpsSlot(2, 255);
  EventAssignCommander(5, 0, 1);
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(1), 255);
  EventAssignCommander(5, 12, 1);
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(1), 11);
  EventAssignCommander(5, 1, 1);  // corps 0 into the last slot
  EXPECT_EQ(CountryOf(5).GetCorpsSlot(2), 0);
  EventAssignCommander(5, 14, 1);  // no empty slot left
  for (int s = 0; s < 3; ++s) EXPECT_NE(CountryOf(5).GetCorpsSlot(s), 13) << "slot " << s;
  for (int kind : {0, 2, 3}) {
    for (int state = 0; state <= CORPS_USER; ++state) {
      for (int corps : {0, 59}) {
        Corps c;
        c.Attach(corps);
        c.SetState(state);
        EventAssignCommander(2, corps + 1, kind);
        const int expect = kind == 3 || state == CORPS_USER || state == 1 ? state : CORPS_APPOINTED;
        EXPECT_EQ(c.GetState(), expect)
            << "kind " << kind << " state " << state << " corps " << corps;
      }
    }
  }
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

// A campaign event's message speaks with the stored corps less one; a stored 0 is nobody.
TEST_F(CampaignEventsTest, MessageSpeakerIsTheStoredCorpsLessOneAndNobodyForZero) {
  const struct { int stored, speaker; } cases[] = {{0, 255}, {1, 0}, {2, 1}, {60, 59}};
  int shown = 0;
  for (const auto& c : cases) {
    CampaignEvent::ClearAll();
    for (int e = 0; e < CampaignEventRecord::kCount; ++e)
      model::SetU16(Record(e), CampaignEventRecord::kNext, 0xFFFF);
    model::SetU16(Condition(0), CampaignEventCondition::kTrigger, 4);
    Record(0)[CampaignEventRecord::kMessageFlag] = 1;
    model::SetU16(Record(0), CampaignEventRecord::kSpeaker, static_cast<uint16_t>(c.stored));
    RunCampaignEvents(nullptr, 4);
    ASSERT_EQ(TalksShown(), ++shown) << "stored " << c.stored;
    EXPECT_EQ(GetEventMessage(0)->speaker, c.speaker) << "stored " << c.stored;
  }
}

// A commander join makes the corps (stored + 1) the player's, unless it is the player's already
// or in state 1; a stored 0, or a corps past the last, joins nobody.
TEST_F(CampaignEventsTest, CommanderJoinGivesTheCorpsToThePlayerUnlessItIsInStateOne) {
  for (int state = 0; state <= CORPS_USER; ++state) {
    for (int corps : {0, 3, static_cast<int>(CorpsRecord::kRows) - 1}) {
      Corps c;
      c.Attach(corps);
      c.SetState(state);
      CampaignAssignCommander(COUNTRY_STORED_ARMY, corps + 1, 2);
      EXPECT_EQ(c.GetState(), state == 1 ? 1 : CORPS_USER)
          << "state " << state << " corps " << corps;
      c.SetState(state);
      CampaignAssignCommander(COUNTRY_STORED_ARMY, corps + 1, 1);
      EXPECT_EQ(c.GetState(), state) << "kind 1, state " << state;
    }
  }
  Corps first;
  first.Attach(0);
  first.SetState(0);
  CampaignAssignCommander(COUNTRY_STORED_ARMY, 0, 2);
  CampaignAssignCommander(COUNTRY_STORED_ARMY, static_cast<int>(CorpsRecord::kRows) + 1, 2);
  EXPECT_EQ(first.GetState(), 0);
  // Through an event's join flag.
  Corps fifth;
  fifth.Attach(5);
  fifth.SetState(2);
  model::SetU16(Condition(0), CampaignEventCondition::kTrigger, 4);
  Record(0)[CampaignEventRecord::kJoinFlag] = 1;
  model::SetU16(Record(0), CampaignEventRecord::kJoiningCorps, 6);
  RunCampaignEvents(nullptr, 4);
  EXPECT_EQ(fifth.GetState(), CORPS_USER);
}

}  // namespace events_test_cases
}  // namespace rules_test
