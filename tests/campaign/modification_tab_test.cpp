// The modification tab as a player uses it, by clicks: the grid of the listed class hovered, a
// weapon pressed, a technology chosen in the dialog and executed, the new weapon highlighted at
// the end of the list; a class whose technologies are not owned yet; the tab and the dialog in
// their places at every desktop size, against reviewed pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/hq/mod_tech_dialog.h"
#include "campaign/hq/mod_tech_dialog_probe.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/modification_tab_probe.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "core/app_instance.h"
#include "info/game_message.h"
#include "model/campaign_progress.h"
#include "platform/win/dialog_log_probe.h"
#include "resources/info_resources.h"
#include "tests/campaign/modification_world.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "campaign/hq/tech_grid_probe.h"

namespace campaign_test {
namespace modification_tab_test_cases {

// Runs the modification tab as a modal dialog at the desktop size given by the parameter, with
// clicks from steps queued beforehand. RunTab returns after the end button's question is answered
// with yes, so a test queues ThenEndTheTab last. Steps for the tab wait until it accepts input,
// while steps for the technology dialog, which opens on top of it, wait only for its window.
// Positions inside a window are relative to its corner; the screen shot covers the desktop, so
// there the window's own position is added.
class ModificationTabTest : public ModificationWorld,
                            public ::testing::WithParamInterface<win::Size> {
 protected:
  // The tables are cleared after StartAt so that the grid and the list hold just the rows made
  // here, and counts such as three technologies in class 5 can be exact.
  void SetUp() override {
    StartAt(GetParam());
    ClearTables();
    answers_->HoldModificationTab(true);
    Type(10, "T-8 ｲﾜｵ", 5, 1, {{12, 1}}, 0, 40);
    Type(11, "T-10 ｸﾛｶﾞﾈ", 5, 3, {{12, 1}}, 0, 56);
    Type(12, "AA-3 ﾔﾏｱﾗｼ", 6, 1, {{17, 1}}, 0, 36);
    for (int w : {10, 11, 12}) CampaignCarryOver().SetWeaponState(w, WEAPON_AVAILABLE);
    Tech(1, 5, {9}, 2, 7, "高出力ｴﾝｼﾞﾝ", 1, 30);
    Tech(2, 5, {0, 32}, 3, 2, "複合装甲", 3, 50);
    Tech(3, 5, {21}, 4, 255, "長距離ﾚｰﾀﾞｰ", 4, 20);
    // Technology 4 is the one row of class 6 and is left out of Acquire, which gives the test of a
    // class without owned technologies its case.
    Tech(4, 6, {24}, 2, 255, "増設弾倉", 9, 30);
    Acquire({1, 2, 3});
    SetCampaignMoney(5000);
  }
  // The weapon list and the strengthen frame keep state outside the fixture and would carry it
  // into the next test.
  void TearDown() override {
    ResetWeaponList();
    ResetStrengthenFrame();
    ModificationWorld::TearDown();
  }
  int RunTab() {
    return static_cast<int>(
        win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, frame_, ModificationDlgProc, 0));
  }
  static win::Hwnd Tab() { return ShownWith(ModificationDlgProc); }
  static win::Hwnd Dialog() { return ShownWith(ModTechDlgProc); }
  void ThenInTab(std::function<void(win::Hwnd)> step) {
    ThenWhen([step] {
      win::Hwnd d = Tab();
      // The flag is 0 while the tab holds input back, for example while it highlights a new
      // weapon. Waiting for it keeps a click from falling into that time.
      if (d == nullptr || GetModificationInputFlag() == 0) return false;
      step(d);
      return true;
    });
  }
  // Does not look at the slot flash, so a step can also run in the middle of one. A test that
  // needs a certain phase queues a ThenWhen for it first.
  void ThenInDialog(std::function<void(win::Hwnd)> step) {
    ThenWhen([step] {
      win::Hwnd d = Dialog();
      if (d == nullptr) return false;
      step(d);
      return true;
    });
  }
  // The end button and yes to its question.
  void ThenEndTheTab() {
    ThenInTab([](win::Hwnd tab) { ClickAt(tab, 236, 20); });
    ThenWhen([] {
      if (ShownWith(ConfirmDialogProc) == nullptr) return false;
      win::headless::PressKey(win::VK_RETURN);
      return true;
    });
  }
  static win::Point Place(int i) {
    const win::Point o = TechGridCell(i);
    return {o.x + 10, o.y + 10};
  }
  static bool Inside(win::Hwnd w) {
    const win::Rect r = RectOf(w);
    const win::Size d = win::GetDesktopSize();
    return r.left >= 0 && r.top >= 0 && r.right <= d.cx && r.bottom <= d.cy;
  }
  // Where a window of w by h has its corner when centred: on a desktop of 800 by 600, one of 640
  // by 480 starts at (80, 60).
  static win::Point Centred(int w, int h) {
    const win::Size d = win::GetDesktopSize();
    return {(d.cx - w) / 2, (d.cy - h) / 2};
  }
  static void ExpectCentred(win::Hwnd w) {
    const win::Rect r = RectOf(w);
    EXPECT_EQ(r.Width(), 640);
    EXPECT_EQ(r.Height(), 480);
    EXPECT_EQ(r.left, Centred(640, 480).x);
    EXPECT_EQ(r.top, Centred(640, 480).y);
    EXPECT_TRUE(Inside(w));
  }
  // The window's place in desktop coordinates, in the rectangle type the picture comparison takes.
  static gdi::Rect ShotRect(win::Hwnd w) {
    const win::Rect r = RectOf(w);
    return {r.left, r.top, r.right, r.bottom};
  }
};

TEST_P(ModificationTabTest, AWeaponModifiedByClicksComesBackHighlightedAtTheEndOfItsList) {
  int made = WEAPON_NONE;
  ThenInTab([](win::Hwnd tab) {
    ExpectCentred(tab);
    EXPECT_EQ(GetSelectedUnitClass(), 5) << "the lowest class with weapons";
    EXPECT_EQ(GetTechGridCount(), 3);
    // The hover is checked in the next step, after the tab has had the chance to handle the mouse
    // move.
    MoveTo(tab, Place(1).x, Place(1).y);
  });
  ThenInTab([](win::Hwnd tab) {
    EXPECT_EQ(GetTechGridHovered(), 1);
    // Areas left out of the picture comparison, in the tab's own coordinates. The first holds the
    // hovered technology's details, so its name is checked separately by its ink.
    std::vector<gdi::Rect> skip = {{22, 350, 260, 470}, {270, 86, 626, 137}, {374, 430, 461, 461}};
    // Class 5 lists two weapons, 10 and 11, and each card adds two areas of its own.
    for (int s = 0; s < 2; ++s) {
      const win::Point o = WeaponCellOrigin(s);
      skip.push_back({o.x + 3, o.y, o.x + 151, o.y + 14});
      skip.push_back({o.x + 95, o.y + 25, o.x + 149, o.y + 60});
    }
    EXPECT_TRUE(golden::MatchesGolden(Shot(), ShotRect(tab), "modification_tab_hover", skip));
    EXPECT_TRUE(golden::HasInk(Shot(),
                               {RectOf(tab).left + 46, RectOf(tab).top + 360,
                                RectOf(tab).left + 230, RectOf(tab).top + 375},
                               gdi::Rgb(192, 220, 192), 5))
        << "the hovered technology's name";
    const win::Point o = WeaponCellOrigin(0);
    ClickAt(tab, o.x + 40, o.y + 30);  // T-8
  });
  ThenInDialog([](win::Hwnd d) {
    ExpectCentred(d);
    ClickAt(d, Place(0).x, Place(0).y);  // the engine
  });
  // The second technology is pressed only after the flash of the first has ended.
  ThenWhen([] { return Dialog() != nullptr && GetModTechFlashPhase() == 0; });
  ThenInDialog([](win::Hwnd d) { ClickAt(d, Place(2).x, Place(2).y); });  // the radar
  // The reviewed picture shows one certain moment of the flash, so the shot has to wait for
  // exactly phase 2.
  ThenWhen([] { return Dialog() != nullptr && GetModTechFlashPhase() == 2; });
  ThenInDialog([](win::Hwnd d) {
    // Two slots filled, the second flashing.
    std::vector<gdi::Rect> skip = {{22, 350, 260, 470},  {358, 24, 530, 40},   {479, 132, 502, 152},
                                   {341, 136, 391, 151}, {350, 156, 375, 176}, {476, 156, 496, 176},
                                   {516, 183, 561, 205}, {556, 98, 604, 120},  {374, 431, 461, 462},
                                   {296, 333, 640, 352}, {304, 356, 626, 420}};
    EXPECT_TRUE(golden::MatchesGolden(Shot(), ShotRect(d), "mod_tech_two_slots_flash", skip));
    const win::Rect r = RectOf(d);
    // This strip and the effect line's below lie inside areas left out of the comparison above, so
    // their colour is checked here instead.
    EXPECT_TRUE(golden::HasInk(Shot(), {r.left + 358, r.top + 24, r.left + 530, r.top + 40},
                               gdi::Rgb(255, 255, 255), 5))
        << "the new weapon's name in white";
    EXPECT_TRUE(golden::HasInk(Shot(), {r.left + 308, r.top + 362, r.left + 450, r.top + 375},
                               gdi::Rgb(192, 220, 192), 5))
        << "the first effect line";
  });
  ThenWhen([&made] {
    if (Dialog() == nullptr || GetModTechFlashPhase() != 0) return false;
    // Read while the dialog is still up, as the click on OK ends it.
    made = GetModTechNewWeapon();
    ClickAt(Dialog(), kModTechOk.x + 20, kModTechOk.y + 20);
    return true;
  });
  // Queued with ThenWhen because ThenInTab would wait until input is accepted again and so miss
  // the highlight, during which the flag is 0.
  ThenWhen([&made] {
    // Back in the tab: the list's last entry is the new weapon, highlighted, input held.
    if (Tab() == nullptr || Dialog() != nullptr) return false;
    EXPECT_EQ(GetModificationInputFlag(), 0);
    EXPECT_EQ(GetWeaponListEntry(GetWeaponListCount() - 1), made);
    return true;
  });
  ThenEndTheTab();
  RunTab();
  EXPECT_TRUE(StepsDone());
  Weapon w;
  ASSERT_TRUE(w.Attach(made));
  EXPECT_EQ(w.GetTechId(0), 1);
  // RADAR was pressed at place 2 but is the second technology applied, so it sits in slot 1.
  EXPECT_EQ(w.GetTechId(1), 3);
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(made), WEAPON_AVAILABLE);
}

TEST_P(ModificationTabTest, AClassWithoutOwnedTechnologiesSaysSoAndOneWithoutRowsDoesNothing) {
  std::string text;
  // The class tabs stand 60 pixels apart from x 268 on. Class 5 comes first, so class 6 starts at
  // 328 and is pressed at 338.
  ThenInTab([](win::Hwnd tab) { ClickAt(tab, 268 + 60 * 1 + 10, 8 + 24 + 10); });  // class 6
  ThenInTab([](win::Hwnd tab) {
    EXPECT_EQ(GetSelectedUnitClass(), 6);
    // The class's one row is counted although it is not owned; its place is left blank and has no
    // entry, hence -1.
    EXPECT_EQ(GetTechGridCount(), 1);
    EXPECT_EQ(GetTechGridEntry(0), -1);
    const win::Point o = WeaponCellOrigin(0);
    // With nothing owned to apply, the press on the weapon brings up the face message in place of
    // the dialog.
    ClickAt(tab, o.x + 40, o.y + 30);
  });
  ThenWhen([&text] {
    win::Hwnd m = ShownWith(GameMessageDialogProc);
    if (m == nullptr) return false;
    text = GetGameMessageText();
    ClickAt(m, 100, 60);
    return true;
  });
  ThenEndTheTab();
  RunTab();
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(text, "改造する技術を所有していません。");
}

TEST_P(ModificationTabTest, WithoutItsPictureTheTabTakesTheFullScreenAndItsEndButtonStillEndsIt) {
  // The tab takes its size from this picture; without it the tab falls back to 640 by 480, and the
  // end button must still answer at its usual place.
  UseSampleSetWithout("Op2_3.bmp");
  ThenInTab([](win::Hwnd tab) {
    ExpectCentred(tab);
    EXPECT_EQ(GetSelectedUnitClass(), 5);
  });
  ThenEndTheTab();
  RunTab();
  EXPECT_TRUE(StepsDone());
  int boxes = 0;
  for (const win::DialogCall& c : win::DialogLog()) boxes += c.proc == MessageBoxDialogProc;
  EXPECT_EQ(boxes, 1) << "the missing file named";
}

// Runs the tests above once for each size in kDesktopSizes.
INSTANTIATE_TEST_SUITE_P(Sizes, ModificationTabTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace modification_tab_test_cases
}  // namespace campaign_test
