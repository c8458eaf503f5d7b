// A won exercise played through the game's flow from the title, against the sample headquarters
// save that stands for it ("GData/「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg"): the campaign comes to the
// headquarters with the money the save holds.
//
// The exercise is played as the save remembers it: the commanders placed in the set-up turn
// through the site screens; on the first turn each troop of the army, in table order, deployed
// on its corps' HQ or the first free hex around it that it can enter, at its price; the turns
// after it passed with nothing fought; and the map won at the start of the player's turn the
// save records, through the rules' own declaration of the winner. The game's own flow does the
// rest: the new campaign's money, the reward set aside when the exercise starts, the turn income,
// the map-clear report paying the reward, and the army's return at the registration.
#include <gtest/gtest.h>

#include <string>

#include "campaign/operations/top_menu.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "map/order_code.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"
#include "shell/app_main.h"
#include "tests/rules/playthrough_play.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"

namespace flow_test {
namespace won_exercise_test_cases {

// What the sample save holds of the exercise and the campaign after it.
struct SampleSave {
  int money = -1;
  int exercise_turns = 0;
  int chapter = -1;
};

SampleSave ReadSampleSave() {
  SampleSave save;
  const GameBlocks blocks;
  const std::string path = std::string(TZ2_BINARY_DIR) + "/bin/GData/「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg";
  if (ReadDataFile(DATA_KIND_SAVE, path.c_str()) != 1) return save;
  CampaignProgress progress;
  save.money = GetCampaignMoney();
  save.chapter = progress.GetChapter();
  progress.SelectEntry(0);
  save.exercise_turns = progress.GetEntryTurns();
  return save;
}

class WonExerciseTest : public FlowWorld {
 protected:
  static bool InTheExercise() {
    return PeekFrameWindow() && GetMapViewWindow() && GetBkWindow() == nullptr &&
           Scenario().GetStageCode() == 0;
  }
  // The HQ of country 1 whose commander is the corps, or 0xFFFF.
  static uint16_t HqOf(int corps) {
    Building b;
    for (int i = 0; i < kBuildingCount; ++i) {
      b.Attach(i);
      if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == 1 &&
          b.GetCommanderSlot(0) == corps)
        return b.GetPosition();
    }
    return 0xFFFF;
  }
  // Each waiting troop of country 1 on its corps' HQ or the first free hex around it it can enter.
  static int DeployTheArmy() {
    int deployed = 0;
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1 ||
          !(t.GetStatus() & TROOP_UNDEPLOYED))
        continue;
      const uint16_t hq = HqOf(t.GetCorps());
      if (hq == 0xFFFF) continue;
      HexInfo places[7];
      GetHexInfo(hq & 0xFF, hq >> 8, &places[0]);
      GetHexNeighbours(hq & 0xFF, hq >> 8, places + 1);
      for (const HexInfo& h : places) {
        if (h.x != 255 &&
            playthrough::Deploy(static_cast<uint16_t>(i), playthrough::Pos(h.x, h.y))) {
          ++deployed;
          break;
        }
      }
    }
    return deployed;
  }
};

TEST_F(WonExerciseTest, TheCampaignComesToTheHeadquartersWithTheSampleSavesMoney) {
  const SampleSave sample = ReadSampleSave();
  ASSERT_GT(sample.exercise_turns, 1) << "the sample save cannot be read, or records no exercise";
  QueueTitleAnswer(IDM_TITLE_START);
  int deployed = 0, won_at = 0;
  ThenWhen([&] {
    // The set-up turn, once its notice to place the commanders has been clicked away.
    if (!InTheExercise() || Scenario().GetTurn() != 0 || ShownDialog() != nullptr) return false;
    SetDebugFlag(3, 1);  // the rules' boxes answered at once
    playthrough::PlaceCommanders();
    EndTurn();
    deployed = DeployTheArmy();
    for (int guard = 0; guard < 100 && !(Scenario().GetTurn() >= sample.exercise_turns &&
                                         GetCurrentCountry() == 1);
         ++guard)
      EndTurn();
    SetDebugFlag(3, 0);
    won_at = Scenario().GetTurn();
    DeclareWinner(1, COUNTRY_ELIMINATED);
    SetOrderCode(ORDER_MAP_ENDED);
    win::PostMessage(PeekFrameWindow(), UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
    return true;
  });
  SampleSave arrived;
  ThenWhen([&] {
    win::Hwnd d = ShownDialog();
    if (d == nullptr ||
        win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TopMenuDlgProc))
      return false;
    CampaignProgress progress;
    arrived.money = GetCampaignMoney();
    arrived.chapter = progress.GetChapter();
    progress.SelectEntry(0);
    arrived.exercise_turns = progress.GetEntryTurns();
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, 0);
    return true;
  });

  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_GT(deployed, 0);
  EXPECT_EQ(won_at, sample.exercise_turns);
  EXPECT_EQ(campaign_player::ReportsSeen(), 1) << "the map-clear report paid the reward";
  EXPECT_EQ(arrived.chapter, sample.chapter) << "the army registered";
  EXPECT_EQ(arrived.exercise_turns, sample.exercise_turns);
  EXPECT_EQ(arrived.money, sample.money) << "the money of the won exercise";
}

}  // namespace won_exercise_test_cases
}  // namespace flow_test
