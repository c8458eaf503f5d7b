// Victory and defeat: the 14 victory kinds against captures, the end of a turn and the turn
// limit; the temporary alliance with the player; the forces test with the reserve allowance; the
// map stored as cleared exactly when the player's side has won it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/stage_table.h"
#include "rules/capture.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"
#include "turn_world.h"
#include "map/order_code_probe.h"

namespace rules_test {
namespace victory_test_cases {

class VictoryTest : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    TwoSides();
    SetTurn(4);
    SetStageCode(101);
  }
  static int Result() {
    CampaignProgress p;
    p.SelectEntry(StageIndexOfCode(101));
    return p.GetEntryResult();
  }
};

struct KindCase {
  int kind;
  int event;
  bool target;        // building 1 (country 2's HQ) is a victory target
  bool enemy_troops;  // country 2 keeps its troop
  int expected_result;
  int expected_state2;  // 0: undecided
};

class VictoryKindTable : public VictoryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(VictoryKindTable, AppliesTheActingCountrysKind) {
  const KindCase& c = GetParam();
  SetKind(1, c.kind);
  BuildingAt(1).SetVictoryTarget(c.target ? 1 : 0);
  if (!c.enemy_troops) {
    RemoveTroopFromMap(1);
    TroopAt(1).Clear(1);
  }
  if (c.event == CHECK_TURN_LIMIT) SetTurn(10);
  // Capturing the HQs: the taken HQ is the acting country's by the time the rules ask.
  if (c.kind == VICTORY_CAPTURE_HQS) BuildingAt(1).SetOwner(1);
  const int result = CheckVictoryConditions(1, 2, c.event, 1);
  EXPECT_EQ(result, c.expected_result) << "kind " << c.kind << " event " << c.event;
  if (c.expected_state2 == 0) {
    EXPECT_EQ(StateTurn(2), 0) << "kind " << c.kind << " event " << c.event;
  } else {
    EXPECT_EQ(State(2), c.expected_state2) << "kind " << c.kind << " event " << c.event;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VictoryKindTable,
    ::testing::Values(
        KindCase{0, 5, true, true, 1, COUNTRY_NO_FORCES}, KindCase{0, 5, false, true, 0, 0},
        KindCase{0, 19, true, true, 0, 0}, KindCase{1, 18, false, true, 1, COUNTRY_ELIMINATED},
        KindCase{1, 19, false, true, 0, 0}, KindCase{1, 5, true, true, 0, 0},
        KindCase{2, 19, false, false, 1, COUNTRY_NO_FORCES}, KindCase{2, 19, false, true, 0, 0},
        KindCase{2, 18, false, false, 0, 0}, KindCase{4, 19, false, false, 1, COUNTRY_NO_FORCES},
        KindCase{4, 19, false, true, 0, 0}, KindCase{4, 5, true, true, 0, 0},
        KindCase{4, 18, false, false, 0, 0},
        KindCase{5, 19, false, false, 0, COUNTRY_HQ_LOST},  // names yellow: red just collapses
        KindCase{5, 6, true, true, 0, COUNTRY_ELIMINATED},  // a capture from red: red collapses
        KindCase{8, 5, false, true, 1, COUNTRY_ELIMINATED}, KindCase{8, 6, false, true, 0, 0},
        KindCase{10, 5, true, true, 1, COUNTRY_ELIMINATED}, KindCase{10, 5, false, true, 0, 0},
        KindCase{10, 19, false, false, 0, 0}, KindCase{11, 19, false, false, 0, COUNTRY_HQ_LOST},
        KindCase{11, 7, true, true, 0, COUNTRY_ELIMINATED}, KindCase{13, 9, false, true, 0, 0}));

TEST_F(VictoryTest, HoldOutWinsAtTheTurnLimitAndStoresACleared) {
  SetKind(1, VICTORY_HOLD_OUT);
  SetTurn(10);
  EXPECT_EQ(CheckVictoryConditions(1, COUNTRY_NONE, CHECK_TURN_LIMIT, 0), 1);
  EXPECT_TRUE(PlayerHasWon());
  EXPECT_EQ(Result(), 1);
}

TEST_F(VictoryTest, CaptureFromTheNeutralOwnerEliminatesNobody) {
  for (int kind : {0, 3, 4, 8, 9, 10}) {
    SetKind(1, kind);
    AddBuilding(5, BUILDING_CITY, 0, 10, 10);
    BuildingAt(5).SetVictoryTarget(1);
    CheckVictoryConditions(1, 0, 6, 5);
    EXPECT_EQ(StateTurn(2), 0) << kind;
    EXPECT_EQ(StateTurn(1), 0) << kind;
  }
}

TEST_F(VictoryTest, PlayerCountsAsAThirdCountrysAllyOnlyDuringTheCheck) {
  SetControl(3, CONTROL_COMPUTER);
  GiveCorps(3, 0, 2);
  Place(2, 3, kTank, 20, 20, 2);
  SetKind(1, 4);  // destroy red
  SetKind(3, VICTORY_CAPTURE_BASES);
  BuildingAt(0).SetVictoryTarget(1);
  const int mask = CountryOf(3).GetAllianceMask();
  EXPECT_EQ(CheckVictoryConditions(3, 1, 5, 0), 0);
  EXPECT_EQ(StateTurn(1), 0);
  EXPECT_EQ(CountryOf(3).GetAllianceMask(), mask);
}

TEST_F(VictoryTest, ReserveAtAnHqCountsAsForcesWhenItCanBePaid) {
  RemoveTroopFromMap(1);  // country 2's only troop back into the reserve at HQ 1
  model::SetU16(WeaponRow(kTank), WeaponRecord::kDeployValue, 20);
  const int cost = TroopAt(1).GetDeployCost();
  ASSERT_GT(cost, 0);
  SetFunds(2, cost - 10000);
  EXPECT_EQ(CountryHasForces(2), 1);
  EXPECT_EQ(StateTurn(2), 0);
  SetFunds(2, cost - 10001);
  EXPECT_EQ(CountryHasForces(2), 0);
  EXPECT_EQ(State(2), COUNTRY_NO_FORCES);
}

TEST_F(VictoryTest, ReserveAtAnHqOnTheGridEdgeIgnoresMissingNeighbours) {
  AddBuilding(1, BUILDING_HEADQUARTERS, 2, 0, 0, 1);
  RemoveTroopFromMap(1);
  SetFunds(2, 50000);
  EXPECT_EQ(CanDeployReserve(2, 1, Pos(0, 0)), 1);
}

TEST_F(VictoryTest, ALostMapIsPlayedButNotCleared) {
  // Country 2 ends country 1 while it plays: the player's side is left with nothing.
  Scenario().SetCurrentCountry(2);
  DefeatCountry(1, COUNTRY_ELIMINATED);
  EXPECT_EQ(State(2), COUNTRY_WON);
  CampaignProgress p;
  p.SelectEntry(StageIndexOfCode(101));
  EXPECT_EQ(p.GetEntryResult(), 0);
  EXPECT_EQ(p.GetEntryTurns(), 4);
  EXPECT_EQ(GetOrderCode(), ORDER_MAP_ENDED);
}

// Every way a map ends, on the usual two sides (country 1 human, country 2 computer, turn 4 of
// 10): the result stored for the stage, and whether country 1 has won.
struct EndCase {
  const char* name;
  void (*play)();
  int expected_result;  // 0: played, not cleared
  bool player_won;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class MapResultTable : public VictoryTest, public ::testing::WithParamInterface<EndCase> {
 public:
  static void PlayerTakesTheLastTarget() {
    SetKind(1, VICTORY_CAPTURE_BASES);
    BuildingAt(1).SetVictoryTarget(1);
    CheckVictoryConditions(1, 2, 5, 1);
  }
  static void ComputerAllyTakesTheLastTarget() {
    SetControl(3, CONTROL_COMPUTER);
    Ally(1, 3);
    SetKind(3, VICTORY_CAPTURE_BASES);
    BuildingAt(1).SetVictoryTarget(1);
    Scenario().SetCurrentCountry(3);
    CheckVictoryConditions(3, 2, 5, 1);
  }
  static void ComputerTakesThePlayersTarget() {
    SetKind(2, VICTORY_CAPTURE_BASES);
    AddBuilding(5, BUILDING_CITY, 1, 10, 10);
    BuildingAt(5).SetVictoryTarget(1);
    Scenario().SetCurrentCountry(2);
    CheckVictoryConditions(2, 1, 6, 5);
  }
  static void ComputerHoldsOutToTheTurnLimit() {
    SetKind(2, VICTORY_HOLD_OUT);
    SetTurn(10);
    Scenario().SetCurrentCountry(2);
    CheckVictoryConditions(2, 1, CHECK_TURN_LIMIT, 0);
  }
  static void ComputerLeavesThePlayerWithoutForces() {
    SetKind(2, VICTORY_DESTROY_ALL);
    RemoveTroopFromMap(0);
    TroopAt(0).Clear(0);
    Scenario().SetCurrentCountry(2);
    CheckVictoryConditions(2, 1, CHECK_END_OF_TURN, 0);
  }
  static void PlayerEliminatedOnTheComputersTurn() {
    Scenario().SetCurrentCountry(2);
    DefeatCountry(1, COUNTRY_ELIMINATED);
  }
  // Country 1 lost its HQ earlier; the computer then ends the last third country.
  static void ComputerAloneAfterThePlayerLostItsHq() {
    SetControl(3, CONTROL_COMPUTER);
    CountryOf(1).SetState(COUNTRY_HQ_LOST);
    CountryOf(1).SetStateTurn(3);
    Scenario().SetCurrentCountry(2);
    DefeatCountry(3, COUNTRY_ELIMINATED);
  }
  static void TurnLimitWithoutThePlayersCondition() {
    SetKind(1, VICTORY_CAPTURE_BASES);
    SetHeaderByte(ScenarioHeader::kTurnLimit, 4);
    Scenario().SetCurrentCountry(2);
    EndTurn();
  }
  static void PlayerHoldsOutThroughTheLastTurn() {
    SetKind(1, VICTORY_HOLD_OUT);
    SetHeaderByte(ScenarioHeader::kTurnLimit, 4);
    Scenario().SetCurrentCountry(2);
    EndTurn();
  }
};

TEST_P(MapResultTable, ClearedOnlyWhenThePlayersSideWon) {
  const EndCase& c = GetParam();
  c.play();
  CampaignProgress p;
  p.SelectEntry(StageIndexOfCode(101));
  EXPECT_EQ(p.GetEntryTurns(), Turn()) << "the map has not ended";
  EXPECT_EQ(p.GetEntryResult(), c.expected_result);
  EXPECT_EQ(PlayerHasWon(), c.player_won);
}

#define END_CASE(play, result, won) \
  EndCase { #play, &MapResultTable::play, result, won }
INSTANTIATE_TEST_SUITE_P(
    Ends, MapResultTable,
    ::testing::Values(END_CASE(PlayerTakesTheLastTarget, 1, true),
                      END_CASE(ComputerAllyTakesTheLastTarget, 1, true),
                      END_CASE(ComputerTakesThePlayersTarget, 0, false),
                      END_CASE(ComputerHoldsOutToTheTurnLimit, 0, false),
                      END_CASE(ComputerLeavesThePlayerWithoutForces, 0, false),
                      END_CASE(PlayerEliminatedOnTheComputersTurn, 0, false),
                      END_CASE(ComputerAloneAfterThePlayerLostItsHq, 0, false),
                      END_CASE(TurnLimitWithoutThePlayersCondition, 0, false),
                      // The turn sequence stores 3 for a win at the limit: non-zero, cleared.
                      END_CASE(PlayerHoldsOutThroughTheLastTurn, 3, true)),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });
#undef END_CASE

// Whether an enemy keeps its HQ: the first country taking part that the asking country does not
// count as an ally (its own mask) and that has an HQ answers, by that HQ not being a target.
// Country 2's HQ is no target, country 5's is.
TEST_F(VictoryTest, TheFirstEnemyWithAnHqAnswersByTheAskersOwnMask) {
  SetControl(5, CONTROL_COMPUTER);
  GiveCorps(5, 0, 4);
  AddBuilding(2, BUILDING_HEADQUARTERS, 5, 20, 25, 4);
  BuildingAt(1).SetVictoryTarget(0);
  BuildingAt(2).SetVictoryTarget(1);
  const struct {
    const char* what;
    int mask1, mask2;  // besides the own bit
    int keeps;
  } cases[] = {
      {"2 an enemy", 0, 0, 1},
      {"1 counts 2 an ally: 5 answers", AllianceBit(2), 0, 0},
      {"only 2 counts 1 an ally", 0, AllianceBit(1), 1},
      {"1 counts 2 and 5 allies: no enemy", AllianceBit(2) | AllianceBit(5), 0, 0},
  };
  for (const auto& c : cases) {
    OnlyOwnAlliances();
    SetCountryByte(1, CountryRecord::kAllianceMask, AllianceBit(1) | c.mask1);
    SetCountryByte(2, CountryRecord::kAllianceMask, AllianceBit(2) | c.mask2);
    EXPECT_EQ(EnemyKeepsHq(1, 0), c.keeps) << c.what;
  }
}

TEST_F(VictoryTest, FifthCountryOutsideTheAllianceBlocksAnAllianceVictory) {
  SetControl(5, CONTROL_COMPUTER);
  EXPECT_EQ(CheckAllianceVictory(1), 0);
  SetControl(2, 0);
  // It takes part, and blocks, by its control 2, 3 or 4 only.
  for (int control = 0; control <= 6; ++control) {
    SetControl(5, control);
    EXPECT_EQ(CheckAllianceVictory(1), control >= 2 && control <= 4 ? 0 : 1)
        << "control " << control;
  }
  EXPECT_EQ(State(1), COUNTRY_WON);
}

// The winners are the countries that count the winner as their ally: a country whose mask holds
// country 1's bit wins with it, though country 1's own mask leaves it out.
TEST_F(VictoryTest, AnAllianceVictoryPromotesEveryCountryThatCountsTheWinnerAnAlly) {
  for (int c = 3; c <= 5; ++c) SetControl(c, 0);
  SetCountryByte(1, CountryRecord::kAllianceMask, AllianceBit(1));
  SetCountryByte(2, CountryRecord::kAllianceMask, AllianceBit(2) | AllianceBit(1));
  ASSERT_EQ(CheckAllianceVictory(1), 1);
  EXPECT_EQ(State(1), COUNTRY_WON);
  EXPECT_EQ(State(2), COUNTRY_WON);
}

// An alliance victory of country 5 is blocked by any country that takes part, is undecided and
// does not hold 5's bit in its own mask; what 5's own mask holds does not matter. The winners
// are the undecided countries taking part that hold 5's bit.
TEST_F(VictoryTest, AllianceVictoryOfCountryFiveReadsTheOthersMasks) {
  const struct {
    const char* what;
    int control3, control4;   // countries 1 and 2 decided; 3 and 4 as given
    int mask5, mask3, mask4;  // besides each country's own bit
    bool decided4;
    int result;
    bool won3, won4;
  } cases[] = {
      {"3 holds 5's bit, 4 away", 3, 0, 0, 0x10, 0, false, 1, true, false},
      {"only 5 holds 3's bit", 3, 0, 0x04, 0, 0, false, 0, false, false},
      {"both hold the other's", 3, 0, 0x04, 0x10, 0, false, 1, true, false},
      {"4 without 5's bit, 3 with", 3, 4, 0, 0x10, 0, false, 0, false, false},
      {"4 without it but decided", 3, 4, 0, 0x10, 0, true, 1, true, false},
      {"4 does not play (control 1)", 3, 1, 0, 0x10, 0, false, 1, true, false},
      {"4 human, holds 5's bit", 2, 2, 0, 0x10, 0x10, false, 1, true, true},
      {"4 holds it, 3 does not play", 0, 3, 0x08, 0, 0x10, false, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 5; ++k) {
      CountryOf(k).SetState(COUNTRY_IN_PLAY);
      CountryOf(k).SetStateTurn(0);
    }
    OnlyOwnAlliances();
    for (int k : {1, 2}) {
      CountryOf(k).SetState(COUNTRY_ELIMINATED);
      CountryOf(k).SetStateTurn(3);
    }
    SetControl(3, c.control3);
    SetControl(4, c.control4);
    SetControl(5, CONTROL_COMPUTER);
    CountryOf(5).AddAllies(c.mask5);
    CountryOf(3).AddAllies(c.mask3);
    CountryOf(4).AddAllies(c.mask4);
    if (c.decided4) {
      CountryOf(4).SetState(COUNTRY_NO_FORCES);
      CountryOf(4).SetStateTurn(2);
    }
    EXPECT_EQ(CheckAllianceVictory(5), c.result);
    EXPECT_EQ(State(5) == COUNTRY_WON, c.result == 1);
    EXPECT_EQ(State(3) == COUNTRY_WON, c.won3);
    EXPECT_EQ(State(4) == COUNTRY_WON, c.won4);
    if (c.result == 1) { EXPECT_EQ(StateTurn(5), 4); }
  }
}

// While the player fights one named colour, a third country's capture of the player's target
// changes nothing: kinds 4 to 7 and 10 to 13 name red to black; kinds 3 and 9 name the player's
// own colour and count as none. Country 5 (black) takes country 1's target here: only where
// the player's kind names no colour, or names black itself, does the capture defeat country 1.
TEST_F(VictoryTest, AThirdCountrysCaptureCountsOnlyWhenThePlayersKindNamesNoOtherColour) {
  const struct {
    int player_kind;
    bool acts;
  } cases[] = {
      {0, true}, {1, true}, {2, true}, {3, true},   {4, false},  {5, false},  {6, false},
      {7, true}, {8, true}, {9, true}, {10, false}, {11, false}, {12, false}, {13, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "the player's kind " << c.player_kind);
    for (int k = 1; k <= 5; ++k) {
      CountryOf(k).SetState(COUNTRY_IN_PLAY);
      CountryOf(k).SetStateTurn(0);
    }
    OnlyOwnAlliances();
    SetControl(5, CONTROL_COMPUTER);
    GiveCorps(5, 0, 4);
    Place(4, 5, kTank, 22, 20, 4);
    SetKind(1, c.player_kind);
    SetKind(5, VICTORY_CAPTURE_BASES);
    BuildingAt(0).SetVictoryTarget(1);
    EXPECT_EQ(CheckVictoryConditions(5, 1, 5, 0), c.acts ? 1 : 0);
    EXPECT_EQ(StateTurn(1) != 0, c.acts);
    EXPECT_EQ(CountryOf(5).GetAllianceMask(), AllianceBit(5));
  }
}

TEST_F(VictoryTest, MarkVictoryTargetsMarksTheNamedColoursHqs) {
  SetKind(1, 10);
  MarkVictoryTargets();
  EXPECT_EQ(BuildingAt(1).GetTargetMark(), 1);
  EXPECT_EQ(BuildingAt(0).GetTargetMark(), 0);
}

}  // namespace victory_test_cases
}  // namespace rules_test
