// The strategy map driven by clicks, as a developer uses it: on its own menu bar, whose titles are
// found on the screen by their ink, "Select" drops its three columns of layers and "敵部隊"
// chosen there moves the check marks, and "説明" shows the legend of the chosen layers; on its
// cells, a click marks the sector on the map view and centres the view on it, a right click
// clears the marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/strategy_map_window.h"
#include "ai/strategy_map_window_probe.h"
#include "ai_world.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "map/view_commands.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/popup_menu_log_probe.h"
#include "platform/win/win.h"

namespace ai_test {
namespace strategy_map_flows_test_cases {

constexpr int kEnemyTroops = 690;  // "敵部隊"

class StrategyMapClicksTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    ResetStrategyMapViewer();
    window_ = OpenStrategyMapWindow(nullptr);
    ASSERT_NE(window_, nullptr);
    ToggleStrategyMapWindow();
    win::headless::RunUntilIdle();
    FindTitles();
  }
  void TearDown() override {
    win::SetPopupMenuPolicy(nullptr);
    win::SetMessageBoxPolicy(nullptr);
    ResetStrategyMapViewer();
    AiWorld::TearDown();
  }
  // The titles of the bar as the screen shows them: runs of dark ink along the bar, a title's
  // letters closer together than the gap between two titles.
  void FindTitles() {
    win::Point origin{0, 0};
    win::ClientToScreen(window_, &origin);
    win::Rect frame;
    win::GetWindowRect(window_, &frame);
    bar_y_ = origin.y - win::GetSystemMetrics(win::SM_CYMENU) / 2;
    const int bar_top = origin.y - win::GetSystemMetrics(win::SM_CYMENU);
    const gdi::Surface& d = win::ComposeDesktop();
    int run_start = -1, last_ink = -100;
    for (int x = frame.left; x < frame.right; ++x) {
      bool ink = false;
      for (int y = bar_top + 1; y < origin.y - 1; ++y) ink |= gdi::ReadPixel(d, x, y) == 0;
      if (!ink) continue;
      if (x - last_ink > 8) {
        if (run_start >= 0) titles_.push_back((run_start + last_ink) / 2);
        run_start = x;
      }
      last_ink = x;
    }
    if (run_start >= 0) titles_.push_back((run_start + last_ink) / 2);
  }
  bool Checked(int id) const {
    return (win::GetMenuState(win::GetMenu(window_), static_cast<unsigned>(id), win::MF_BYCOMMAND) &
            static_cast<int>(win::MF_CHECKED)) != 0;
  }
  void ClickTitle(size_t n) {
    ASSERT_LT(n, titles_.size());
    win::headless::Click(titles_[n], bar_y_);
    win::headless::RunUntilIdle();
  }

  win::Hwnd window_ = nullptr;
  int bar_y_ = 0;
  std::vector<int> titles_;  // the middle of each title's text, left to right
};

TEST_F(StrategyMapClicksTest, SelectEnemyTroopsMovesTheCheckMarks) {
  ASSERT_EQ(titles_.size(), 5u) << "Select, Color, 陣営, 更新, 説明";
  EXPECT_TRUE(Checked(680));
  EXPECT_FALSE(Checked(kEnemyTroops));
  win::PopupMenuCall shown;
  win::SetPopupMenuPolicy([&shown](const win::PopupMenuCall& call) {
    shown = call;
    for (const win::PopupMenuItem& it : call.items)
      if (it.text == "敵部隊") return it.id;
    return 0;
  });
  ClickTitle(0);
  ASSERT_EQ(win::PopupMenuLog().size(), 1u);
  EXPECT_EQ(shown.bar_title, "Select");
  ASSERT_EQ(shown.items.size(), 32u);
  int columns = 1, checked = 0;
  for (const win::PopupMenuItem& it : shown.items) {
    columns += (it.flags & win::MF_MENUBARBREAK) != 0;
    checked += (it.flags & win::MF_CHECKED) != 0;
  }
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(checked, 4) << "the four default layers were marked when it dropped";
  // A fifth layer drops the first one: its mark goes, the new one's comes.
  EXPECT_TRUE(Checked(kEnemyTroops));
  EXPECT_FALSE(Checked(680));
  for (int id : {682, 688, 685}) EXPECT_TRUE(Checked(id)) << id;
  const int* layers = GetSelectedLayers();
  EXPECT_EQ(std::vector<int>(layers, layers + 4), (std::vector<int>{682, 688, 685, kEnemyTroops}));
  // Chosen again, the layer goes and so does its mark.
  ClickTitle(0);
  EXPECT_FALSE(Checked(kEnemyTroops));
  EXPECT_EQ(layers[3], 0);
}

TEST_F(StrategyMapClicksTest, ExplanationShowsTheLegendOfTheChosenLayers) {
  ASSERT_EQ(titles_.size(), 5u);
  win::SetPopupMenuPolicy([](const win::PopupMenuCall&) { return 0; });
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  win::ClearMessageBoxLog();
  ClickTitle(4);
  EXPECT_TRUE(win::PopupMenuLog().empty()) << "a title without a pull-down is a command";
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  const win::MessageBoxCall& box = win::MessageBoxLog()[0];
  EXPECT_EQ(box.caption, "項目内容");
  EXPECT_EQ(box.owner, window_);
  char legend[256];
  BuildStrategyLegend(legend, sizeof legend);
  EXPECT_EQ(box.text, legend);
  EXPECT_NE(box.text.find("建物：A=全体"), std::string::npos);
  EXPECT_NE(box.text.find("戦線確認"), std::string::npos);
}

// The map view stands in as a window that records what it is told.
std::vector<std::pair<win::WParam, win::LParam>>& ViewCommands() {
  static std::vector<std::pair<win::WParam, win::LParam>> commands;
  return commands;
}

win::LResult RecordingViewProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_VIEW_COMMAND) {
    ViewCommands().push_back({wp, lp});
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

TEST_F(StrategyMapClicksTest, ACellClickMarksItsSectorAndCentresTheMapViewARightClickClears) {
  win::WndClass wc;
  wc.lpfnWndProc = RecordingViewProc;
  wc.lpszClassName = "RecordingView";
  ASSERT_NE(win::RegisterClass(wc), 0);
  win::Hwnd view = win::CreateWindowEx(0, "RecordingView", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, nullptr, nullptr);
  SetMapViewWindow(view);
  ViewCommands().clear();
  // The middle of the cell in column 3, row 2, on the screen.
  win::Point p{2 + 3 * GetStrategyCellWidth() + GetStrategyCellWidth() / 2,
               1 + 2 * GetStrategyCellHeight() + GetStrategyCellHeight() / 2};
  win::ClientToScreen(window_, &p);
  win::headless::Click(p.x, p.y);
  win::headless::RunUntilIdle();
  const win::LParam centre = static_cast<win::LParam>((8 * 3 + 4) | ((8 * 2 + 4) << 16));
  EXPECT_EQ(ViewCommands(), (std::vector<std::pair<win::WParam, win::LParam>>{
                                {VIEWCMD_REDRAW, 0}, {VIEWCMD_CENTER_HEX, centre}}));
  int marked = 0;
  MapHex hex;
  for (int i = 0; i < kMapHexCount; ++i) {
    hex.Attach(i);
    marked += hex.HasHighlightMark() != 0;
  }
  EXPECT_EQ(marked, 28) << "the sector's border hexes";
  hex.Attach((8 * 2) * 48 + 8 * 3);
  EXPECT_NE(hex.HasHighlightMark(), 0) << "its corner";
  ViewCommands().clear();
  win::headless::Click(p.x, p.y, win::input::Button::kRight);
  win::headless::RunUntilIdle();
  EXPECT_EQ(ViewCommands(),
            (std::vector<std::pair<win::WParam, win::LParam>>{{VIEWCMD_REDRAW, 0}}));
  marked = 0;
  for (int i = 0; i < kMapHexCount; ++i) {
    hex.Attach(i);
    marked += hex.HasHighlightMark() != 0;
  }
  EXPECT_EQ(marked, 0);
  SetMapViewWindow(nullptr);
}

}  // namespace strategy_map_flows_test_cases
}  // namespace ai_test
