// The load list, formation and arm details windows: the rows of a transport (only the troops
// found, eight at most), the boarding classes, the sound of every paint and the close strip;
// the formation's movement bar, mode clicks and close button; the arm details browsing without
// touching the troop's set, applying on a base, and the tabs that do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/messages.h"
#include "info/arm_details_window.h"
#include "info/arm_details_window_probe.h"
#include "info/formation_window.h"
#include "info/info_launchers.h"
#include "info/load_list_window.h"
#include "map/hex_marks.h"
#include "map/order_context.h"
#include "media/wave_player.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/win.h"
#include "rules/troop_queries.h"
#include "tests/info/info_world.h"
#include "tools/sampledata/data_builders.h"

namespace info_test {
namespace carried_windows_test_cases {

// Drives the windows with clicks at client coordinates and with sent commands, then checks the
// troop records, the map marks, the queued messages and the log of played sounds. The usual order
// is to set a troop up, open the window, run the message queue until idle and only then look,
// because painting and its sounds come through messages. The sound log is shared and keeps
// growing, so it is cleared just before a step whose sounds are compared. The plain TEST cases
// need no window and call the table functions directly.
class CarriedWindowsTest : public InfoWorld {
 protected:
  // Messages of a kind queued for the window, taken out of the queue.
  static int TakeCount(win::Hwnd w, win::Msg m) {
    int n = 0;
    // The filter gives m as both lowest and highest message, so other kinds stay queued for the
    // window.
    win::Message msg;
    while (win::PeekMessage(&msg, w, m, m, win::PM_REMOVE)) ++n;
    return n;
  }
  // Hexes the selected troop's range marks as reached.
  static int ReachMarks() {
    int n = 0;
    for (int i = 0; i < kMapHexCount; ++i) n += MapHex(i).HasReachMark() ? 1 : 0;
    return n;
  }
  // Lets both wipes of a page change run out.
  static void RunWipes() {
    // The bound of 200 rounds, 4000 in all, keeps a wipe that never ends from hanging the test;
    // the caller's next check then sees the state.
    for (int i = 0; i < 200 && arm_details::GetWipeState() != 0; ++i) win::headless::RunFor(20);
  }
  win::Hwnd ShowArms(int source, int subject) {
    ShowArmDetails(frame_, source, subject);
    win::headless::RunUntilIdle();
    return GetArmDetailsWindow();
  }
  // Running until idle does not finish the wipe that a page change starts, so a test calls
  // RunWipes before it expects another tab to answer.
  void ClickTab(win::Hwnd w, int i) {
    const win::Rect r = arm_details::TabRect(i);
    ClickIn(w, r.left + 10, r.top + 10);
    win::headless::RunUntilIdle();
  }
};

TEST_F(CarriedWindowsTest, TheRowsAreTheTransportAndOnlyTheTroopsFoundAboard) {
  using load_list::Rows;
  EXPECT_EQ(Rows(info_save::kTransport),
            (std::vector<int>{info_save::kTransport, info_save::kCargo[0], info_save::kCargo[1]}));
  Troop t = TroopAt(info_save::kTransport);
  // Only two slots hold a troop that is found, so a count of 6 still gives 1 + 2 = 3 rows.
  t.SetCarriedCount(6);  // a count the slots do not bear out
  EXPECT_EQ(Rows(info_save::kTransport).size(), 3u);
  t.SetCarriedCount(1);
  EXPECT_EQ(Rows(info_save::kTransport).size(), 2u) << "no more than the count";
  // The count is now far above the slots, and all eight name the same troop. Repeats are not
  // merged: the transport and eight carried rows make 9.
  t.SetCarriedCount(200);
  for (int slot = 0; slot < 8; ++slot)
    t.SetCarried(slot, static_cast<uint16_t>(info_save::kCargo[0]));
  EXPECT_EQ(Rows(info_save::kTransport).size(), 9u) << "eight carried rows at most";
  // With no valid transport even the first row is left out.
  EXPECT_EQ(Rows(-5), std::vector<int>{});
}

TEST_F(CarriedWindowsTest, BoardingClassesFollowTheTransportsClass) {
  const std::vector<int> heli = load_list::LoadableClasses(W_HELI_CARRIER);
  for (int c : heli)
    EXPECT_TRUE(c != 0 && c != 1) << "no fighters or attackers on a helicopter carrier";
  for (int id : {W_LANDING_SHIP, W_AIR_TRANSPORT, W_CARRIER, W_TRANSPORT_SHIP}) {
    const std::vector<int> classes = load_list::LoadableClasses(id);
    // Strictly rising order also means that no class is listed twice.
    for (size_t i = 1; i < classes.size(); ++i) EXPECT_LT(classes[i - 1], classes[i]) << id;
  }
  EXPECT_TRUE(load_list::LoadableClasses(W_TANK).empty());
}

TEST_F(CarriedWindowsTest, TheLoadListPlaysItsSoundOnEveryPaintAndClosesByItsStrip) {
  ShowLoadList(frame_, info_save::kTransport);
  // Cleared after the window is opened but before the queue runs, so the sounds checked next come
  // from the messages handled in between.
  av::ClearSoundPlayLog();
  win::headless::RunUntilIdle();
  win::Hwnd w = win::FindWindow("LoadListWindow", "");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(w));
  const std::vector<int> shown = SoundsPlayed();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 49);
  av::ClearSoundPlayLog();
  ASSERT_TRUE(IsDirectSoundActive());
  // Taken after the first paint has already played sound 49, so the file has been used once and
  // further plays should leave the count alone.
  const int reads = GetWavePlayer().CountFileReads();
  for (int i = 0; i < 3; ++i) {
    win::InvalidateRect(w, nullptr, false);
    // Paints at once. Without it the three invalidations would merge into one paint and one sound.
    win::UpdateWindow(w);
  }
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{49, 49, 49})) << "every paint";
  EXPECT_EQ(GetWavePlayer().CountFileReads(), reads)
      << "the sound's file, unchanged, is not read again";
  av::ClearSoundPlayLog();
  ClickIn(w, 560, 200);
  win::headless::RunUntilIdle();
  const std::vector<int> clicked = SoundsPlayed();
  // Searched for anywhere in the log, since a repaint may add its own 49 around the click.
  EXPECT_NE(std::find(clicked.begin(), clicked.end(), 10), clicked.end());
  win::headless::RunFor(520);
  EXPECT_FALSE(win::IsWindowVisible(w));
}

TEST(FormationTables, TheMovementBarInEachMode) {
  using formation_window::MovementBar;
  struct Case {
    int mode, normal, own;
    int first_to, second_from, second_to;
  } cases[] = {{0, 6, 6, 6, 0, 0}, {2, 6, 9, 6, 6, 9}, {1, 6, 3, 6, 0, 3}};
  for (const Case& c : cases) {
    const formation_window::BarStamps bar = MovementBar(c.mode, c.normal, c.own);
    EXPECT_EQ(bar.first_look_from, 0);
    EXPECT_EQ(bar.first_look_to, c.first_to) << c.mode;
    EXPECT_EQ(bar.second_look_from, c.second_from) << c.mode;
    EXPECT_EQ(bar.second_look_to, c.second_to) << c.mode;
  }
  EXPECT_STREQ(formation_window::ModeTitle(2), "[移動モード]");
  EXPECT_STREQ(formation_window::ModeTitle(9), "[機動モード]");
}

TEST_F(CarriedWindowsTest, AModeClickSwitchesTheModeAndTheMapButNotForTheStoredArmy) {
  const int troop = info_save::kModifiedTroop;
  // Starts from a mode that neither case clicks, so both clicks are real changes.
  TroopAt(troop).SetMode(0);
  ShowFormationWindow(frame_, 5, troop);
  win::headless::RunUntilIdle();
  win::Hwnd w = win::FindWindow("FormationWindow", "");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(win::IsWindowVisible(w));
  struct Case {
    int country, mode;
    int ranges;
  } cases[] = {{TroopAt(troop).GetCountry(), 2, 1}, {7, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    TroopAt(troop).SetCountry(c.country);
    // The troop stands selected on the map with its marks cleared: the map's range is shown
    // again only when the mode click asks for it.
    OrderContext& order = *GetOrderContext();
    order.troop = static_cast<uint32_t>(troop);
    order.orderState = ORDER_SELECTED;
    order.currentPlace = PlaceOf(TroopAt(troop).GetPosition());
    // Also removes the marks left by the first case; otherwise the second could not show that its
    // click marks nothing.
    ClearHexMarks(0);
    ASSERT_EQ(ReachMarks(), 0);
    av::ClearSoundPlayLog();
    // The mode areas are 72 pixels apart: mode 2 is clicked at x = 286, mode 1 at x = 214.
    ClickIn(w, 132 + 72 * c.mode + 10, 50);
    win::headless::RunUntilIdle();
    EXPECT_EQ(TroopAt(troop).GetMode(), c.mode);
    EXPECT_EQ(SoundsPlayed(), (std::vector<int>{42, 49})) << "the click, then the redraw";
    // Reduced to 1 or 0, because the number of hexes reached depends on the troop and the map.
    EXPECT_EQ(ReachMarks() > 0 ? 1 : 0, c.ranges);
  }
  ResetOrderRecords();
  // The close button: pressed look and sound 42, closed at once.
  av::ClearSoundPlayLog();
  ClickIn(w, 340, 240);
  win::headless::RunUntilIdle();
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{42}));
  EXPECT_FALSE(win::IsWindowVisible(w));
}

TEST(ArmTables, AttackKinds) {
  using arm_details::TroopAttackKind;
  using arm_details::WeaponAttackKind;
  EXPECT_STREQ(WeaponAttackKind(1, true), "通常");
  EXPECT_STREQ(WeaponAttackKind(2, true), "広域");
  EXPECT_STREQ(WeaponAttackKind(5, false), "通常");
  // For 3 the first flag decides before the second: both set give 特殊, the second alone 広域, neither
  // 通常.
  EXPECT_STREQ(TroopAttackKind(3, true, true), "特殊");
  EXPECT_STREQ(TroopAttackKind(3, false, true), "広域");
  EXPECT_STREQ(TroopAttackKind(3, false, false), "通常");
  // A set first flag does not raise 2 to 特殊; the second flag alone separates 広域 from 通常 here.
  EXPECT_STREQ(TroopAttackKind(2, true, true), "広域");
  EXPECT_STREQ(TroopAttackKind(2, true, false), "通常");
  EXPECT_STREQ(TroopAttackKind(1, true, true), "通常");
}

TEST_F(CarriedWindowsTest, BrowsingNeverChangesTheTroopsSetAndOnlyCloseIsOffered) {
  const int troop = info_save::kFourSetTroop;
  ASSERT_EQ(CanChangeArmament(troop), 0) << "the warship is away from any base";
  TroopAt(troop).SelectArmamentSet(0);
  // Kept to show that browsing does not refill the troop as a real change of set would.
  const int ammo = TroopAt(troop).GetAmmo(0);
  win::Hwnd w = ShowArms(arm_details::kSourceTroop, troop);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(arm_details::GetApplyMode(), 0);
  EXPECT_NE(win::GetDlgItem(w, arm_details::kCloseButton), nullptr);
  EXPECT_EQ(win::GetDlgItem(w, arm_details::kApplyButton), nullptr);
  ClickTab(w, 2);
  EXPECT_EQ(arm_details::GetShownSet(), 2);
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 0)
      << "the browsed set is not the troop's between messages";
  EXPECT_EQ(arm_details::GetWipeState(), 1);
  ClickTab(w, 3);
  EXPECT_EQ(arm_details::GetShownSet(), 2) << "no tab during a wipe";
  RunWipes();
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 0);
  EXPECT_EQ(TroopAt(troop).GetAmmo(0), ammo);
  // Set 2 is still shown and the wipes have run out, so a state other than 0 could only come from
  // this click.
  ClickTab(w, 2);
  EXPECT_EQ(arm_details::GetWipeState(), 0) << "the shown tab does nothing";
  win::SendMessage(w, win::WM_COMMAND, arm_details::kCloseButton, 0);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(w));
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 0);
}

TEST_F(CarriedWindowsTest, OnABaseATabSwitchesTheSetAndApplyTellsTheTroopWindow) {
  const int troop = info_save::kTwoSetTroop;
  ASSERT_NE(CanChangeArmament(troop), 0) << "the attacker stands on the player's airport";
  TroopAt(troop).SelectArmamentSet(0);
  // Emptied first, so that the refill by the change of set can be seen.
  TroopAt(troop).SetAmmo(0, 0);
  win::Hwnd w = ShowArms(arm_details::kSourceTroop, troop);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(arm_details::GetApplyMode(), 1);
  EXPECT_NE(win::GetDlgItem(w, arm_details::kApplyButton), nullptr);
  ClickTab(w, 1);
  EXPECT_EQ(arm_details::GetShownSet(), 0) << "set 1 has no arms";
  // Follows directly without RunWipes: the refused tab changed no page, so no wipe blocks this
  // click.
  ClickTab(w, 2);
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 2);
  Weapon weapon;
  weapon.Attach(TroopAt(troop).GetWeaponId());
  EXPECT_EQ(TroopAt(troop).GetAmmo(0), weapon.GetMaxAmmo(2, 0)) << "refilled at once";
  RunWipes();
  win::Hwnd troop_window = GetTroopWindow();
  // Drops updates queued by the earlier steps, leaving the later count to the apply button alone.
  TakeCount(troop_window, UM_TROOP_UPDATE);
  av::ClearSoundPlayLog();
  win::SendMessage(w, win::WM_COMMAND, arm_details::kApplyButton, 0);
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{38}));
  // Counted before the queue runs, since running it would deliver the posted update and leave none
  // to find.
  EXPECT_EQ(TakeCount(troop_window, UM_TROOP_UPDATE), 1);
  win::headless::RunUntilIdle();
  EXPECT_FALSE(win::IsWindowVisible(w));
  EXPECT_EQ(TroopAt(troop).GetArmamentSet(), 2);
}

TEST_F(CarriedWindowsTest, AWeaponTypeShowsItsDefaultSetAndTabsChangeNoTroop) {
  const int weapon = TroopAt(info_save::kFourSetTroop).GetWeaponId();
  // This troop carries the weapon being shown, so a set written through to it by the browsing
  // would appear as something other than 0.
  TroopAt(info_save::kFourSetTroop).SelectArmamentSet(0);
  win::Hwnd w = ShowArms(arm_details::kSourceWeapon, weapon);
  ASSERT_NE(w, nullptr);
  Weapon wt;
  wt.Attach(weapon);
  EXPECT_EQ(arm_details::GetShownSet(), wt.GetDefaultArmamentSet());
  EXPECT_EQ(arm_details::GetApplyMode(), 0);
  ClickTab(w, 3);
  RunWipes();
  EXPECT_EQ(arm_details::GetShownSet(), 3);
  EXPECT_EQ(TroopAt(info_save::kFourSetTroop).GetArmamentSet(), 0);
  win::SendMessage(w, win::WM_CLOSE, 0, 0);
  EXPECT_FALSE(win::IsWindowVisible(w));
}

}  // namespace carried_windows_test_cases
}  // namespace info_test
