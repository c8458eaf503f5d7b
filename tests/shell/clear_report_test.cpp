// The map-clear report after the exercise, read to its end by a player's clicks: the reward
// added to country 1's funds and capped at 999999, the pages' pictures in their places in order
// (results, reward, then the closing words when no weapon and no commander is new), the
// exercise raising no commander's level where a chapter's operation does, and the report's
// flag down once it has closed.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/report/clear_report.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "rules/clear_report_flag.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"

namespace flow_test {
namespace clear_report_test_cases {

class ClearReportTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
  }
  static int Funds() {
    Country c;
    c.Attach(1);
    return c.GetFunds();
  }
  static void SetFunds(int funds) {
    Country c;
    c.Attach(1);
    c.SetFunds(funds);
  }
  // The levels of country 1's sortie corps.
  static std::vector<int> CorpsLevels() {
    std::vector<int> out;
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) {
      Corps corps;
      out.push_back(corps.Attach(player.GetCorpsSlot(s)) ? corps.GetLevel() : -1);
    }
    return out;
  }
};

TEST_F(ClearReportTest, TheRewardJoinsTheFundsCappedAt999999) {
  struct Case {
    int funds, reward, after;
  } cases[] = {
      {0, 5000, 5000},
      {120000, 30000, 150000},
      {995000, 10000, 999999},  // the reward shown and paid is 4999
      {999999, 5000, 999999},   // a reward of 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.funds);
    SetFunds(c.funds);
    GameImage().SetRewardMoney(c.reward);
    const int reports = campaign_player::ReportsSeen();
    ShowClearReport(frame_);
    EXPECT_EQ(campaign_player::ReportsSeen(), reports + 1)
        << "read by the player's clicks to its end";
    EXPECT_EQ(Funds(), c.after);
    EXPECT_FALSE(IsClearReportRunning());
  }
}

TEST_F(ClearReportTest, ThePagesComeInOrderEachInItsPlaceAndTheLastClickEndsIt) {
  // The places of the page picture in the report, as the player's clicks move it on.
  std::vector<win::Rect> places;
  bool hidden_after_reward = false;
  win::headless::SetIdleScript([&] {
    win::Hwnd child = nullptr;
    for (win::Hwnd top = win::GetTopWindow(nullptr); top != nullptr && child == nullptr;
         top = win::GetWindow(top, win::GW_HWNDNEXT))
      if (win::GetWindowLong(top, win::DWL_DLGPROC) ==
          reinterpret_cast<intptr_t>(ClearReportDlgProc))
        for (win::Hwnd h = win::GetWindow(top, win::GW_CHILD); h;
             h = win::GetWindow(h, win::GW_HWNDNEXT))
          if (win::GetClassName(h) == "ChildWindow") child = h;
    if (child != nullptr && !win::IsWindowVisible(child) && places.size() == 3)
      hidden_after_reward = true;
    if (child != nullptr && win::IsWindowVisible(child)) {
      win::Rect r;
      win::GetWindowRect(child, &r);
      win::Point origin{0, 0};
      win::ClientToScreen(win::GetParent(child), &origin);
      r = {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
      if (places.empty() || places.back().left != r.left || places.back().top != r.top ||
          places.back().Width() != r.Width())
        places.push_back(r);
    }
    return campaign_player::Step();
  });
  SetFunds(1000);
  GameImage().SetRewardMoney(8000);
  ShowClearReport(frame_);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_TRUE(places[0].IsEmpty()) << "the greeting is the report's own picture";
  EXPECT_EQ(places[1], (win::Rect{40, 20, 40 + 560, 20 + 320})) << "the results (clr1)";
  EXPECT_EQ(places[2], (win::Rect{164, 56, 164 + 312, 56 + 150})) << "the reward (clr2)";
  // One click after the reward runs the level-ups, skips the blueprints and the new
  // commanders, and shows the closing words with the page picture hidden; the next ends it.
  EXPECT_TRUE(hidden_after_reward);
  EXPECT_EQ(Funds(), 9000);
}

TEST_F(ClearReportTest, TheExerciseRaisesNoLevelWhereAChaptersOperationDoes) {
  // Enough experience for a level in every sortie corps.
  auto give_experience = [] {
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) {
      Corps corps;
      if (corps.Attach(player.GetCorpsSlot(s))) corps.SetExperience(corps.GetExperience() + 100000);
    }
  };
  give_experience();
  const std::vector<int> before = CorpsLevels();
  const int notices = campaign_player::LevelUpsSeen();
  CampaignProgress().SetChapter(0);
  ShowClearReport(frame_);
  EXPECT_EQ(CorpsLevels(), before) << "chapter 0";
  EXPECT_EQ(campaign_player::LevelUpsSeen(), notices);
  CampaignProgress().SetChapter(1);
  ShowClearReport(frame_);
  const std::vector<int> after = CorpsLevels();
  int risen = 0;
  for (size_t i = 0; i < after.size(); ++i) risen += after[i] > before[i];
  EXPECT_GT(risen, 0);
  EXPECT_GE(campaign_player::LevelUpsSeen(), notices + risen)
      << "each level-up shown on the report";
}

}  // namespace clear_report_test_cases
}  // namespace flow_test
