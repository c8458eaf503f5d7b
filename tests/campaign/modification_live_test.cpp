// The modification tab in the live game on the sample set: the frame and the campaign background
// window of a new campaign, the army's technologies owned at the start; the tanks' class shows
// three of its five technologies, the developers' entry hidden, and a T-8 modified by clicks
// comes back at the end of its list, also beside a kept one modified the same way. At every
// desktop size, the tab and its dialog inside the desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "campaign/flow/bk_window.h"
#include "campaign/hq/mod_tech_dialog.h"
#include "campaign/hq/mod_tech_dialog_probe.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/modification_tab_probe.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/hq/tech_grid_probe.h"
#include "campaign/hq/weapon_list.h"
#include "core/app_instance.h"
#include "model/carry_over.h"
#include "model/weapon.h"
#include "resources/info_resources.h"
#include "tests/campaign/campaign_screen_world.h"
#include "ui/confirmation_box.h"

namespace campaign_test {
namespace modification_live_test_cases {

constexpr int kTank = 6;  // "T-8 ｲﾜｵ" of the sample set

class ModificationLiveTest : public CampaignScreenWorld,
                             public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
  static bool InsideDesktop(win::Hwnd w) {
    const gdi::Rect r = RectOf(w);
    const win::Size d = win::GetDesktopSize();
    return r.left >= 0 && r.top >= 0 && r.right <= d.cx && r.bottom <= d.cy &&
           r.right - r.left == 640 && r.bottom - r.top == 480;
  }
};

TEST_P(ModificationLiveTest, TheTanksGridShowsThreeOfFiveAndAModifiedT8JoinsItsList) {
  // The technologies the top menu's first talk hands over.
  CampaignCarryOver store;
  for (int t : {0, 1, 2}) store.SetTechAcquired(t, 1);
  int made = WEAPON_NONE;
  ThenIn(ModificationDlgProc, [](win::Hwnd tab) {
    EXPECT_TRUE(InsideDesktop(tab));
    ClickIn(tab, 268 + 10, 8 + 24 + 10);  // the tanks' class tab
  });
  ThenIn(ModificationDlgProc, [](win::Hwnd tab) {
    EXPECT_EQ(GetSelectedUnitClass(), 5);
    EXPECT_EQ(GetTechGridCount(), 5) << "five of the class, the developers' entry left out";
    EXPECT_EQ(GetTechGridEntry(0), 0);
    EXPECT_EQ(GetTechGridEntry(2), 2);
    EXPECT_EQ(GetTechGridEntry(3), -1);
    const win::Point o = TechGridCell(1);
    MoveIn(tab, o.x + 8, o.y + 8);
  });
  ThenIn(ModificationDlgProc, [](win::Hwnd tab) {
    EXPECT_EQ(GetTechGridHovered(), 1);
    EXPECT_EQ(GetWeaponListEntry(0), kTank);
    const win::Point o = WeaponCellOrigin(0);
    ClickIn(tab, o.x + 40, o.y + 30);
  });
  ThenIn(ModTechDlgProc, [](win::Hwnd d) {
    EXPECT_TRUE(InsideDesktop(d));
    const win::Point o = TechGridCell(0);
    ClickIn(d, o.x + 10, o.y + 10);  // the stronger engine
  });
  ThenWhen([&made] {
    if (!Shown(ModTechDlgProc) || GetModTechFlashPhase() != 0) return false;
    made = GetModTechNewWeapon();
    ClickIn(DialogOf(ModTechDlgProc), kModTechOk.x + 20, kModTechOk.y + 20);
    return true;
  });
  ThenWhen([&made] {
    if (!Shown(ModificationDlgProc) || GetModificationInputFlag() == 0) return false;
    EXPECT_EQ(GetWeaponListEntry(GetWeaponListCount() - 1), made);
    ClickIn(DialogOf(ModificationDlgProc), 236, 20);  // the end button
    return true;
  });
  ThenIn(ConfirmDialogProc, [](win::Hwnd) { win::headless::PressKey(win::VK_RETURN); });
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, GetBkWindow(), ModificationDlgProc, 0);
  EXPECT_TRUE(StepsDone());
  Weapon w;
  ASSERT_TRUE(w.Attach(made));
  EXPECT_EQ(w.GetModifiedBase(), kTank);
  EXPECT_EQ(w.GetTechId(0), 0);
  EXPECT_EQ(w.GetOwner(), COUNTRY_STORED_ARMY);
}

// The army keeps a T-8 modified with the stronger engine (as the sample's exercise hands one
// over), and the base T-8 is modified with the same technology again: the new weapon is a further
// weapon type with the same default name and price, so the tanks' list shows two cards alike,
// each weapon once.
TEST_P(ModificationLiveTest, AT8ModifiedLikeAKeptOneIsAFurtherWeaponOfTheSameNameListedOnce) {
  CampaignCarryOver store;
  for (int t : {0, 1, 2}) store.SetTechAcquired(t, 1);
  Weapon kept_row;
  const int kept = kept_row.AllocateModified(COUNTRY_STORED_ARMY);
  ASSERT_NE(kept, WEAPON_NONE);
  kept_row.SetModifiedBase(kTank);
  kept_row.SetTechId(0, 0);
  kept_row.SetName("T-8 ｲﾜｵ改");
  store.SetWeaponState(kept, WEAPON_AVAILABLE);
  int made = WEAPON_NONE;
  std::vector<int> listed;
  ThenIn(ModificationDlgProc, [](win::Hwnd tab) { ClickIn(tab, 268 + 10, 8 + 24 + 10); });
  ThenIn(ModificationDlgProc, [](win::Hwnd tab) {
    const win::Point o = WeaponCellOrigin(0);
    ClickIn(tab, o.x + 40, o.y + 30);  // the base T-8
  });
  ThenIn(ModTechDlgProc, [](win::Hwnd d) {
    const win::Point o = TechGridCell(0);
    ClickIn(d, o.x + 10, o.y + 10);  // the stronger engine
  });
  ThenWhen([&made] {
    if (!Shown(ModTechDlgProc) || GetModTechFlashPhase() != 0) return false;
    made = GetModTechNewWeapon();
    ClickIn(DialogOf(ModTechDlgProc), kModTechOk.x + 20, kModTechOk.y + 20);
    return true;
  });
  ThenWhen([&listed] {
    if (!Shown(ModificationDlgProc) || GetModificationInputFlag() == 0) return false;
    for (int i = 0; i < GetWeaponListCount(); ++i) listed.push_back(GetWeaponListEntry(i));
    ClickIn(DialogOf(ModificationDlgProc), 236, 20);  // the end button
    return true;
  });
  ThenIn(ConfirmDialogProc, [](win::Hwnd) { win::headless::PressKey(win::VK_RETURN); });
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, GetBkWindow(), ModificationDlgProc, 0);
  EXPECT_TRUE(StepsDone());
  ASSERT_NE(made, WEAPON_NONE);
  EXPECT_NE(made, kept);
  Weapon a, b;
  ASSERT_TRUE(a.Attach(kept));
  ASSERT_TRUE(b.Attach(made));
  EXPECT_STREQ(a.GetName(), b.GetName());
  EXPECT_EQ(a.GetPrice(), b.GetPrice());
  EXPECT_EQ(b.GetTechId(0), a.GetTechId(0));
  EXPECT_EQ(std::count(listed.begin(), listed.end(), kept), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), made), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ModificationLiveTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace modification_live_test_cases
}  // namespace campaign_test
