// The strategy-map viewer: its layer list, colours, texts, legend, clicks and commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/strategy_map_window.h"
#include "ai/strategy_map_window_probe.h"
#include "ai_world.h"
#include "platform/win/menu.h"
#include "platform/win/win.h"

namespace ai_test {
namespace strategy_map_test_cases {

// Drives the viewer without a map view or real mouse input. The tests either call its functions
// directly with records they filled themselves, or send its window WM_COMMAND and button messages,
// then read the outcome through its getters, menu marks and the highlight marks on the map. The
// chosen layers, colour mode and analysed country are state shared by the whole viewer, so each
// test starts and ends with a reset.
class StrategyMapTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    ResetStrategyMapViewer();
  }
  void TearDown() override {
    ResetStrategyMapViewer();
    AiWorld::TearDown();
  }
  static std::string Line(int id, const SectorRecord& r) {
    char text[64];
    FormatStrategyLayer(id, r, text, sizeof text);
    return text;
  }
  // Scans the whole map, not just the clicked sector, so a mark left elsewhere also shows up in
  // the count.
  static int HighlightedHexes() {
    int n = 0;
    MapHex hex;
    for (int i = 0; i < kMapHexCount; ++i) {
      hex.Attach(i);
      n += hex.HasHighlightMark() != 0;
    }
    return n;
  }
};

TEST_F(StrategyMapTest, AFifthLayerDropsTheFirstAShownLayerIsRemoved) {
  // The pointer is to the live list, so the same l shows the effect of each later toggle.
  const int* l = GetSelectedLayers();
  EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{680, 682, 688, 685}));
  // The return value is the id that left the list. With four layers shown, 690 pushes out 680 and
  // the rest move up one place.
  EXPECT_EQ(ToggleLayerSelection(690), 680);
  EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{682, 688, 685, 690}));
  // Removing a layer from the middle closes the gap, so the free slot, a 0, is at the end.
  EXPECT_EQ(ToggleLayerSelection(688), 688);
  EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{682, 685, 690, 0}));
  // 700 takes the free slot and nothing has to leave, hence the 0.
  EXPECT_EQ(ToggleLayerSelection(700), 0);
  EXPECT_EQ(l[3], 700);
}

TEST_F(StrategyMapTest, ColourIndexPerMode) {
  ASSERT_NE(OpenStrategyMapWindow(nullptr), nullptr);  // made with an evaluation of its own
  SetAnalysedCountry(2);
  SectorRecord* t = GetSectorTable();
  // Wipes what the window's evaluation left, so only the fields set below can decide a colour.
  std::memset(t, 0, sizeof(SectorRecord) * kSectorRecords);
  t[0].front_flags = SECTOR_FRONT | SECTOR_ALERT;
  t[1].dominant = 2;
  t[2].front_flags = SECTOR_ASSAULT | SECTOR_FRONT;
  t[3].dominant = 3;
  t[4].sides[SIDE_FRIENDLY].machines[0] = 5;
  t[4].sides[SIDE_HOSTILE].attack[0] = 9;
  t[5].sides[SIDE_FRIENDLY].machines[0] = 9;
  t[5].sides[SIDE_FRIENDLY].attack[0] = 9;
  t[5].sides[SIDE_HOSTILE].machines[0] = 4;
  // In mode 3, assault takes precedence over front (record 2 gives 5), and a sector held by the
  // analysed country gets 8 while another country's gets 0. Mode 4 gives the dominant country's
  // own number. Record 60 was left all zero and gets 0.
  struct Case {
    int mode, record, colour;
  } cases[] = {
      {3, 0, 2}, {3, 1, 8}, {3, 2, 5}, {3, 3, 0}, {4, 3, 3}, {4, 1, 2}, {6, 4, 2},
      {6, 5, 6}, {6, 3, 0}, {7, 5, 0}, {5, 5, 6}, {0, 0, 0}, {1, 0, 0}, {3, 60, 0},
  };
  for (const Case& c : cases) {
    // A mode is chosen by command 650 plus its number, so mode 3 is 653.
    win::SendMessage(GetStrategyMapWindow(), win::WM_COMMAND,
                     static_cast<win::WParam>(650 + c.mode), 0);
    SetAnalysedCountry(2);
    EXPECT_EQ(SectorColorIndex(c.record), c.colour) << c.mode << " " << c.record;
  }
}

TEST_F(StrategyMapTest, LayerTextsOfAKnownRecord) {
  // Starts zeroed, so fields not set here print as 0, such as the S of layer 682.
  SectorRecord r{};
  r.friendly_buildings[SB_ALL] = 3;
  r.hostile_buildings[SB_ALL] = 2;
  r.airport_reach = 48;
  r.city_reach = 1;
  r.front_flags = SECTOR_FRONT | SECTOR_DEFENCE;
  r.sides[SIDE_FRIENDLY].troops = 4;
  r.sides[SIDE_HOSTILE].troops = 7;
  r.sides[SIDE_FRIENDLY].recon_troops = 1;
  r.danger = 123;
  r.enemy_direction = 45;
  for (uint8_t& s : r.sight) s = 64;
  // The first number is the sum of both sides: 3 friendly and 2 hostile buildings give 5.
  EXPECT_EQ(Line(680, r), " 5A 3U 2E");
  EXPECT_EQ(Line(682, r), "48A 1T 0S");
  EXPECT_EQ(Line(683, r), " 0R 0S 0D");
  EXPECT_EQ(Line(684, r), " 123  45");
  EXPECT_EQ(Line(685, r), "戦防");
  EXPECT_EQ(Line(688, r), " 4U 7E 0F");
  EXPECT_EQ(Line(703, r), "偵 1 0 0");
  for (int id : {708, 709, 710}) EXPECT_EQ(Line(id, r), "---------");
  // Sight is not printed as the raw count: 64 comes out as 133. The four numbers take three
  // characters each, with nothing between them.
  EXPECT_EQ(Line(711, r), "133133133133");
  EXPECT_EQ(Line(999, r), "");
}

TEST_F(StrategyMapTest, TheLegendFollowsTheLayersAndTheMode) {
  char text[256];
  // These four are the layers shown after a reset, so toggling each once empties the list.
  for (int id : {680, 682, 688, 685}) ToggleLayerSelection(id);
  BuildStrategyLegend(text, sizeof text);
  EXPECT_STREQ(text, "") << "no layer and mode 0: an empty box";
  ToggleLayerSelection(683);
  ToggleLayerSelection(684);
  BuildStrategyLegend(text, sizeof text);
  EXPECT_STREQ(text, "地形  R=陸率,S=海率,D=防御率危険指数  敵方向指数\n");
  // With a colour mode its legend follows; a buffer just large enough holds the whole text, and
  // one byte less loses only the last byte.
  ASSERT_NE(OpenStrategyMapWindow(nullptr), nullptr);
  win::SendMessage(GetStrategyMapWindow(), win::WM_COMMAND, static_cast<win::WParam>(650 + 3), 0);
  BuildStrategyLegend(text, sizeof text);
  const std::string whole = text;
  ASSERT_NE(whole.find("戦線"), std::string::npos);
  // One byte more than the text, for the terminator. The 'x' filling means a missing terminator
  // can't pass unnoticed as a zero already there.
  std::vector<char> exact(whole.size() + 1, 'x');
  BuildStrategyLegend(exact.data(), exact.size());
  EXPECT_EQ(std::string(exact.data()), whole);
  std::vector<char> short_one(whole.size(), 'x');
  BuildStrategyLegend(short_one.data(), short_one.size());
  EXPECT_EQ(std::string(short_one.data()), whole.substr(0, whole.size() - 1));
}

// Commands outside the tables go to the default procedure: mode 10 has no row, countries 6 to 8
// are not played.
TEST_F(StrategyMapTest, CommandsOutsideTheTablesAreNotTaken) {
  win::Hwnd w = OpenStrategyMapWindow(nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(win::IsWindowVisible(w)) << "made hidden";
  ToggleStrategyMapWindow();
  EXPECT_TRUE(win::IsWindowVisible(w));
  // Moves the mode off 0 first, so that an ignored command can be told from one that resets the
  // mode.
  win::SendMessage(w, win::WM_COMMAND, 653, 0);
  EXPECT_EQ(GetStrategyColourMode(), 3);
  win::SendMessage(w, win::WM_COMMAND, 660, 0);
  EXPECT_EQ(GetStrategyColourMode(), 3);
  win::SendMessage(w, win::WM_COMMAND, 673, 0);
  EXPECT_EQ(GetAnalysedCountry(), 3);
  // A country's command is 670 plus its number, so these would be countries 6 to 8.
  for (int id : {676, 677, 678})
    win::SendMessage(w, win::WM_COMMAND, static_cast<win::WParam>(id), 0);
  EXPECT_EQ(GetAnalysedCountry(), 3);
  // The check mark follows the mode: it is on 653, and 650 no longer has it.
  EXPECT_NE(win::GetMenuState(win::GetMenu(w), 653, win::MF_BYCOMMAND) &
                static_cast<int>(win::MF_CHECKED),
            0);
  EXPECT_EQ(win::GetMenuState(win::GetMenu(w), 650, win::MF_BYCOMMAND) &
                static_cast<int>(win::MF_CHECKED),
            0);
}

// The commands' bands end where the menus do: the first and last layer (680, 711), colour
// mode (650, 659) and country (671, 675) are taken, the ids just beyond them are not.
TEST_F(StrategyMapTest, TheFirstAndLastIdOfEveryMenuAreTaken) {
  win::Hwnd w = OpenStrategyMapWindow(nullptr);
  ASSERT_NE(w, nullptr);
  const int* l = GetSelectedLayers();
  win::SendMessage(w, win::WM_COMMAND, 680, 0);  // shown: removed
  EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{682, 688, 685, 0}));
  win::SendMessage(w, win::WM_COMMAND, 711, 0);
  EXPECT_EQ(l[3], 711);
  // The list is full here, so taking either id would push out 682 and show in the comparison.
  for (int id : {679, 712}) win::SendMessage(w, win::WM_COMMAND, static_cast<win::WParam>(id), 0);
  EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{682, 688, 685, 711}));
  win::SendMessage(w, win::WM_COMMAND, 659, 0);
  EXPECT_EQ(GetStrategyColourMode(), 9);
  win::SendMessage(w, win::WM_COMMAND, 650, 0);
  EXPECT_EQ(GetStrategyColourMode(), 0);
  win::SendMessage(w, win::WM_COMMAND, 649, 0);
  EXPECT_EQ(GetStrategyColourMode(), 0);
  win::SendMessage(w, win::WM_COMMAND, 675, 0);
  EXPECT_EQ(GetAnalysedCountry(), 5);
  win::SendMessage(w, win::WM_COMMAND, 671, 0);
  EXPECT_EQ(GetAnalysedCountry(), 1);
  // Would select country 0 if the band began one id too early.
  win::SendMessage(w, win::WM_COMMAND, 670, 0);
  EXPECT_EQ(GetAnalysedCountry(), 1);
}

// A click picks the cell under it as painted; the margin selects cell 0; a right click clears
// every highlight mark, others' too.
TEST_F(StrategyMapTest, ClicksMarkTheSectorBorderAndARightClickClears) {
  win::Hwnd w = OpenStrategyMapWindow(nullptr);
  ASSERT_NE(w, nullptr);
  // Packs the position as the mouse messages carry it, x in the low 16 bits and y above them.
  auto click = [&](int x, int y) {
    win::SendMessage(w, win::WM_LBUTTONDOWN, 0, static_cast<win::LParam>((x & 0xFFFF) | (y << 16)));
  };
  MapHex hex;
  // A mark on the last hex of the 48 by 48 map, far from the sector clicked next.
  hex.Attach(47 * 48 + 47);
  hex.SetHighlightMark();
  click(0, 0);
  // The border of an 8 by 8 sector is 4 * 8 - 4 = 28 hexes. The count also shows that a click
  // drops earlier marks, as the one set above would make it 29.
  EXPECT_EQ(HighlightedHexes(), 28);
  hex.Attach(0);
  EXPECT_NE(hex.HasHighlightMark(), 0);
  // The bottom of the cell in column 2, row 4, as painted: its block's corner is (16, 32).
  click(2 + 2 * GetStrategyCellWidth() + 1, 1 + 5 * GetStrategyCellHeight() - 2);
  EXPECT_EQ(HighlightedHexes(), 28);
  hex.Attach(32 * 48 + 16);
  EXPECT_NE(hex.HasHighlightMark(), 0);
  // The opposite corner of the same block: (16 + 7, 32 + 7).
  hex.Attach(39 * 48 + 23);
  EXPECT_NE(hex.HasHighlightMark(), 0);
  // The position sent is 0, away from the marked sector, as the clearing does not depend on where
  // the click lands.
  win::SendMessage(w, win::WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(HighlightedHexes(), 0);
  click(100000, 100000);
  EXPECT_EQ(HighlightedHexes(), 0) << "beyond the eighth column and row nothing happens";
}

}  // namespace strategy_map_test_cases
}  // namespace ai_test
