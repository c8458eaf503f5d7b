// The situation graph and the technology windows: the x step and axis label of each turn limit
// (nothing drawn at a limit of 0), no line before the first turn, values above the maximum at
// the top, the selected kind clicked again, buttons closing up; the list's pages (60 make two,
// the second empty), paging dropping the selection, a click on a cell filling the panel and the
// panel icon opening the details.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_blocks.h"
#include "core/messages.h"
#include "info/info_launchers.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "info/situation_window.h"
#include "info/situation_window_probe.h"
#include "info/tech_windows.h"
#include "info/tech_windows_probe.h"
#include "model/carry_over.h"
#include "model/scenario.h"
#include "model/turn_stats.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "model/country.h"
#include "model/technology.h"
#include "tests/info/info_world.h"
#include "tests/support/golden.h"

namespace info_test {
namespace graph_and_tech_test_cases {

using namespace situation_window;

// Writes one byte straight into the scenario block, so a limit must lie in 0 to 255. An open graph
// takes no notice until it gets its next UM_SITUATION_UPDATE, which is why the tests post one
// after calling this.
void SetTurnLimit(int limit) {
  GetScenarioBlock()[ScenarioHeader::kTurnLimit] = static_cast<uint8_t>(limit);
}

class GraphTest : public InfoWorld {
 protected:
  // Runs the message loop dry before handing back the window, so the first update and the button
  // click it simulates are already done when a test looks at the state.
  win::Hwnd ShowGraph() {
    ShowSituationWindow(GetMdiClient());
    win::headless::RunUntilIdle();
    return GetSituationWindow();
  }
};

TEST(SituationTables, StepsAxisLabelsAndSums) {
  // Both steps agree with a fixed width divided by the limit and rounded down: 200 / 30 gives 6
  // and 200 / 7 gives 28.
  EXPECT_EQ(TurnStep(30), 6);
  EXPECT_EQ(TurnStep(7), 28);
  EXPECT_EQ(TurnStep(0), 0) << "no scale without a turn limit";
  struct Case {
    int limit, cell;
  } cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {30, 5}, {50, 9}, {51, 9}, {255, 9}};
  // The expected cells follow (limit - 1) / 5 in whole numbers, held between 0 and 9: 5 gives 0, 6
  // gives 1, 30 gives 5, 50 gives 9, and 51 would give 10 but stays at 9.
  for (const Case& c : cases) EXPECT_EQ(AxisCell(c.limit), c.cell) << c.limit;
  EXPECT_EQ(KindMaximum(0), 60);
  EXPECT_EQ(KindMaximum(6), 15000);
}

TEST_F(GraphTest, TheFirstUpdateShowsTheFirstCountrysTroopCount) {
  win::Hwnd w = ShowGraph();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(w));
  EXPECT_EQ(GetSelectedKind(), 0);
  EXPECT_EQ(GetCountryFlag(1), 1) << "the simulated click on the first button";
  // One point for each turn reached, so the count equals the scenario's turn.
  EXPECT_EQ(GetPointsDrawn(1), Scenario().GetTurn());
  // Kind 0 clicked again does nothing; kind 6 is selected with its sound.
  av::ClearSoundPlayLog();
  ClickIn(w, 230, 50);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(SoundsPlayed().empty());
  ClickIn(w, 230, 220);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetSelectedKind(), 6);
  // The log is not cleared between the two clicks, so this also shows that the second one played a
  // single sound.
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{13}));
}

TEST_F(GraphTest, NoLineBeforeTheFirstTurnNorWithoutATurnLimit) {
  win::Hwnd w = ShowGraph();
  ASSERT_NE(w, nullptr);
  Scenario().SetTurn(0);
  win::PostMessage(w, UM_SITUATION_UPDATE, 0, 0);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetPointsDrawn(1), 0);
  Scenario().SetTurn(4);
  SetTurnLimit(0);
  win::PostMessage(w, UM_SITUATION_UPDATE, 0, 0);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetPointsDrawn(1), 0);
  // The turn is still 4, so the four points come back from the limit alone: a limit of 0 leaves
  // nothing behind in the window.
  SetTurnLimit(20);
  win::PostMessage(w, UM_SITUATION_UPDATE, 0, 0);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetPointsDrawn(1), 4);
}

TEST_F(GraphTest, AValueAboveTheMaximumIsDrawnAtTheTop) {
  TurnStats s;
  s.Attach(0, 1);
  s.SetTroopCount(250);
  // The caller owns the running sum. It has to start at 0 for each line and be passed through the
  // turns in order, as kind 6 adds to it.
  long long running = 0;
  // 250 is far above kind 0's maximum of 60 and still comes back whole; the value is held to the
  // top only when it is drawn.
  EXPECT_EQ(KindValue(0, 0, 1, &running), 250);
  s.SetExperience(100);
  TurnStats next;
  next.Attach(1, 1);
  next.SetExperience(50);
  running = 0;
  EXPECT_EQ(KindValue(6, 0, 1, &running), 100);
  // Turn index 1 holds 50 of its own; with the 100 carried over from index 0 the result is 150.
  EXPECT_EQ(KindValue(6, 1, 1, &running), 150) << "a running sum";
  // On the screen the top of the graph shows the line's colour.
  Scenario().SetTurn(2);
  SetTurnLimit(10);
  win::Hwnd w = ShowGraph();
  ASSERT_NE(w, nullptr);
  win::headless::RunUntilIdle();
  const win::Point top = OnScreen(w, 16, 69);
  const gdi::Surface shot = win::CaptureDesktop();
  // Looks in a small box around the point, so the test does not hang on the exact pixel where the
  // line starts.
  EXPECT_TRUE(golden::HasInk(shot, gdi::Rect{top.x - 1, top.y - 1, top.x + 4, top.y + 3},
                             gdi::Rgb(0, 0, 255)));
}

TEST_F(GraphTest, ACountryLeavingPlayLosesItsButton) {
  win::Hwnd w = ShowGraph();
  ASSERT_NE(w, nullptr);
  std::vector<int> before;
  for (int c = 1; c <= 5; ++c) before.push_back(GetCountryFlag(c));
  // The vector starts with country 1, so index 2 is country 3. A flag of -1 means that the country
  // has no button.
  ASSERT_NE(before[2], -1) << "the ally plays";
  // Clears the control byte in country 3's record directly. No update is posted: the click that
  // follows has to make the window notice the change.
  GetCountryBlock()[CountryRecord::kSize * 3 + CountryRecord::kControl] = 0;
  ClickIn(w, 93, 10);  // the first country's button, toggled off
  win::headless::RunUntilIdle();
  // 0 is a button that is there but switched off, unlike the -1 of a country out of play.
  EXPECT_EQ(GetCountryFlag(1), 0);
  EXPECT_EQ(GetCountryFlag(3), -1);
}

class TechListTest : public InfoWorld {
 protected:
  // Marks the first `count` technologies that can be attached and are below level 11; higher
  // levels are passed over so that the listed count matches `count`. If there are fewer of them
  // than asked for, all of them are marked.
  void SetAcquired(int count) {
    CampaignCarryOver store;
    // The fixture's save already holds acquired technologies, which would otherwise add to the
    // count.
    for (int t = 0; t < tech_windows::kMaxIds; ++t) store.SetTechAcquired(t, 0);
    int set = 0;
    for (int t = 0; t < tech_windows::kMaxIds && set < count; ++t) {
      Technology tech;
      if (!tech.Attach(t) || tech.GetLevel() >= 11) continue;
      store.SetTechAcquired(t, 1);
      ++set;
    }
  }
  win::Hwnd ShowList() {
    win::Hwnd w = GetTechListWindow();
    win::PostMessage(w, UM_TECH_LIST_UPDATE, 0, 0);
    win::headless::RunUntilIdle();
    return w;
  }
};

TEST_F(TechListTest, TheSamplesSixtyOneTechnologiesMakeTwoPages) {
  win::Hwnd w = ShowList();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(w));
  EXPECT_EQ(tech_windows::GetListedCount(), 61);
  EXPECT_EQ(tech_windows::GetLastPage(), 1);
  EXPECT_EQ(tech_windows::GetCurrentPage(), 0);
}

TEST_F(TechListTest, ListedCountsAndPages) {
  struct Case {
    int acquired, last_page;
  } cases[] = {{0, 0}, {59, 0}, {60, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    SetAcquired(c.acquired);
    ShowList();
    // The last page is the count divided by 60, rounded down: 59 gives 0 and 60 gives 1.
    EXPECT_EQ(tech_windows::GetListedCount(), c.acquired);
    EXPECT_EQ(tech_windows::GetLastPage(), c.last_page);
  }
  // Nothing acquired: a click on a cell selects nothing.
  SetAcquired(0);
  win::Hwnd w = ShowList();
  ClickIn(w, 20, 112);
  win::headless::RunUntilIdle();
  EXPECT_EQ(tech_windows::GetSelectedTechnology(), -1);
}

TEST_F(TechListTest, ACellFillsThePanelPagingDropsItAndTheIconOpensTheDetails) {
  win::Hwnd w = ShowList();
  ASSERT_NE(w, nullptr);
  ClickIn(w, 20, 112);
  win::headless::RunUntilIdle();
  // The click lands on the first cell, which on page 0 is entry 0 of the list.
  const int first = tech_windows::ListedId(0);
  EXPECT_EQ(tech_windows::GetSelectedTechnology(), first);
  ClickIn(w, 30, 30);
  win::headless::RunUntilIdle();
  win::Hwnd details = GetTechDetailsWindow();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(details));
  EXPECT_EQ(tech_windows::GetDetailsTechnology(), first);
  win::SendMessage(details, win::WM_CLOSE, 0, 0);  // it lies over the page buttons
  ClickIn(w, 460, 250);                            // page down
  win::headless::RunUntilIdle();
  EXPECT_EQ(tech_windows::GetCurrentPage(), 1);
  EXPECT_EQ(tech_windows::GetSelectedTechnology(), -1);
  // The details window was closed above, so an unchanged update count is what proves that the icon
  // did nothing.
  const int updates = tech_windows::GetDetailsUpdates();
  ClickIn(w, 30, 30);
  win::headless::RunUntilIdle();
  EXPECT_EQ(tech_windows::GetDetailsUpdates(), updates)
      << "nothing selected: the icon opens nothing";
  ClickIn(w, 460, 200);  // page up
  win::headless::RunUntilIdle();
  EXPECT_EQ(tech_windows::GetCurrentPage(), 0);
}

TEST_F(TechListTest, ACapturedTechnologyAppearsInTheOpenListOnItsPage) {
  win::Hwnd w = ShowList();
  ClickIn(w, 460, 250);  // page down
  win::headless::RunUntilIdle();
  ASSERT_EQ(tech_windows::GetCurrentPage(), 1);
  // Technology 7 of the missing ones is a developers' entry ("ｄ") that no list shows.
  CampaignCarryOver().SetTechAcquired(info_save::kMissingTechs[2], 1);
  // Fills the list before it returns, so the checks need no run of the message loop.
  RefreshTechListIfVisible();
  EXPECT_EQ(tech_windows::GetListedCount(), 62);
  EXPECT_EQ(tech_windows::GetCurrentPage(), 1) << "the page kept";
  win::SendMessage(w, win::WM_CLOSE, 0, 0);
  CampaignCarryOver().SetTechAcquired(info_save::kMissingTechs[1], 1);
  RefreshTechListIfVisible();
  // The store now has one more technology, but the count is that of the last fill.
  EXPECT_EQ(tech_windows::GetListedCount(), 62) << "a hidden list is not filled";
}

TEST_F(TechListTest, EveryIdAcquiredKeepsAPageForEachSixty) {
  SetAcquired(tech_windows::kMaxIds);
  win::Hwnd w = ShowList();
  const int listed = tech_windows::GetListedCount();
  ASSERT_GT(listed, 540) << "past the nine pages of old";
  EXPECT_EQ(tech_windows::GetLastPage(), listed / tech_windows::kPerPage);
  // One click for each page, each handled before the next, ends exactly on the last page.
  for (int page = 0; page < tech_windows::GetLastPage(); ++page) {
    ClickIn(w, 460, 250);
    win::headless::RunUntilIdle();
  }
  EXPECT_EQ(tech_windows::GetCurrentPage(), tech_windows::GetLastPage());
  ClickIn(w, 20, 112);
  win::headless::RunUntilIdle();
  // The first cell of page p shows entry p * 60: with 545 listed the last page is 9 and its first
  // entry is 540.
  EXPECT_EQ(tech_windows::GetSelectedTechnology(),
            tech_windows::ListedId(tech_windows::GetLastPage() * 60));
}

}  // namespace graph_and_tech_test_cases
}  // namespace info_test
