// A whole operation of the sample campaign played by the rules alone: a new campaign is set up
// from the generated set, the exercise map is started with the army of the exercise, every
// country's turn is scripted through the rules' own orders until the player's victory condition
// is met, and the result, the army carried over into the first stage of chapter 1 and the
// campaign's next chapter are checked.
#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <utility>

#include "core/field.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"
#include "tests/rules/playthrough_flow.h"
#include "tests/rules/playthrough_orders.h"
#include "tests/rules/playthrough_play.h"
#include "tests/rules/playthrough_world.h"

namespace playthrough {
namespace operation_playthrough_test_cases {

using ArmyCount = std::map<std::pair<int, int>, int>;  // (corps, weapon) -> troops

// The troops of a country by corps and weapon.
ArmyCount LiveArmy(int country) {
  ArmyCount army;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country)
      ++army[{t.GetCorps(), t.GetWeaponId()}];
  }
  return army;
}

// The troops held in the carry-over store by corps and weapon.
ArmyCount StoredArmy() {
  ArmyCount army;
  CampaignCarryOver store;
  for (int i = 0; i < CampaignCarryOverRecord::kStoredTroopRows; ++i) {
    const uint8_t* row = store.StoredTroopRow(i);
    const uint16_t weapon = model::GetU16(row, TroopRecord::kWeaponId);
    if (weapon == 0xFFFF) continue;
    EXPECT_EQ(row[TroopRecord::kCountry], COUNTRY_STORED_ARMY);
    ++army[{row[TroopRecord::kCorps], weapon}];
  }
  return army;
}

int Total(const ArmyCount& army) {
  int n = 0;
  for (const auto& entry : army) n += entry.second;
  return n;
}

int EntryResult(int stage_index) {
  CampaignProgress progress;
  progress.SelectEntry(stage_index);
  return progress.GetEntryResult();
}

class OperationPlaythroughTest : public SampleSetWorld {
 protected:
  // Plays the operation from its set-up turn to its end; the number of the last turn.
  static int PlayToTheEnd() {
    SetOrderCode(0);  // the order record is empty when the map windows open
    return PlayOperation();
  }
};

TEST_F(OperationPlaythroughTest, TheExerciseIsWonAndItsArmyGoesOnIntoChapterOne) {
  // A new campaign: the exercise's corps become the stored army.
  ASSERT_EQ(StartNewGame(), 1);
  EXPECT_EQ(CampaignProgress().GetChapter(), 0);
  EXPECT_EQ(GetCampaignMoney(), 8000) << "the campaign money is country 5's funds of the exercise";
  const ArmyCount starting = StoredArmy();
  EXPECT_EQ(starting, LiveArmy(COUNTRY_STORED_ARMY));
  ASSERT_EQ(Total(starting), 15) << "three corps of seven, four and four troops";
  for (int corps = 0; corps < 3; ++corps) {
    Corps row;
    row.Attach(corps);
    EXPECT_EQ(row.GetState(), CORPS_USER) << corps;
  }

  // The exercise operation: its sortie is the exercise map's own corps slots of country 1.
  int exercise_sortie[3];
  for (int s = 0; s < 3; ++s) exercise_sortie[s] = CountryRow(1).GetCorpsSlot(s);
  ASSERT_EQ(exercise_sortie[0], 0);
  ASSERT_EQ(exercise_sortie[2], 2);
  ASSERT_EQ(StartOperationFromStage(0, exercise_sortie), 1);
  Scenario scenario;
  ASSERT_EQ(scenario.GetStageCode(), 0);
  EXPECT_EQ(LiveArmy(1), starting) << "the stored army stands in for the map's own troops";
  EXPECT_EQ(CountryRow(1).GetFunds(), 8000);
  EXPECT_EQ(CountryRow(1).GetVictoryKind(), VICTORY_CAPTURE_HQS);

  const std::vector<uint16_t> enemy_hqs = EnemyHqs(1);
  ASSERT_EQ(enemy_hqs.size(), 1u);
  const int last_turn = PlayToTheEnd();
  ASSERT_TRUE(PlayerHasWon()) << "the scripted play did not win the exercise by turn " << last_turn;
  EXPECT_LT(last_turn, scenario.GetTurnLimit()) << "won by capture, not at the turn limit";
  EXPECT_EQ(CountryRow(2).GetState(), COUNTRY_ELIMINATED);
  EXPECT_EQ(CountryRow(2).GetStateTurn(), last_turn);
  EXPECT_EQ(CountryRow(1).GetStateTurn(), last_turn);
  for (uint16_t pos : enemy_hqs) {
    MapHex hex;
    ASSERT_EQ(hex.AttachPos(pos), 1);
    Building b;
    ASSERT_EQ(b.Attach(hex.GetBuildingIndex()), 1);
    EXPECT_EQ(b.GetKind(), BUILDING_CITY) << "the enemy HQ has become the player's city";
    EXPECT_EQ(b.GetOwner(), 1);
    Troop on_hq = TroopRow(hex.GetTroop());
    EXPECT_EQ(on_hq.GetCountry(), 1) << "the troop that took it stands on it";
  }
  // The player chose its weapons. Whether the computer's troops get a shot in first depends on
  // the battles' luck, which the forecasts of the player's attack marks draw on too.
  EXPECT_GT(playthrough::PlayerAttackCount(), 0);
  // The map's result: cleared in the turn it was won, in chapter 0.
  {
    CampaignProgress progress;
    ASSERT_EQ(progress.SelectEntry(0), 1);
    EXPECT_EQ(progress.GetEntryResult(), 1);
    EXPECT_EQ(progress.GetEntryTurns(), last_turn);
    EXPECT_EQ(progress.GetEntryChapter(), 0);
  }
  EXPECT_TRUE(win::MessageBoxLog().empty()) << "no box may interrupt a scripted operation";

  // After the clear report: the survivors are stored, the army is registered, chapter 1 begins.
  const ArmyCount survivors = LiveArmy(1);
  ASSERT_FALSE(survivors.empty());
  const int32_t funds = CountryRow(1).GetFunds();
  EXPECT_EQ(StartNextOperation(), 1);
  EXPECT_EQ(GetCampaignMoney(), funds) << "the funds left over become the campaign money";
  EXPECT_EQ(StoredArmy(), survivors) << "exactly the troops that came through are carried over";
  EXPECT_TRUE(LiveArmy(1).empty());
  EXPECT_EQ(LiveArmy(COUNTRY_STORED_ARMY), survivors);
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != COUNTRY_STORED_ARMY) continue;
    EXPECT_EQ(t.GetStatus(), TROOP_UNDEPLOYED) << "troop " << i;
  }
  EXPECT_EQ(CampaignProgress().GetMode(), 1);

  // The first stage of chapter 1 with the same three corps: the army is restored into the map.
  const int stage = 1;                 // map101
  const int32_t reward_on_map = 2500;  // country 1's funds as the chapter 1 maps give them
  ASSERT_EQ(StartOperationFromStage(stage, exercise_sortie), 1);
  EXPECT_EQ(scenario.GetStageCode(), 101);
  EXPECT_EQ(scenario.GetTurn(), 0);
  EXPECT_EQ(LiveArmy(1), survivors) << "the carried-over army takes the field";
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1) continue;
    EXPECT_TRUE(t.GetStatus() & TROOP_UNDEPLOYED) << "troop " << i;
  }
  for (int s = 0; s < 3; ++s) EXPECT_EQ(CountryRow(1).GetCorpsSlot(s), s);
  EXPECT_EQ(CountryRow(1).GetFunds(), funds);
  EXPECT_EQ(GameImage().GetRewardMoney(), reward_on_map);
  // The campaign's own records survive the map read: chapter 1, the exercise cleared.
  EXPECT_EQ(CampaignProgress().GetChapter(), 1);
  EXPECT_EQ(CampaignProgress().GetMode(), 2);
  EXPECT_EQ(EntryResult(0), 1);
  EXPECT_EQ(EntryResult(stage), 0);
  Corps row;
  for (int corps = 0; corps < 3; ++corps) {
    row.Attach(corps);
    EXPECT_EQ(row.GetState(), CORPS_USER) << corps;
    EXPECT_EQ(row.GetSortieCount(), 2) << "the exercise and this stage";
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());

  // The carried-over army wins its first stage too; one cleared map keeps the campaign in
  // chapter 1 with the new survivors stored.
  ASSERT_EQ(CountryRow(1).GetVictoryKind(), VICTORY_CAPTURE_HQS);
  const int stage_turn = PlayToTheEnd();
  ASSERT_TRUE(PlayerHasWon()) << "the scripted play did not win map101 by turn " << stage_turn;
  EXPECT_LT(stage_turn, scenario.GetTurnLimit());
  {
    CampaignProgress progress;
    ASSERT_EQ(progress.SelectEntry(stage), 1);
    EXPECT_EQ(progress.GetEntryResult(), 1);
    EXPECT_EQ(progress.GetEntryTurns(), stage_turn);
    EXPECT_EQ(progress.GetEntryChapter(), 1);
  }
  const ArmyCount veterans = LiveArmy(1);
  EXPECT_EQ(StartNextOperation(), 1);
  EXPECT_EQ(StoredArmy(), veterans);
  EXPECT_EQ(EntryResult(0), 1);
  EXPECT_EQ(EntryResult(stage), 1);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

}  // namespace operation_playthrough_test_cases
}  // namespace playthrough
