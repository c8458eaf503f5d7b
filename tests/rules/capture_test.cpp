// Capture and elimination: capture points, the HQ turning into a city, the lost reserve, the
// capture trigger of an HQ, technologies on capture and the removal of troops.
#include <gtest/gtest.h>

#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "recording_presentation.h"
#include "rules/victory.h"
#include "model/game_image.h"
#include "model/situation_talk.h"
#include "tests/support/dialog_log.h"
#include "turn_world.h"

namespace rules_test {
namespace capture_test_cases {

class CaptureTest : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    TwoSides();
    SetTurn(2);
    ClearScenarioEvents();
    SetKind(1, VICTORY_HOLD_OUT);
    SetKind(2, VICTORY_HOLD_OUT);
    // The capturing infantry of country 1 stands on country 2's HQ.
    Place(10, 1, kInfantry, 30, 30, 0);
  }
};

TEST_F(CaptureTest, EveryKindNeedsItsCapturePointsAndRefillsAfterwards) {
  for (int kind = 0; kind <= 4; ++kind) {
    BuildingKind k;
    k.Attach(kind);
    EXPECT_EQ(k.GetCapturePoints(), 1) << kind;
  }
  GetBuildingKindBlock()[BuildingKindRecord::kSize * 1 + BuildingKindRecord::kCapturePoints] = 2;
  AddBuilding(3, BUILDING_CITY, 2, 12, 12);
  Place(11, 1, kInfantry, 12, 12, 0);
  CaptureBuilding(11, Pos(12, 12));
  EXPECT_EQ(BuildingAt(3).GetOwner(), 2);
  CaptureBuilding(11, Pos(12, 12));
  EXPECT_EQ(BuildingAt(3).GetOwner(), 1);
  EXPECT_EQ(BuildingAt(3).GetCapturePoints(), 2);
  EXPECT_EQ(CountryOf(1).GetCityCount(), 2);
  EXPECT_EQ(CountryOf(2).GetCityCount(), 1);
}

TEST_F(CaptureTest, HqBecomesACityOnTheHexAndInTheTableAndLosesItsReserve) {
  Reserve(20, 2, kTank, 1);  // country 2's reserve of the HQ's corps
  Reserve(21, 2, kTank, 7);  // another corps keeps its reserve
  CaptureBuilding(10, Pos(30, 30));
  Building b = BuildingAt(1);
  EXPECT_EQ(b.GetKind(), BUILDING_CITY);
  EXPECT_EQ(b.GetOwner(), 1);
  EXPECT_EQ(b.GetCommanderSlot(0), 255);
  MapHex hex;
  hex.Attach(30 * 48 + 30);
  EXPECT_EQ(hex.GetBuildingKind(), BUILDING_CITY);
  EXPECT_EQ(hex.GetOwner(), 1);
  EXPECT_EQ(TroopAt(20).GetWeaponId(), TROOP_NONE);
  EXPECT_NE(TroopAt(21).GetWeaponId(), TROOP_NONE);
}

TEST_F(CaptureTest, HqCaptureFiresTheHqTriggerAndItsVictoryEvent) {
  // An HQ capture event of country 1 (trigger 5, any hex), and the HQ-capture victory kind.
  uint8_t* e = EventRow(0);
  e[ScenarioEventRecord::kTrigger] = TRIGGER_HQ_CAPTURED;
  model::SetU16(e, ScenarioEventRecord::kHex, 0xFFFF);
  e[ScenarioEventRecord::kFlagToSet] = 9;
  e[ScenarioEventRecord::kFlagValue] = 1;
  SetKind(1, VICTORY_CAPTURE_HQS);
  CaptureBuilding(10, Pos(30, 30));
  EXPECT_TRUE(Scenario().IsFlagSet(9));
  EXPECT_EQ(State(2), COUNTRY_ELIMINATED);
  EXPECT_TRUE(PlayerHasWon());
}

TEST_F(CaptureTest, PortOfAnyKindFiresThePortTrigger) {
  uint8_t* e = EventRow(0);
  e[ScenarioEventRecord::kTrigger] = TRIGGER_PORT_CAPTURED;
  model::SetU16(e, ScenarioEventRecord::kHex, Pos(12, 12));
  e[ScenarioEventRecord::kFlagToSet] = 4;
  e[ScenarioEventRecord::kFlagValue] = 1;
  AddBuilding(3, 6, 2, 12, 12);
  Place(11, 1, kInfantry, 12, 12, 0);
  CaptureBuilding(11, Pos(12, 12));
  EXPECT_TRUE(Scenario().IsFlagSet(4));
}

// The commander of a captured HQ speaks of the capture when no event fired for it; a base
// without a commander, or a capture that fired an event, has no such talk.
TEST_F(CaptureTest, TheCommanderOfACapturedHqSpeaksUnlessAnEventFired) {
  const struct {
    const char* what;
    int kind, commander;
    bool event, talk;
  } cases[] = {
      {"an HQ with its commander", BUILDING_HEADQUARTERS, 1, false, true},
      {"an HQ whose capture fired an event", BUILDING_HEADQUARTERS, 1, true, false},
      {"an HQ without a commander", BUILDING_HEADQUARTERS, 255, false, false},
      {"a city", BUILDING_CITY, 255, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearScenarioEvents();
    if (c.event) {
      uint8_t* e = EventRow(0);
      e[ScenarioEventRecord::kTrigger] = TRIGGER_HQ_CAPTURED;
      model::SetU16(e, ScenarioEventRecord::kHex, 0xFFFF);
      e[ScenarioEventRecord::kFlagToSet] = 9;
      e[ScenarioEventRecord::kFlagValue] = 1;
    }
    // The talk of corps 1 (the HQ's commander) when a base is captured from it.
    uint8_t* t = GetSituationTalkBlock();
    model::SetU16(t, SituationTalkRecord::kSpeaker, 2);
    model::SetU16(t, SituationTalkRecord::kSituation, SITUATION_CAPTURE);
    AddBuilding(3, c.kind, 2, 12, 12, c.commander);
    Place(11, 1, kInfantry, 12, 12, 0);
    const int before = TalksShown();
    CaptureBuilding(11, Pos(12, 12));
    EXPECT_EQ(BuildingAt(3).GetOwner(), 1);
    EXPECT_EQ(TalksShown() - before, c.talk ? 1 : 0);
    GameImage().SetTalkShown(0, 0);
  }
}

// A capture is heard before its announcement, through the rules' presentation: an HQ pauses the
// music for its own sound, another base sounds by who took it.
TEST_F(CaptureTest, TheCaptureIsHeardThenAnnouncedThroughThePresentation) {
  struct Case {
    const char* what;
    int kind, owner, taker;
    std::vector<std::string> heard;
  } cases[] = {
      {"an HQ",
       BUILDING_HEADQUARTERS,
       2,
       1,
       {"Sound 0", "PauseMusic", "Sound 7", "Occupation 1 3"}},
      {"a city taken by the player", BUILDING_CITY, 2, 1, {"Sound 0", "Sound 8", "Occupation 1 3"}},
      {"a city taken by the computer",
       BUILDING_CITY,
       1,
       2,
       {"Sound 0", "Sound 9", "Occupation 2 3"}},
  };
  recording_presentation::RecordingPresentation shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddBuilding(3, c.kind, c.owner, 12, 12, c.kind == BUILDING_HEADQUARTERS ? 1 : 255);
    Place(11, c.taker, kInfantry, 12, 12, c.taker == 1 ? 0 : 1);
    recording_presentation::RecordingScope scope(shown);
    CaptureBuilding(11, Pos(12, 12));
    // What is heard up to the announcement (the experience the capture earns comes after it).
    std::vector<std::string> heard;
    for (const std::string& call : recording_presentation::Log()) {
      if (call.rfind("Sound", 0) == 0 || call == "PauseMusic" || call.rfind("Occupation", 0) == 0)
        heard.push_back(call);
      if (call.rfind("Occupation", 0) == 0) break;
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(BuildingAt(3).GetOwner(), c.taker);
  }
}

TEST_F(CaptureTest, BuildingOfAFallenCountryCanBeTakenByAnyone) {
  AddBuilding(3, BUILDING_CITY, 0, 12, 12);
  EXPECT_EQ(CanCaptureBuilding(Pos(12, 12), 10), 1);
  EXPECT_EQ(CanCaptureBuilding(Pos(12, 12), 0), 0);  // a tank cannot capture
  AddBuilding(4, BUILDING_CITY, 1, 14, 14);
  EXPECT_EQ(CanCaptureBuilding(Pos(14, 14), 10), 0);  // its own
}

// A building is refused to a taker its owner counts as an ally (the owner's own mask); the
// taker's mask does not protect the owner, and a neutral building (owner 0) is nobody's ally.
TEST_F(CaptureTest, ABuildingIsRefusedOnlyToTheTakersItsOwnerAllies) {
  const struct {
    int owner, taker;
    bool owner_allies_taker, taker_allies_owner;
    int can;
  } cases[] = {
      {5, 3, false, false, 1}, {5, 3, true, false, 0},  {5, 3, false, true, 1},
      {3, 5, true, false, 0},  {3, 5, false, true, 1},  {4, 5, false, false, 1},
      {5, 5, false, false, 0}, {0, 5, false, false, 1}, {5, 1, true, false, 0},
      {1, 5, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << c.owner << ", taker " << c.taker
                                    << (c.owner_allies_taker ? ", owner allies taker" : "")
                                    << (c.taker_allies_owner ? ", taker allies owner" : ""));
    OnlyOwnAlliances();
    if (c.owner_allies_taker) AllyOneWay(c.owner, c.taker);
    if (c.taker_allies_owner && c.owner != 0) AllyOneWay(c.taker, c.owner);
    AddBuilding(3, BUILDING_CITY, c.owner, 12, 14);
    Place(20, c.taker, kInfantry, 12, 14, 255);
    EXPECT_EQ(CanCaptureBuilding(Pos(12, 14), 20), c.can);
    EXPECT_EQ(CanCaptureBuilding(Pos(14, 12), 20), 0);  // no building there
  }
}

class CaptureTechTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    AddBuilding(3, BUILDING_CITY, 2, 12, 12);
    Place(11, 1, kInfantry, 12, 12, 0);
    Place(12, 2, kInfantry, 13, 12, 1);
  }
  static void SetBuildingTech(int place, int tech) {
    model::SetU16(BuildingAt(3).GetRecord(), BuildingRecord::kTechs + 2 * place,
                  static_cast<uint16_t>(tech));
  }
  static bool Owned(int tech) { return CampaignCarryOver().IsTechAcquired(tech) != 0; }
};

TEST_F(CaptureTechTest, AllTechsOfTheBuildingAreGainedOnlyByThePlayer) {
  BuildingAt(3).GetRecord()[BuildingRecord::kGrantsAllTechs] = 1;
  SetBuildingTech(0, 5);
  SetBuildingTech(1, 6);
  TryAcquireTechOnCapture(3, 12);  // a computer troop
  EXPECT_FALSE(Owned(5));
  TryAcquireTechOnCapture(3, 11);
  EXPECT_TRUE(Owned(5));
  EXPECT_TRUE(Owned(6));
  EXPECT_EQ(dialog_log::Count(TechAcquiredDialogProc), 2);
}

TEST_F(CaptureTechTest, TechIdsOutsideTheTableAreIgnored) {
  BuildingAt(3).GetRecord()[BuildingRecord::kGrantsAllTechs] = 1;
  SetBuildingTech(0, 1024);
  SetBuildingTech(1, 40000);
  const uint8_t before = CampaignCarryOver().GetWeaponState(0);
  TryAcquireTechOnCapture(3, 11);
  EXPECT_EQ(dialog_log::Count(TechAcquiredDialogProc), 0);
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(0), before);
}

TEST_F(CaptureTechTest, ExhaustedScenarioListGivesNothingEvenOnALuckyRoll) {
  SetHeaderByte(ScenarioHeader::kTechBaseChance, 100);
  for (int s = 0; s < 40; ++s) {
    SetTechSlot(s, 100 + s);
    Scenario().SetTechTaken(s, 1);
  }
  TryAcquireTechOnCapture(3, 11);
  EXPECT_EQ(dialog_log::Count(TechAcquiredDialogProc), 0);
  Scenario().SetTechTaken(7, 0);
  TryAcquireTechOnCapture(3, 11);
  EXPECT_TRUE(Owned(107));
  EXPECT_TRUE(Scenario().IsTechTaken(7));
}

TEST_F(CaptureTest, RemovingACarrierEmptiesItsCargoListWithoutMovingTheCargo) {
  Troop carrier = TroopAt(0);
  carrier.SetCarried(0, 1);
  carrier.SetCarriedCount(1);
  RemoveTroopFromMap(0);
  EXPECT_EQ(TroopAt(0).GetStatus(), TROOP_UNDEPLOYED);
  EXPECT_EQ(TroopAt(0).GetCarriedCount(), 0);
  EXPECT_EQ(TroopAt(0).GetCarried(0), TROOP_NONE);
  EXPECT_EQ(TroopAt(0).GetPosition(), POSITION_NONE);
  EXPECT_EQ(TroopAt(0).GetStrength(), 10);
  EXPECT_EQ(TroopAt(1).GetPosition(), Pos(31, 30));
  MapHex hex;
  hex.Attach(5 * 48 + 6);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
}

TEST_F(CaptureTest, RemoveCountryReleasesBuildingsAndWritesItsStatistics) {
  RemoveCountry(2, COUNTRY_ELIMINATED);
  EXPECT_EQ(BuildingAt(1).GetOwner(), 0);
  EXPECT_EQ(State(2), COUNTRY_ELIMINATED);
  EXPECT_EQ(StateTurn(2), 2);
  EXPECT_EQ(CountryOf(2).GetCityCount(), 0);
  TurnStats row;
  row.Attach(2, 2);
  EXPECT_EQ(row.GetTroopCount(), 0);
  EXPECT_EQ(row.SumBuildings(), 0);
}

}  // namespace capture_test_cases
}  // namespace rules_test
