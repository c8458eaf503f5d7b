// The facade of the operation windows and the launchers: their guards (a minimised frame, debug
// switch 3, a second detail dialog), the face message's text buffer (cut between whole
// characters, the later deferred message winning), the terrain name packing of
// ShowHexTerrainInfo and the names of damaged classes and buildings, the toggles, the thinking
// window's placement, the centring offsets and the launchers' windows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "campaign/system/system_menu.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/settings.h"
#include "info/arm_details_window.h"
#include "info/arm_details_window_probe.h"
#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/info_launchers.h"
#include "info/info_launchers_probe.h"
#include "info/info_upper_calls.h"
#include "info/info_windows_probe.h"
#include "info/rule_notices.h"
#include "info/terrain_names.h"
#include "info/troop_details.h"
#include "info/turn_start_notice.h"
#include "info/weapon_details.h"
#include "map/occupation_dialog.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "platform/cp932.h"
#include "platform/win/flash_window_log_probe.h"
#include "rules/hex_info.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "ui/message_box_dialog.h"

namespace info_test {
namespace facade_test_cases {

class FacadeTest : public InfoWorld {
 protected:
  // Messages of a kind queued for the window, taken out of the queue.
  static std::vector<win::Message> Take(win::Hwnd w, win::Msg m) {
    std::vector<win::Message> out;
    win::Message msg;
    while (win::PeekMessage(&msg, w, m, m, win::PM_REMOVE)) out.push_back(msg);
    return out;
  }
};

TEST_F(FacadeTest, TheMinimisedFrameAndDebugSwitchThreeShowNothing) {
  win::ClearDialogLog();
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  EXPECT_EQ(ShowGameMessage(frame_, -1, "minimised"), 0);
  EXPECT_EQ(ShowSmallEventNotice(frame_, info_save::kModifiedTroop, NOTICE_AMBUSHED), 0);
  EXPECT_EQ(ShowOccupationNotice(frame_, 1, 0), 0);
  NotifyTurnStart(1);
  EXPECT_TRUE(win::DialogLog().empty()) << "nothing modal over an iconic program";
  EXPECT_TRUE(win::FlashWindowLog().empty());
  win::ShowWindow(frame_, win::SW_SHOWMAXIMIZED);
  SetDebugFlag(3, 1);
  EXPECT_EQ(ShowGameMessage(frame_, -1, "off"), 1);
  EXPECT_TRUE(win::DialogLog().empty());
  ShowGameMessageLater(frame_, -1, "off");
  win::headless::RunFor(200);
  EXPECT_TRUE(win::DialogLog().empty());
  SetDebugFlag(3, 0);
  // The turn-start banner flashes the frame while a person plays, and shows the country.
  NotifyTurnStart(0);
  EXPECT_TRUE(win::DialogLog().empty());
  NotifyTurnStart(1);
  ASSERT_EQ(win::FlashWindowLog().size(), 1u);
  EXPECT_EQ(win::FlashWindowLog()[0].hwnd, frame_);
  ASSERT_EQ(dialog_log::Count(TurnStartDialogProc), 1);
  const auto* notice =
      reinterpret_cast<const TurnStartNotice*>(dialog_log::Of(TurnStartDialogProc)[0].param);
  EXPECT_EQ(notice->country, 1);
  EXPECT_EQ(notice->turn, info_save::kTurn);
  EXPECT_STREQ(notice->name, "新国連軍");
}

TEST_F(FacadeTest, ASecondDetailDialogIsRefused) {
  int inner_troop = -1, inner_weapon = -1;
  // While a sheet is up the player asks for a second one (the script runs again inside that
  // request, so the requests are marked as made first); the refusal's box is clicked away.
  win::headless::SetIdleScript([&] {
    if (win::Hwnd box = dialog_log::Open(MessageBoxDialogProc)) {
      ClickIn(box, kMessageButtonX + 20, kMessageButtonY + 10);
      return true;
    }
    if (win::Hwnd open = dialog_log::Open(TroopDetailDialogProc);
        open != nullptr && inner_troop == -1) {
      inner_troop = -2;
      inner_troop = ShowTroopDetails(open, info_save::kTransport);
      return true;
    }
    if (win::Hwnd open = dialog_log::Open(WeaponDetailDialogProc);
        open != nullptr && inner_weapon == -1) {
      inner_weapon = -2;
      inner_weapon = ShowWeaponDetails(open, 0);
      return true;
    }
    return dialog_log::CloseTheOpenDialog();
  });
  ShowTroopDetails(frame_, info_save::kModifiedTroop);
  EXPECT_EQ(inner_troop, 255);
  ShowWeaponDetails(frame_, 13);
  EXPECT_EQ(inner_weapon & 0xFF, 0) << "silently";
  EXPECT_EQ(dialog_log::Count(TroopDetailDialogProc), 1);
  EXPECT_EQ(dialog_log::Count(WeaponDetailDialogProc), 1);
  // The refusal is the game's own message box over the open sheet.
  ASSERT_EQ(dialog_log::Count(MessageBoxDialogProc), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(dialog_log::Of(MessageBoxDialogProc)[0].param),
               "部隊詳細を２つ開くことはできません!!");
}

TEST_F(FacadeTest, TheFaceMessageKeepsAtMost199BytesBetweenWholeCharacters) {
  win::headless::SetIdleScript(dialog_log::CloseTheOpenDialog);
  // One ASCII byte and then double-byte characters: the 100th would end at byte 201.
  std::string mixed = "a";
  for (int i = 0; i < 120; ++i) mixed += "漢";
  std::string halves = "ab";
  for (int i = 0; i < 120; ++i) halves += "漢";
  struct Case {
    std::string text;
    size_t kept;
  } cases[] = {{std::string(512, 'a'), 199}, {mixed, 199}, {halves, 198}, {"short", 5}};
  for (const Case& c : cases) {
    ShowGameMessage(frame_, 1, c.text.c_str());
    EXPECT_EQ(std::strlen(GetGameMessageText()), c.kept);
    EXPECT_EQ(plat::Cp932CutLength(GetGameMessageText(), 199), c.kept)
        << "ends between two characters";
  }
  // The deferred message: the later one on the same window wins, and shows 100 ms later.
  win::ClearDialogLog();
  ShowGameMessageLater(frame_, 1, "first");
  ShowGameMessageLater(frame_, 2, "second");
  win::headless::RunFor(50);
  EXPECT_TRUE(win::DialogLog().empty());
  win::headless::RunFor(100);
  ASSERT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
  EXPECT_STREQ(GetGameMessageText(), "second");
  EXPECT_EQ(GetGameMessageFace(), 2);
}

TEST_F(FacadeTest, TheTerrainWindowIsToldTheClassTheMarkAndTheName) {
  win::Hwnd land = GetLandFormWindow();
  ASSERT_NE(land, nullptr);
  win::ShowWindow(land, win::SW_SHOWNORMAL);
  Take(land, UM_LANDFORM_UPDATE);
  // An enemy HQ that is a victory target.
  Building b;
  int enemy_hq = -1;
  for (int i = 0; i < kBuildingCount && enemy_hq < 0; ++i)
    if (b.Attach(i) && b.GetOwner() == 2 && b.GetKind() == BUILDING_HEADQUARTERS) enemy_hq = i;
  ASSERT_GE(enemy_hq, 0);
  b.Attach(enemy_hq);
  b.SetVictoryTarget(1);
  b.SetTargetMark(7);
  char building_name[25] = {};
  std::memcpy(building_name, b.GetRecord(), 24);
  struct Case {
    int terrain, building, sight;
    int posted_class, mark;
    const char* name;
  } cases[] = {
      {21, enemy_hq, 0x01, 21, 7, building_name},  // seen by the player: its mark
      {21, enemy_hq, 0x02, 22, 0, building_name},  // unseen: a city without a mark, its own name
      {12, 255, 0, 12, 0, "河川"},
      {0, 255, 0, 0, 0, "進入禁止"},
      {30, 255, 0, 30, 0, "進入禁止"},  // a class past the table, from a damaged map
      {8, 230, 0, 8, 0, "丘"},          // an index that names no building: the terrain's name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HexInfo hex{};
    hex.x = hex.y = 1;
    hex.terrain_class = static_cast<uint8_t>(c.terrain);
    hex.building_index = static_cast<uint8_t>(c.building);
    hex.sight_bits = static_cast<uint8_t>(c.sight);
    EXPECT_EQ(ShowHexTerrainInfo(hex), 1);
    const std::vector<win::Message> posted = Take(land, UM_LANDFORM_UPDATE);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam >> 16, static_cast<win::WParam>(c.posted_class));
    EXPECT_EQ(posted[0].wParam & 0xFFFF, static_cast<win::WParam>(c.mark));
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[0].lParam), c.name);
    EXPECT_LE(std::strlen(GetHexTerrainName()), 24u);
  }
  // Hidden: the name is built, nothing is posted.
  win::ShowWindow(land, win::SW_HIDE);
  HexInfo hex{};
  hex.terrain_class = 14;
  hex.building_index = 255;
  EXPECT_EQ(ShowHexTerrainInfo(hex), 0);
  EXPECT_STREQ(GetHexTerrainName(), "海");
  EXPECT_TRUE(Take(land, UM_LANDFORM_UPDATE).empty());
  EXPECT_EQ(TerrainOrBuildingName(23, 255), "ﾚｰﾀﾞｰ基地");
  // Two buildings' names held at once: each keeps its own.
  int other = -1;
  for (int i = 0; i < kBuildingCount && other < 0; ++i)
    if (i != enemy_hq && b.Attach(i) && b.GetKind() != BUILDING_NONE &&
        std::memcmp(b.GetRecord(), building_name, 24) != 0)
      other = i;
  ASSERT_GE(other, 0);
  const auto hq_name = TerrainOrBuildingName(21, enemy_hq);
  const auto other_name = TerrainOrBuildingName(22, other);
  EXPECT_EQ(std::string(hq_name), building_name);
  EXPECT_NE(std::string(other_name), building_name);
  EXPECT_STREQ(TerrainClassName(-1), "進入禁止");
}

TEST_F(FacadeTest, TheTogglesShowHideAndUpdate) {
  win::Hwnd troop = GetTroopWindow();
  ASSERT_NE(troop, nullptr);
  const bool shown = win::IsWindowVisible(troop);
  ToggleTroopWindow();
  EXPECT_NE(win::IsWindowVisible(troop), shown);
  if (!shown) {
    const auto posted = Take(troop, UM_TROOP_UPDATE);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].lParam, 0xFFFF) << "an empty window until a troop is chosen";
  }
  ToggleTroopWindow();
  EXPECT_EQ(win::IsWindowVisible(troop), shown);
  // Refreshes only reach a visible window.
  win::ShowWindow(troop, win::SW_HIDE);
  Take(troop, UM_TROOP_UPDATE);
  RefreshTroopWindow();
  UpdateTroopWindow(3);
  EXPECT_TRUE(Take(troop, UM_TROOP_UPDATE).empty());
  win::ShowWindow(troop, win::SW_SHOWNORMAL);
  RefreshTroopWindow();
  UpdateTroopWindow(3);
  const auto posted = Take(troop, UM_TROOP_UPDATE);
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].lParam, -1);
  EXPECT_EQ(posted[1].lParam, 3);
  // The operation window: mode 1 refreshes only a visible window, mode 0 toggles it.
  ToggleStrategyInfo(GetMdiClient(), 1);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(GetStrategyInfoWindow()));
  ToggleStrategyInfo(GetMdiClient(), 0);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::IsWindowVisible(GetStrategyInfoWindow()));
  ToggleStrategyInfo(GetMdiClient(), 0);  // now hidden
  ToggleStrategyInfo(GetMdiClient(), 1);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(GetStrategyInfoWindow()));
}

TEST_F(FacadeTest, TheArmDetailsAreDrawnAgainFromTheirFirstPage) {
  EXPECT_EQ(ShowArmDetails(frame_, 1, 600), 1);
  win::headless::RunUntilIdle();
  win::Hwnd arms = GetArmDetailsWindow();
  ASSERT_NE(arms, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(arms));
  EXPECT_EQ(ShowArmDetails(frame_, 0, 0xFFFE), 1);  // a visible window is closed first
  EXPECT_FALSE(win::IsWindowVisible(arms));
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::IsWindowVisible(arms));
  EXPECT_EQ(GetArmDetailsWindow(), arms) << "the same window";
  EXPECT_EQ(arm_details::GetSubject(), 0xFFFE) << "the subject's 16 bits";
  DestroyInfoWindows();
  EXPECT_FALSE(win::IsWindow(arms));
  EXPECT_EQ(GetArmDetailsWindow(), nullptr);
}

TEST_F(FacadeTest, TheThinkingWindowIsPlacedOnTheTroopWindowWhenHiddenOrOffTheDesktop) {
  win::Hwnd thinking = GetThinkingTimeWindow();
  ASSERT_NE(thinking, nullptr);
  const win::Rect troop = ScreenRect(GetTroopWindow());
  UpdateThinkingWindow(1, 1);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::IsWindowVisible(thinking));
  EXPECT_EQ(ScreenRect(thinking).left, troop.left);
  EXPECT_EQ(ScreenRect(thinking).top, troop.top);
  // A visible window inside the desktop stays where the player put it.
  win::SetWindowPos(thinking, nullptr, 300, 200, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  UpdateThinkingWindow(1, 1);
  EXPECT_EQ(ScreenRect(thinking).left, 300);
  // Dragged off the desktop: back to the troop window's corner.
  win::SetWindowPos(thinking, nullptr, -40, 200, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  UpdateThinkingWindow(1, 1);
  EXPECT_EQ(ScreenRect(thinking).left, troop.left);
  win::SetWindowPos(thinking, nullptr, 1024, 200, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  UpdateThinkingWindow(1, 1);
  EXPECT_EQ(ScreenRect(thinking).left, troop.left);
}

TEST_F(FacadeTest, TheCentringOffsets) {
  win::Hwnd small = CreateThinkingTimeWindow(GetMdiClient());  // 256 x 300
  ASSERT_NE(small, nullptr);
  win::Rect frame_client;
  win::GetClientRect(frame_, &frame_client);
  EXPECT_EQ(CenterOffsetOnDesktop(small).x, (1024 - 256) / 2);
  EXPECT_EQ(CenterOffsetOnDesktop(small).y, (768 - 300) / 2);
  EXPECT_EQ(CenterOffsetInFrame(small).x, (frame_client.Width() - 256) / 2);
  win::SetWindowPos(small, nullptr, 0, 0, 2000, 1000, win::SWP_NOMOVE | win::SWP_NOZORDER);
  EXPECT_EQ(CenterOffsetOnDesktop(small).x, 0);
  EXPECT_EQ(CenterOffsetOnDesktop(small).y, 0);
  EXPECT_EQ(CenterOffsetOnDesktop(nullptr).x, 0);
  win::DestroyWindow(small);
}

TEST_F(FacadeTest, TheOperationsWindowsGoAndTheirPlacementsAreKept) {
  win::Hwnd troop = GetTroopWindow();
  win::Hwnd land = GetLandFormWindow();
  win::Hwnd thinking = GetThinkingTimeWindow();
  ASSERT_TRUE(troop && land && thinking);
  win::ShowWindow(troop, win::SW_SHOWNORMAL);
  win::SetWindowPos(troop, nullptr, 333, 111, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  EXPECT_EQ(DestroyMapInfoWindows(), 1);
  EXPECT_FALSE(win::IsWindow(troop));
  EXPECT_FALSE(win::IsWindow(land));
  EXPECT_FALSE(win::IsWindow(thinking));
  EXPECT_EQ(GetTroopWindow(), nullptr);
  EXPECT_EQ(GetLandFormWindow(), nullptr);
  EXPECT_EQ(GetThinkingTimeWindow(), nullptr);
  EXPECT_EQ(GetWindowPlacementEntry(20).x, 333);
  // The next operation's troop window comes back there.
  CreateMapInfoWindows(GetMdiClient());
  win::Point corner{0, 0};
  win::Rect r = ScreenRect(GetTroopWindow());
  corner = {r.left, r.top};
  win::ScreenToClient(GetMdiClient(), &corner);
  EXPECT_EQ(corner.x, 333);
  EXPECT_EQ(corner.y, 111);
}

// The launchers reach the map and the campaign only through what the shell installed: with
// nothing installed the system menu is a screen that ends at once with 0 (the mode is kept as
// asked), the capture is announced by nobody, and the windows run no dialog of those areas.
TEST_F(FacadeTest, WithNothingAboveTheLaunchersRunNoScreenOfTheMapOrTheCampaign) {
  InstallSeam(InfoUpperCalls{});
  win::ClearDialogLog();
  EXPECT_EQ(ShowSystemMenu(frame_, 2), 0);
  EXPECT_EQ(GetSystemMenuMode(), 2);
  EXPECT_EQ(ShowOccupationNotice(frame_, 3, 0), 0);
  EXPECT_EQ(dialog_log::Count(SystemMenuDlgProc), 0);
  EXPECT_EQ(dialog_log::Count(OccupationDialogProc), 0);
  ASSERT_EQ(win::DialogLog().size(), 1u) << "only the system menu's stand-in, ended as it opened";
}

}  // namespace facade_test_cases
}  // namespace info_test
