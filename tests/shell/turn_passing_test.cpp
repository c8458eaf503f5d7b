// Turns passing as players pass them, from the program's entry point by scripted clicks on the
// map view, the command menu and the boxes: in the exercise, 自勢力ターン終了 on the map's command
// menu ends country 1's turn, the computer plays country 2's, and country 1's next turn opens
// with the view on its HQ; in the sample hot-seat game the turn goes from country 1 to country 4
// and back, each side's troops answering clicks in their own turn only; and the capture of the
// last enemy HQ, which ends the map, fires the elimination and map-won triggers before the frame
// hears that the operation has ended.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "campaign/title/title_parts.h"
#include "core/chosen_file.h"
#include "core/debug_flags.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "map/map_view_state.h"
#include "map/order_context.h"
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/gdi/surface.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/profile.h"
#include "platform/win/desktop.h"
#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/sight.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"
#include "shell/app_main.h"
#include "shell/game_flow.h"
#include "tests/rules/playthrough_play.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace flow_test {
namespace turn_passing_test_cases {

using win::headless::FileDialogAction;

class TurnPassingTest : public FlowWorld {
 protected:
  static int RunProgram() { return WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL); }
  static win::Hwnd MapChild() {
    return GetMapViewWindow() ? win::GetDlgItem(GetMapViewWindow(), 5000) : nullptr;
  }
  // The point of the map child's client area inside the hex, searched on a 4-pixel grid;
  // (-1, -1) when the hex is not in view.
  static win::Point PointOfHex(int x, int y) {
    win::Rect rc;
    win::GetClientRect(MapChild(), &rc);
    const uint16_t want = static_cast<uint16_t>(x | (y << 8));
    for (int py = 2; py + 4 < rc.bottom; py += 4)
      for (int px = 2; px + 4 < rc.right; px += 4)
        if (HexUnderPoint(px, py) == want && HexUnderPoint(px + 4, py) == want &&
            HexUnderPoint(px, py + 4) == want)
          return {px + 2, py + 2};
    return {-1, -1};
  }
  // A click on the hex, scrolled into view first; false when it cannot be shown.
  static bool ClickHex(uint16_t place, win::input::Button button = win::input::Button::kLeft) {
    ShowHexInView(place & 0xFF, place >> 8, VIEWCMD_CENTER_HEX);
    win::headless::RunUntilIdle();
    win::Point p = PointOfHex(place & 0xFF, place >> 8);
    if (p.x < 0) return false;
    win::ClientToScreen(MapChild(), &p);
    win::headless::Click(p.x, p.y, button);
    win::headless::RunUntilIdle();
    return true;
  }
  // The first troop of the country standing on the map.
  static uint16_t TroopOf(int country) {
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country &&
          !(t.GetStatus() & TROOP_UNDEPLOYED))
        return static_cast<uint16_t>(i);
    }
    return TROOP_NONE;
  }
  static uint16_t PlaceOf(uint16_t troop) {
    Troop t;
    t.Attach(troop);
    return t.GetPosition();
  }
  // Whether a left click on the troop selects it; a selection is taken back with a right click.
  static bool SelectableByClick(uint16_t troop) {
    if (!ClickHex(PlaceOf(troop))) return false;
    const bool selected = GetOrderState() == ORDER_SELECTED && GetOrderContext()->troop == troop;
    if (GetOrderState() != ORDER_IDLE) ClickHex(PlaceOf(troop), win::input::Button::kRight);
    return selected;
  }
  // The player's turn, quiet: its own, no box or menu on show, no order going on.
  static bool QuietTurnOf(int country) {
    return GetMapViewWindow() && GetCurrentCountry() == country && !IsComputerTurn() &&
           ShownDialog() == nullptr && GetOrderState() == ORDER_IDLE;
  }
  static bool HqInView() {
    const uint16_t hq = CountryRow(1).FindHeadquarters();
    return hq != 0xFFFF && PointOfHex(hq & 0xFF, hq >> 8).x >= 0;
  }
  static Country CountryRow(int c) {
    Country row;
    row.Attach(c);
    return row;
  }
  // The title's load of the sample hot-seat game.
  void LoadHotSeatFromTheTitle() {
    std::filesystem::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                               InSet(std::string("GData/") + hotseat::kFileName),
                               std::filesystem::copy_options::overwrite_existing);
    // A player who has begun a campaign before: the title's load is open to them.
    os::WritePrivateProfileString(GetSettingsSection(), "RunningCamp", "1",
                                  InSet("VKTZ2.INI").string().c_str());
    QueueTitleAnswer(IDM_TITLE_LOAD);
    // The load dialog's choice, once the title's menu is up.
    ThenWhen([] {
      win::Hwnd d = ShownDialog();
      if (d == nullptr ||
          win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TitleMenuDlgProc))
        return false;
      win::headless::PlayFileDialog(
          {FileDialogAction::Select(hotseat::kFileName), FileDialogAction::Ok()});
      return true;
    });
  }
  // Back to the title with Ctrl+C and out of the program.
  void ThenLeave() {
    Then([] {
      QueueTitleAnswer(IDM_TITLE_EXIT);
      win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    });
    ThenAnswerFrameBox(win::VK_RETURN);
  }
};

TEST_F(TurnPassingTest, TheCommandMenusEndTurnPlaysTheComputersTurnAndBringsCountryOneBackOnItsHq) {
  QueueTitleAnswer(IDM_TITLE_START);
  // The set-up turn: the commanders placed on the HQs, the turn ended.
  ThenWhen([] {
    if (!GetMapViewWindow() || GetBkWindow() != nullptr || Scenario().GetTurn() != 0) return false;
    playthrough::PlaceCommanders();
    return EndTurn() == 1;
  });
  bool hq_in_view_at_first = false;
  ThenWhen([&] {
    if (!QuietTurnOf(1) || Scenario().GetTurn() != 1) return false;
    hq_in_view_at_first = HqInView();
    // A right click on the map: the command menu.
    win::Rect rc;
    win::GetClientRect(MapChild(), &rc);
    win::Point p{rc.right / 2, rc.bottom / 2};
    win::ClientToScreen(MapChild(), &p);
    win::headless::Click(p.x, p.y, win::input::Button::kRight);
    return true;
  });
  // The menu's first item, 自勢力ターン終了, under the mouse and clicked.
  win::Rect menu{};
  ThenWhen([&] {
    win::Hwnd m = ShownDialog();
    if (m == nullptr || win::GetWindowOwner(m) != PeekFrameWindow()) return false;
    win::GetWindowRect(m, &menu);
    win::headless::MoveMouse(menu.left + 60, menu.top + 8 + 12);
    return true;
  });
  ThenWhen([&] {
    if (ShownDialog() == nullptr) return false;
    win::headless::Click(menu.left + 60, menu.top + 8 + 12);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);  // "ターンを終了しますか"
  bool back_on_hq = false;
  int turn_back = 0;
  ThenWhen([&] {
    if (!QuietTurnOf(1) || Scenario().GetTurn() < 2) return false;
    turn_back = Scenario().GetTurn();
    back_on_hq = HqInView();
    return true;
  });
  ThenLeave();

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(hq_in_view_at_first);
  EXPECT_EQ(turn_back, 2) << "country 2's turn came and went in between";
  EXPECT_TRUE(back_on_hq) << "country 1's next turn opens on its HQ";
  EXPECT_NE(CountryRow(2).GetControl(), CONTROL_HUMAN);
}

TEST_F(TurnPassingTest, InTheHotSeatGameTheTurnGoesFromCountryOneToFourAndBack) {
  LoadHotSeatFromTheTitle();
  struct Seen {
    int turn = 0;
    bool own = false, others = true;
  };
  std::vector<Seen> seen;
  auto look_and_end = [&](int country, int other) {
    return [&seen, country, other] {
      if (!QuietTurnOf(country) || GetBkWindow() != nullptr) return false;
      seen.push_back({Scenario().GetTurn(), SelectableByClick(TroopOf(country)),
                      SelectableByClick(TroopOf(other))});
      win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
      return true;
    };
  };
  ThenWhen(look_and_end(hotseat::kFirst, hotseat::kSecond));
  ThenAnswerFrameBox(win::VK_RETURN);
  ThenWhen(look_and_end(hotseat::kSecond, hotseat::kFirst));
  ThenAnswerFrameBox(win::VK_RETURN);
  ThenWhen([&] {
    if (!QuietTurnOf(hotseat::kFirst) || Scenario().GetTurn() != 2) return false;
    seen.push_back({2, SelectableByClick(TroopOf(hotseat::kFirst)),
                    SelectableByClick(TroopOf(hotseat::kSecond))});
    return true;
  });
  ThenLeave();

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());
  ASSERT_EQ(seen.size(), 3u);
  const int turns[3] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].turn, turns[i]);
    EXPECT_TRUE(seen[i].own) << "the side whose turn it is selects its troop";
    EXPECT_FALSE(seen[i].others) << "the other side's troop answers no click";
  }
}

// In the hot-seat game each side's turn opens on its own side of the map: country 4's first turn
// on its HQ, with the map window's country box already naming it when its first box (the
// victory conditions) comes up; each side's next turn where that side's last turn left the view;
// and 司令部に戻る in country 4's turn brings the view to country 4's HQ.
class HotSeatViewTest : public TurnPassingTest {
 protected:
  static bool InView(uint16_t place) {
    return place != 0xFFFF && PointOfHex(place & 0xFF, place >> 8).x >= 0;
  }
  static uint32_t Origin() { return static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1)); }
  // The country panel of the map window's bottom bar as the desktop shows it now.
  static std::vector<gdi::ColorRef> CountryBox() {
    const win::Hwnd view = GetMapViewWindow();
    win::Rect rc;
    win::GetClientRect(view, &rc);
    win::Point corner{rc.right - 500, rc.bottom - 28};
    win::ClientToScreen(view, &corner);
    const gdi::Surface shot = win::CaptureDesktop();
    std::vector<gdi::ColorRef> pixels;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 156; ++x)
        pixels.push_back(gdi::ReadPixel(shot, corner.x + x, corner.y + y));
    return pixels;
  }
  static bool BoxOfTurnStartShown() {
    const win::Hwnd d = ShownDialog();
    return d != nullptr && win::GetWindowLong(d, win::DWL_DLGPROC) ==
                               reinterpret_cast<intptr_t>(GameMessageDialogProc);
  }
};

TEST_F(HotSeatViewTest, EachSidesTurnOpensOnItsOwnSideAndItsBoxesComeWithItsName) {
  LoadHotSeatFromTheTitle();
  const uint16_t second_hq =
      static_cast<uint16_t>(hotseat::kSecondHqX | (hotseat::kSecondHqY << 8));
  const uint16_t first_hq = CountryRow(hotseat::kFirst).FindHeadquarters();
  // Country 1, turn 1: the view on its HQ, away from country 4's; then looked at somewhere else.
  bool second_hq_hidden_at_first = false;
  std::vector<gdi::ColorRef> first_box;
  uint32_t first_origin = 0;
  ThenWhen([&] {
    if (!QuietTurnOf(hotseat::kFirst) || GetBkWindow() != nullptr) return false;
    second_hq_hidden_at_first = !InView(second_hq);
    first_box = CountryBox();
    ShowHexInView(20, 20, VIEWCMD_CENTER_HEX);
    win::headless::RunUntilIdle();
    first_origin = Origin();
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  // Country 4's first box: the view and the country box are country 4's already.
  bool box_seen = false, second_hq_in_view_at_its_box = false;
  std::vector<gdi::ColorRef> second_box_at_its_box;
  ThenWhen([&] {
    if (GetCurrentCountry() != hotseat::kSecond || !BoxOfTurnStartShown()) return false;
    box_seen = true;
    second_hq_in_view_at_its_box = InView(second_hq);
    second_box_at_its_box = CountryBox();
    return true;
  });
  // Country 4's turn: its box and its view, looked at somewhere else, then its turn ended.
  std::vector<gdi::ColorRef> second_box;
  uint32_t second_origin = 0;
  ThenWhen([&] {
    if (!QuietTurnOf(hotseat::kSecond)) return false;
    second_box = CountryBox();
    ShowHexInView(25, 25, VIEWCMD_CENTER_HEX);
    win::headless::RunUntilIdle();
    second_origin = Origin();
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  // Country 1, turn 2: where its first turn left the view.
  uint32_t first_origin_again = 0;
  ThenWhen([&] {
    if (!QuietTurnOf(hotseat::kFirst) || Scenario().GetTurn() != 2) return false;
    first_origin_again = Origin();
    win::PostMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_END_TURN, 0);
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  // Country 4, turn 2: where its first turn left the view; 司令部に戻る brings its own HQ.
  uint32_t second_origin_again = 0;
  bool back_to_second_hq = false, first_hq_after_back = true;
  ThenWhen([&] {
    if (!QuietTurnOf(hotseat::kSecond) || Scenario().GetTurn() != 2) return false;
    second_origin_again = Origin();
    ShowHexInView(25, 25, VIEWCMD_CENTER_HEX);
    win::SendMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_BACK_TO_HQ, 0);
    win::headless::RunUntilIdle();
    back_to_second_hq = InView(second_hq);
    first_hq_after_back = InView(first_hq);
    return true;
  });
  ThenLeave();

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(StepsDone());
  ASSERT_TRUE(second_hq_hidden_at_first) << "the sample's two HQs lie apart";
  ASSERT_TRUE(box_seen);
  EXPECT_TRUE(second_hq_in_view_at_its_box) << "country 4's first turn opens on its HQ";
  EXPECT_TRUE(second_box_at_its_box == second_box)
      << "the country box names country 4 when its first box comes up";
  EXPECT_FALSE(second_box == first_box);
  EXPECT_EQ(first_origin_again, first_origin);
  EXPECT_EQ(second_origin_again, second_origin);
  EXPECT_NE(second_origin, first_origin);
  EXPECT_TRUE(back_to_second_hq);
  EXPECT_FALSE(first_hq_after_back);
}

// The sample hot-seat game loaded from the frame, with scenario events that set a flag each
// for the elimination and the map-won triggers, and a frame that notes which flags were set
// when the operation's end reached it.
class HqCaptureTest : public TurnPassingTest {
 protected:
  static constexpr int kEliminatedFlag = 7, kWonFlag = 8;
  void SetUp() override {
    TurnPassingTest::SetUp();
    if (HasFatalFailure()) return;
    std::shared_ptr<Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] {
      return steps->RunNext() || answers->Step() || dialog_log::ClickAwayANotice();
    });
    std::filesystem::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                               InSet(std::string("GData/") + hotseat::kFileName),
                               std::filesystem::copy_options::overwrite_existing);
    StartFrameWithoutTitle();
    if (HasFatalFailure()) return;
    SetChosenFile(InSet(std::string("GData/") + hotseat::kFileName).string().c_str());
    ASSERT_EQ(LoadSavedGame(), 1);
    win::headless::RunFor(100);
    uint8_t* eliminated = Event(40, TRIGGER_COUNTRY_ELIMINATED, kEliminatedFlag);
    eliminated[ScenarioEventRecord::kCountryA] = 1;  // country 1's side left alone
    eliminated[ScenarioEventRecord::kCountryB] = COUNTRY_NONE;
    Event(41, TRIGGER_NONE, kWonFlag)[ScenarioEventRecord::kTiming] = 2;
    g_ended.clear();
    g_frame_proc = reinterpret_cast<win::WndProc>(win::GetWindowLong(frame_, win::GWL_WNDPROC));
    win::SetWindowLong(frame_, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&NotingFrameProc));
  }
  static uint8_t* Event(int e, int trigger, int flag) {
    uint8_t* row = GetScenarioBlock() + ScenarioHeader::kSize + ScenarioEventRecord::kSize * e;
    row[ScenarioEventRecord::kTrigger] = static_cast<uint8_t>(trigger);
    model::SetU16(row, ScenarioEventRecord::kHex, 0xFFFF);
    row[ScenarioEventRecord::kFlagToSet] = static_cast<uint8_t>(flag);
    row[ScenarioEventRecord::kFlagValue] = 1;
    row[ScenarioEventRecord::kNextEvent] = 255;
    return row;
  }
  struct Ended {
    win::LParam result;
    bool eliminated, won;
  };
  static inline std::vector<Ended> g_ended;
  static inline win::WndProc g_frame_proc = nullptr;
  // The operation's end is noted and kept from the frame: the test ends on the map.
  static win::LResult NotingFrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
    if (m == UM_GAME_FLOW && wp == GAME_FLOW_OPERATION_ENDED) {
      g_ended.push_back(
          {lp, Scenario().IsFlagSet(kEliminatedFlag) != 0, Scenario().IsFlagSet(kWonFlag) != 0});
      return 0;
    }
    return win::CallWindowProc(g_frame_proc, h, m, wp, lp);
  }
};

TEST_F(HqCaptureTest, TakingTheLastEnemyHqFiresEliminationAndMapWonBeforeTheOperationEnds) {
  // Country 1's infantry next to country 4's only HQ.
  const uint16_t hq = static_cast<uint16_t>(hotseat::kSecondHqX | (hotseat::kSecondHqY << 8));
  uint16_t infantry = TROOP_NONE;
  Troop t;
  for (int i = 0; i < kTroopCount && infantry == TROOP_NONE; ++i)
    if (t.Attach(i) && t.GetCountry() == 1 && t.GetWeaponId() == W_INFANTRY)
      infantry = static_cast<uint16_t>(i);
  ASSERT_NE(infantry, TROOP_NONE);
  uint16_t beside = 0xFFFF;
  for (int d = 0; d < 6 && beside == 0xFFFF; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(hotseat::kSecondHqX, hotseat::kSecondHqY, d, &nx, &ny);
    MapHex hex;
    if (hex.AttachPos(static_cast<uint16_t>(nx | (ny << 8))) && hex.GetTroop() == TROOP_NONE) {
      beside = static_cast<uint16_t>(nx | (ny << 8));
      RemoveTroopFromMap(infantry);
      t.Attach(infantry);
      t.RemoveStatus(TROOP_UNDEPLOYED);
      t.SetPosition(beside);
      hex.SetTroop(infantry);
      hex.SetTroopWeapon(W_INFANTRY);
      hex.SetTroopCountry(1);
      hex.SetTroopStrength(t.GetStrength());
    }
  }
  ASSERT_NE(beside, 0xFFFF) << "a free hex beside the HQ";
  RebuildSight();
  RedrawMapView();
  // Selected, moved onto the HQ, confirmed there.
  ASSERT_TRUE(ClickHex(beside));
  ASSERT_EQ(GetOrderState(), ORDER_SELECTED);
  ASSERT_TRUE(ClickHex(hq));
  for (int tick = 0; tick < 200 && GetOrderState() == ORDER_MOVING; ++tick)
    win::headless::RunFor(20);
  ASSERT_EQ(GetOrderState(), ORDER_TARGETED);
  EXPECT_TRUE(g_ended.empty());
  ASSERT_TRUE(ClickHex(hq));
  win::headless::RunUntilIdle();

  MapHex taken;
  ASSERT_TRUE(taken.AttachPos(hq));
  EXPECT_EQ(taken.GetOwner(), 1) << "the HQ taken";
  EXPECT_EQ(CountryRow(4).GetState(), COUNTRY_ELIMINATED);
  EXPECT_TRUE(PlayerHasWon());
  ASSERT_EQ(g_ended.size(), 1u) << "the frame hears of the end once";
  EXPECT_EQ(g_ended[0].result, 1);
  EXPECT_TRUE(g_ended[0].eliminated) << "trigger 11 fired before";
  EXPECT_TRUE(g_ended[0].won) << "trigger 17 fired before";
}

}  // namespace turn_passing_test_cases
}  // namespace flow_test
