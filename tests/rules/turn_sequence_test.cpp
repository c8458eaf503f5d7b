// The turn sequence: who plays next, the turn counter and the limit, interest, income,
// resupply, the autosave gate and the refusal of the first turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/computer_player.h"
#include "campaign/commanders/sortie_commanders.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "recording_presentation.h"
#include "rules/turn_sequence.h"
#include "tests/support/dialog_log.h"
#include "turn_world.h"

namespace rules_test {
namespace turn_sequence_test_cases {

class TurnSequenceTest : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    // Countries 1 (human) and 3 (computer) take part; 2, 4 and 5 do not.
    SetControl(2, 0);
    SetControl(3, CONTROL_COMPUTER);
    GiveCorps(1, 0, 0);
    GiveCorps(3, 0, 2);
    AddBuilding(0, BUILDING_HEADQUARTERS, 1, 5, 5, 0);
    AddBuilding(1, BUILDING_HEADQUARTERS, 3, 30, 30, 2);
    Place(0, 1, kTank, 6, 5, 0);
    Place(1, 3, kTank, 31, 30, 2);
    SetKind(1, VICTORY_HOLD_OUT);
    SetKind(3, VICTORY_CAPTURE_BASES);
  }
};

TEST_F(TurnSequenceTest, CountriesAlternateAndOnlyTheWrapAdvancesTheTurn) {
  EXPECT_EQ(EndTurn(), 1);  // set-up: the first turn starts with country 1
  EXPECT_EQ(Turn(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_FALSE(IsComputerTurn());
  EXPECT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(Turn(), 1);
  EXPECT_TRUE(IsComputerTurn());
  EXPECT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Turn(), 2);
  EXPECT_FALSE(IsComputerTurn());
}

TEST_F(TurnSequenceTest, InterestOnDebtTruncatesTowardZero) {
  struct Case {
    int32_t funds, expected;
  };
  for (const Case& c : {Case{-1000, -1050}, Case{-19, -19}, Case{-20, -21}, Case{500, 500}}) {
    SetTurn(1);
    Scenario().SetCurrentCountry(1);
    SetFunds(3, c.funds);
    ASSERT_EQ(EndTurn(), 1);
    ASSERT_EQ(Current(), 3);
    EXPECT_EQ(Funds(3), c.expected) << c.funds;  // turn 1: no income on top
  }
}

TEST_F(TurnSequenceTest, IncomeAndResupplyStartInTurnTwoAndAreCapped) {
  SetIncomePerCity(1000);
  AddBuilding(2, BUILDING_CITY, 3, 20, 20);  // country 3: one HQ and one city
  SetFunds(3, 5000);
  Troop damaged = TroopAt(1);
  damaged.SetStrength(5);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(EndTurn(), 1);  // country 3, turn 1
  EXPECT_EQ(Funds(3), 5000);
  EXPECT_EQ(TroopAt(1).GetStrength(), 5);
  ASSERT_EQ(EndTurn(), 1);  // country 1, turn 2
  SetFunds(3, 7000);
  ASSERT_EQ(EndTurn(), 1);    // country 3, turn 2
  EXPECT_EQ(Funds(3), 9000);  // 1000 x (1 HQ + 1 city)
  SetFunds(3, 999000);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Funds(3), 999999);
}

TEST_F(TurnSequenceTest, TurnLimitEndsTheMapInTheEndTurnThatWouldStartTheNextTurn) {
  SetHeaderByte(ScenarioHeader::kTurnLimit, 10);
  ASSERT_EQ(EndTurn(), 1);
  while (Turn() < 10 || Current() != 3) ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(State(1), COUNTRY_IN_PLAY);
  EXPECT_EQ(EndTurn(), 1);  // would start turn 11
  EXPECT_EQ(Turn(), 10);
  EXPECT_EQ(State(1), COUNTRY_WON);  // holding out wins at the limit
  EXPECT_EQ(StateTurn(1), 10);
  EXPECT_EQ(State(3), COUNTRY_ELIMINATED);
}

// The last country takes its turn after the others of the round, and the round then wraps to
// the first.
TEST_F(TurnSequenceTest, TheLastCountryPlaysLastInTheRound) {
  SetControl(5, 4);  // the computer, like 3
  GiveCorps(5, 0, 4);
  AddBuilding(2, BUILDING_HEADQUARTERS, 5, 20, 25, 4);
  Place(2, 5, kTank, 21, 25, 4);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(Current(), 1);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 3);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 5);
  EXPECT_EQ(Turn(), 1);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Turn(), 2);
}

// A country takes part by its control: 2 (a person), 3 and 4 (the computer); 0, 1 and any
// other value leave it out of the round, forces or not.
TEST_F(TurnSequenceTest, OnlyControlsTwoToFourTakePart) {
  const struct { int country, control; } others[] = {{2, 1}, {4, 5}, {5, 6}};
  for (const auto& o : others) {
    SetControl(o.country, o.control);
    GiveCorps(o.country, 0, 3 + o.country);
    AddBuilding(o.country, BUILDING_HEADQUARTERS, o.country, 20, 5 * o.country, 3 + o.country);
    Place(o.country, o.country, kTank, 21, 5 * o.country, 3 + o.country);
  }
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(Current(), 1);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 3);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Turn(), 2);
}

TEST_F(TurnSequenceTest, CountryWithoutForcesIsSkippedAndDecided) {
  SetControl(4, CONTROL_COMPUTER);  // takes part, but has neither troops nor corps
  SetControl(2, CONTROL_COMPUTER);
  GiveCorps(2, 0, 3);
  Place(2, 2, kTank, 20, 5, 3);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(EndTurn(), 1);
  ASSERT_EQ(Current(), 2);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 3);
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(State(4), COUNTRY_NO_FORCES);
  EXPECT_EQ(StateTurn(4), 1);
}

TEST_F(TurnSequenceTest, FirstTurnRefusedUntilEverySortieCommanderIsPlaced) {
  GiveCorps(1, 1, 5);  // a second sortie corps without an HQ
  SetSortieCommander(1, 5);
  AddBuilding(3, BUILDING_HEADQUARTERS, 1, 8, 8);
  EXPECT_EQ(EndTurn(), 0);
  EXPECT_EQ(Turn(), 0);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
  MapHex hex;
  hex.Attach(8 * 48 + 8);
  EXPECT_TRUE(hex.HasHighlightMark());
  // Placed at its site, the commander leaves the sortie slots.
  BuildingAt(3).SetCommanderSlot(0, 5);
  SetSortieCommander(1, 255);
  EXPECT_EQ(EndTurn(), 1);
  EXPECT_EQ(Turn(), 1);
}

TEST_F(TurnSequenceTest, SetUpConvertsUnmannedHqsIntoCities) {
  AddBuilding(3, BUILDING_HEADQUARTERS, 1, 8, 8);  // no commander, none needed
  ASSERT_EQ(EndTurn(), 1);
  EXPECT_EQ(BuildingAt(3).GetKind(), BUILDING_CITY);
}

TEST_F(TurnSequenceTest, NoCountryLeftToPlayEndsTheMapInsteadOfHanging) {
  // Country 3 loses its only troop in country 1's turn and country 1 loses its own: the
  // victory check still finds both undecided, but no one can take the next turn.
  ASSERT_EQ(EndTurn(), 1);
  TroopAt(0).Clear(0);
  TroopAt(1).Clear(1);
  MapHex hex;
  hex.Attach(5 * 48 + 6);
  hex.SetTroop(TROOP_NONE);
  hex.Attach(30 * 48 + 31);
  hex.SetTroop(TROOP_NONE);
  SetKind(1, VICTORY_CAPTURE_BASES);
  EXPECT_EQ(EndTurn(), 1);
  EXPECT_NE(StateTurn(1), 0);
  EXPECT_NE(StateTurn(3), 0);
  EXPECT_EQ(Current(), 1);  // the turn was not handed on
}

TEST_F(TurnSequenceTest, OneTurnSkillEffectsEndWithTheTurn) {
  MakeSkill(7, 0x04, 1, 0, SKILL_ONE_TURN);
  MakeSkill(8, 0x04, 1, 0, SKILL_CONTINUOUS);
  ASSERT_EQ(EndTurn(), 1);
  TroopAt(0).ApplySkillEffect(8);
  TroopAt(1).ApplySkillEffect(7);
  ASSERT_EQ(EndTurn(), 1);  // to country 3: its own one-turn slot is emptied at its start
  EXPECT_EQ(TroopAt(1).GetSkillEffect(0), SKILL_NONE);
  TroopAt(1).ApplySkillEffect(7);
  ASSERT_EQ(EndTurn(), 1);  // new turn
  EXPECT_EQ(TroopAt(1).GetSkillEffect(0), SKILL_NONE);
  EXPECT_EQ(TroopAt(0).GetSkillEffect(1), 8);
}

// The passing of a turn as the rules show it, in one log with their calls into the computer
// player and the map's orders.
class TurnPresentationTest : public TurnSequenceTest {
 protected:
  using Calls = std::vector<std::string>;
  void SetUp() override {
    TurnSequenceTest::SetUp();
    recording_presentation::InstallRecordingUpperCalls();
    // Each side's turn has its own music.
    SetCountryByte(1, CountryRecord::kMusicTrack, 4);
    SetCountryByte(3, CountryRecord::kMusicTrack, 6);
  }
  static const Calls& Log() { return recording_presentation::Log(); }
  // Country 1's first turn ended: what the rules showed, from its end to the start of the next
  // country's turn, after what the end of country 1's turn shows (the troop window, the order let
  // go, the turn-end events).
  Calls EndFirstTurnOfCountryOne() {
    SetTurn(1);
    Scenario().SetCurrentCountry(1);
    recording_presentation::RecordingScope scope(shown_);
    EXPECT_EQ(EndTurn(), 1);
    const Calls ending = {"UpdateTroopWindow 65535", "ResetOrderContext", "ClearTalk"};
    const Calls& log = Log();
    EXPECT_TRUE(log.size() >= ending.size() &&
                std::equal(ending.begin(), ending.end(), log.begin()));
    return log.size() >= ending.size()
               ? Calls(log.begin() + static_cast<long>(ending.size()), log.end())
               : log;
  }
  recording_presentation::RecordingPresentation shown_;
};

TEST_F(TurnPresentationTest, TheTurnPassesToTheComputerOnceTheMapIsReadyForIt) {
  const Calls shown = EndFirstTurnOfCountryOne();
  ASSERT_EQ(Current(), 3);
  const Calls expected = {
      // The computer's turn starts: the headquarters map and the troop window, the computer
      // player's reset, the view on the player's headquarters and the map window with it, the
      // country's music, the marks and the strategy information.
      "RedrawHqMap", "UpdateTroopWindow 65535", "ResetComputerPlayer 3", "CenterHex 5,5",
      "RedrawMapWindow", "MusicTrack 6", "ClearMarks 0", "ShowStrategyInfo", "MarkDeployableHexes",
      // The windows, the turn-start events, the situation; then the computer takes over.
      "RefreshWindows", "ClearTalk", "UpdateSituation", "SetComputerTurn 1"};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(IsComputerTurn());
}

// Two people at one machine: the turn of the second side opens on its own headquarters, and
// the map window (its country box) is redrawn for it before anything of its turn is shown.
TEST_F(TurnPresentationTest, ASecondPersonsTurnOpensOnItsOwnHeadquarters) {
  SetControl(3, CONTROL_HUMAN);
  const Calls shown = EndFirstTurnOfCountryOne();
  ASSERT_EQ(Current(), 3);
  const Calls expected = {
      // Country 3's turn starts on its own headquarters, the map window naming it before its
      // music and the first box of the turn (the advisor's victory conditions) come up.
      "RedrawHqMap", "UpdateTroopWindow 65535", "CenterHex 30,30", "RedrawMapWindow",
      "MusicTrack 6", "ClearMarks 0", "ShowStrategyInfo", "MarkDeployableHexes", "Message -1",
      // The windows, the turn-start events, the situation, the advisor's call to deploy; a
      // person plays.
      "RefreshWindows", "RefreshWindows", "ClearTalk", "UpdateSituation", "Message -1",
      "SetComputerTurn 0"};
  EXPECT_EQ(shown, expected);
}

TEST_F(TurnPresentationTest, TheFirstTurnWaitsWithAMessageWhileCommandersAreUnplaced) {
  UpperCalls calls = GetUpperCalls();
  calls.ConvertUnmannedHQs = [] { return 0; };  // a corps still waits in a sortie slot
  InstallSeam(calls);
  SetTurn(0);
  recording_presentation::RecordingScope scope(shown_);
  ASSERT_EQ(EndTurn(), 0);
  EXPECT_EQ(Turn(), 0);
  // The legend of the deployable hexes is taken away, and comes back only for headquarters still
  // waiting for their commander (none here).
  const Calls expected = {
      "UpdateTroopWindow 65535", "ResetOrderContext", "ClearMarks 0", "DeployLegend 0",
      "RefreshWindows",          "Message -1",        "CenterHex 5,5"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(TurnPresentationTest, TheFirstTurnShowsTheLegendOfTheHeadquartersStillWaiting) {
  UpperCalls calls = GetUpperCalls();
  calls.ConvertUnmannedHQs = [] { return 0; };  // a corps still waits in a sortie slot
  InstallSeam(calls);
  AddBuilding(3, BUILDING_HEADQUARTERS, 1, 8, 8);  // no commander yet
  SetTurn(0);
  recording_presentation::RecordingScope scope(shown_);
  ASSERT_EQ(EndTurn(), 0);
  const Calls expected = {
      "UpdateTroopWindow 65535", "ResetOrderContext", "ClearMarks 0", "DeployLegend 0",
      "RefreshWindows",          "DeployLegend 1",    "Message -1",   "CenterHex 5,5"};
  EXPECT_EQ(Log(), expected);
}

// The rules reach the windows of the game only through their presentation and their calls
// upward: with the frame, the comment window and the headquarters window there, a refused first
// turn, a passed turn and the end of the map send none of them a message of the game, and what
// they would have sent is in the log instead.
TEST_F(TurnPresentationTest, TheRulesSendTheWindowsNoMessageOfTheirOwn) {
  static std::vector<win::Msg> received;
  received.clear();
  win::WndClass wc;
  wc.lpfnWndProc = [](win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) -> win::LResult {
    if (m >= win::WM_USER) received.push_back(m);
    return win::DefWindowProc(h, m, wp, lp);
  };
  wc.lpszClassName = "RulesWatchWindow";
  ASSERT_TRUE(win::RegisterClass(wc));
  auto watch = [] {
    return win::CreateWindow("RulesWatchWindow", "", win::WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                             nullptr, nullptr);
  };
  SetFrameWindow(watch());
  SetCommentWindow(watch());
  SetHqWindow(watch());
  AddBuilding(3, BUILDING_HEADQUARTERS, 1, 8, 8);  // waiting for its commander
  UpperCalls calls = GetUpperCalls();
  calls.ConvertUnmannedHQs = [] { return 0; };
  InstallSeam(calls);
  SetTurn(0);
  Calls log;
  {
    recording_presentation::RecordingScope scope(shown_);
    ASSERT_EQ(EndTurn(), 0);  // the first turn refused: the legend
    SetTurn(1);
    Scenario().SetCurrentCountry(1);
    ASSERT_EQ(EndTurn(), 1);  // to the computer: the headquarters map and the music
    SetHeaderByte(ScenarioHeader::kTurnLimit, 1);
    ASSERT_EQ(EndTurn(), 1);  // the turn limit: the end of the operation
    log = Log();
  }
  win::headless::RunUntilIdle();
  EXPECT_TRUE(received.empty()) << "a window got message " << (received.empty() ? 0 : received[0]);
  for (const char* call :
       {"DeployLegend 0", "DeployLegend 1", "RedrawHqMap", "MusicTrack 6", "EndOperation"})
    EXPECT_NE(std::find(log.begin(), log.end(), call), log.end()) << call;
}

}  // namespace turn_sequence_test_cases
}  // namespace rules_test
