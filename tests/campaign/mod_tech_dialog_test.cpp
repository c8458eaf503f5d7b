// The modification technology dialog driven by clicks: the 20th modified weapon and the 21st
// refused, technologies applied (and refused by their group) and taken off again, OK without a
// technology, a modified weapon only renamed, and one deleted with the stored troops that use it
// after two questions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/hq/mod_tech_dialog.h"
#include "campaign/hq/mod_tech_dialog_probe.h"
#include "campaign/hq/mod_tech_rules.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/hq/weapon_list_probe.h"
#include "info/game_message.h"
#include "media/dib_picture.h"
#include "platform/win/dialog_log_probe.h"
#include "tests/campaign/modification_world.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace mod_tech_dialog_test_cases {

// Drives the modal technology dialog from a queue of steps. A test first queues steps with the
// Then helpers, then calls Run, which does not return before the dialog has ended; meanwhile a
// step is tried again until its window is up and it returns true. The steps click, read the
// dialog's state through the probe and hand values out through captured locals, which the test
// compares after Run. Run gives 1 when OK keeps the new weapon and 0 otherwise, and StepsDone
// shows that no queued step was left waiting.
class ModTechDialogTest : public ModificationWorld {
 protected:
  // Technologies 1, 2 and 3 are all of class 5 and owned, so they stand at grid places 0, 1 and 2:
  // PressPlace(2) presses technology 3. The dialog is opened here without the tab, so the unit
  // class is set by hand.
  void SetUp() override {
    ModificationWorld::SetUp();
    Type(10, "T-8 ｲﾜｵ", 5, 1, {{12, 1}});
    Tech(1, 5, {9}, 5, 7, "ENGINE", 1, 30);    // move +1, group 7
    Tech(2, 5, {0}, 5, 7, "ARMOUR", 3, 50);    // defence +10 %, group 7
    Tech(3, 5, {21}, 5, 255, "RADAR", 4, 20);  // sight +1
    Acquire({1, 2, 3});
    SetSelectedUnitClass(5);
  }
  // The weapon list keeps its state outside the fixture, so it is reset here or the next test
  // would start with it.
  void TearDown() override {
    ResetWeaponList();
    ModificationWorld::TearDown();
  }
  // Counts the modified weapons of the stored army among ids 500 to 599. A freed weapon drops out
  // of the count, so the tests use it to see whether the dialog's new weapon was kept or given
  // back.
  static int Owned() {
    int n = 0;
    Weapon w;
    for (int id = 500; id < 600; ++id)
      if (w.Attach(id) && w.GetModifiedBase() != WEAPON_NONE && w.GetOwner() == COUNTRY_STORED_ARMY)
        ++n;
    return n;
  }
  // Blocks until the dialog ends, so whatever is to happen inside it must be queued before this
  // call.
  int Run(int weapon) {
    SetModificationWeapon(weapon);
    return RunModTechDialog(frame_);
  }
  static win::Hwnd Dialog() { return ShownWith(ModTechDlgProc); }
  // A click at the centre of grid place i.
  static void PressPlace(int i) {
    const win::Point o = TechGridCell(i);
    ClickAt(Dialog(), o.x + 10, o.y + 10);
  }
  static void PressButton(const win::Point& b) { ClickAt(Dialog(), b.x + 20, b.y + 20); }
  // Waits for the dialog, then for the slot flash to end.
  void ThenInDialog(std::function<void(win::Hwnd)> step) {
    // The step is captured by value because it runs later, inside Run, when this call has long
    // returned.
    ThenWhen([step] {
      win::Hwnd d = Dialog();
      // Returning false leaves the step queued. Waiting for phase 0 lets a step that follows an
      // applied technology find the slots at rest.
      if (d == nullptr || GetModTechFlashPhase() != 0) return false;
      step(d);
      return true;
    });
  }
  // Answers the next face message with a click and remembers its text.
  void ThenMessage(std::string* text) {
    // Only the pointer is captured, so the string must live until Run returns.
    ThenWhen([text] {
      win::Hwnd d = ShownWith(GameMessageDialogProc);
      if (d == nullptr) return false;
      *text = GetGameMessageText();
      ClickAt(d, 100, 60);
      return true;
    });
  }
  // The key is sent to no particular window, so the question has to be up before it is pressed.
  // Return means yes and Escape means no.
  void ThenConfirm(bool yes) {
    ThenWhen([yes] {
      if (ShownWith(ConfirmDialogProc) == nullptr) return false;
      win::headless::PressKey(yes ? win::VK_RETURN : win::VK_ESCAPE);
      return true;
    });
  }
};

TEST_F(ModTechDialogTest, TheTwentiethWeaponIsMadeAndTheTwentyFirstRefusedWithNothingAllocated) {
  // Nineteen weapons leave room for one more: the weapon the dialog allocates on opening is the
  // twentieth, which is still allowed.
  for (int i = 0; i < 19; ++i) Modified(10, {1});
  int fresh = WEAPON_NONE;
  ThenInDialog([&fresh](win::Hwnd) {
    // The new weapon exists as soon as the dialog is open, before any technology is applied, so
    // cancel has something to free.
    fresh = GetModTechNewWeapon();
    PressButton(kModTechCancel);
  });
  EXPECT_EQ(Run(10), 0);
  EXPECT_NE(fresh, WEAPON_NONE);
  EXPECT_EQ(Owned(), 19) << "cancel frees the new weapon";

  // This twentieth weapon is made without the dialog. The next Run finds the limit reached, shows
  // the message and returns by itself, so no step for the dialog is queued.
  Modified(10, {1});
  std::string text;
  ThenMessage(&text);
  EXPECT_EQ(Run(10), 0);
  EXPECT_EQ(text,
            "改造ユニットは２０個までしか作ることができません。　　　　　　　　　　　"
            "必要の無くなった改造兵器を削除してから行って下さい。");
  EXPECT_EQ(Owned(), 20);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, TechnologiesGoIntoTheSlotsInTurnAndOkKeepsTheNewWeapon) {
  int fresh = WEAPON_NONE;
  std::string refusal;
  ThenInDialog([&fresh](win::Hwnd) {
    fresh = GetModTechNewWeapon();
    PressPlace(0);  // ENGINE
  });
  ThenInDialog([](win::Hwnd) { PressPlace(1); });  // ARMOUR: the same group
  ThenMessage(&refusal);
  ThenInDialog([](win::Hwnd) { PressPlace(2); });  // RADAR into slot 1
  ThenInDialog([&fresh](win::Hwnd) {
    Weapon w;
    w.Attach(fresh);
    EXPECT_EQ(w.GetTechId(0), 1);
    EXPECT_EQ(w.GetTechId(1), 3);
    EXPECT_EQ(w.GetTechId(2), TECH_NONE);
    // Slots count from 0. The refused ARMOUR used up no slot, so RADAR followed ENGINE directly
    // into slot 1.
    EXPECT_EQ(GetModTechLastSlot(), 1);
    // The engine's +1 is already in the new weapon's values while the dialog is open, not first
    // after OK.
    EXPECT_EQ(w.GetMove(), 6);
    PressButton(kModTechOk);
  });
  EXPECT_EQ(Run(10), 1);
  EXPECT_EQ(refusal, "既にこれと同じ種類の改造技術が施されています");
  Weapon w;
  w.Attach(fresh);
  EXPECT_EQ(w.GetModifiedBase(), 10);
  // No name was entered, so the weapon carries the default one, the base's name with the mark 改
  // behind it.
  EXPECT_EQ(std::string(w.GetName()), "T-8 ｲﾜｵ改");
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(fresh), WEAPON_AVAILABLE);
  EXPECT_EQ(Owned(), 1);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest,
       ASlotPressedOrItsTechnologyRightPressedTakesItOffAndOkWithoutAnyDiscards) {
  int fresh = WEAPON_NONE;
  ThenInDialog([&fresh](win::Hwnd) {
    fresh = GetModTechNewWeapon();
    PressPlace(0);
  });
  ThenInDialog(
      [](win::Hwnd d) { ClickAt(d, kModTechSlotRects[0].left + 5, kModTechSlotRects[0].top + 5); });
  ThenInDialog([&fresh](win::Hwnd) {
    Weapon w;
    w.Attach(fresh);
    EXPECT_EQ(w.GetTechId(0), TECH_NONE);
    // Slot 0 is free again and takes RADAR, so the check of slot 0 after the right press is about
    // RADAR and no longer about ENGINE.
    PressPlace(2);
  });
  // A right press on the grid place of the technology applied last takes it off as well.
  ThenInDialog([](win::Hwnd d) {
    const win::Point o = TechGridCell(2);
    ClickAt(d, o.x + 20, o.y + 20, win::input::Button::kRight);
  });
  ThenInDialog([&fresh](win::Hwnd) {
    Weapon w;
    w.Attach(fresh);
    EXPECT_EQ(w.GetTechId(0), TECH_NONE);
    PressButton(kModTechOk);
  });
  // With all slots empty OK ends like cancel: 0 comes back and the new weapon is freed.
  EXPECT_EQ(Run(10), 0);
  EXPECT_EQ(Owned(), 0);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, ATechnologyBelowTheWeaponsLevelIsMarkedAndCannotBePressed) {
  Type(11, "T-10 ｸﾛｶﾞﾈ", 5, 6, {{12, 1}});  // level 6 above the technologies' 5
  int fresh = WEAPON_NONE;
  ThenInDialog([&fresh](win::Hwnd) {
    fresh = GetModTechNewWeapon();
    // Only the level stands in the way: the same press on weapon 10, which has level 1, puts
    // ENGINE into slot 0.
    PressPlace(0);
  });
  ThenInDialog([&fresh](win::Hwnd) {
    Weapon w;
    w.Attach(fresh);
    EXPECT_EQ(w.GetTechId(0), TECH_NONE);
    EXPECT_EQ(GetModTechFlashPhase(), 0);
    PressButton(kModTechCancel);
  });
  EXPECT_EQ(Run(11), 0);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest,
       RestingOnAFilledSlotFramesItAndItsTechnologyInTheGridUntilTheMouseLeaves) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Op2_bt4.bmp");
  // The frame's colour is taken from the sprite sheet itself, so the checks below need no colour
  // number of their own.
  const uint8_t frame = *sheet->GetPixelAddress(228, 60);  // the cursor frame's corner
  const win::Rect& slot = kModTechSlotRects[0];
  uint8_t icon = 0;
  ThenInDialog([](win::Hwnd) { PressPlace(0); });
  ThenInDialog([&](win::Hwnd d) {
    // Read before the mouse moves, because the frame is drawn over this corner of the slot.
    icon = *GetTechGridWorking()->GetPixelAddress(slot.left, slot.top);
    MoveTo(d, slot.left + 10, slot.top + 10);
  });
  ThenInDialog([&](win::Hwnd d) {
    EXPECT_EQ(*GetTechGridWorking()->GetPixelAddress(slot.left, slot.top), frame);
    // ENGINE stands at place 0, whose corner is the corner of the whole grid.
    EXPECT_EQ(*GetTechGridWorking()->GetPixelAddress(kTechGridX, kTechGridY), frame)
        << "its place in the grid";
    MoveTo(d, 300, 300);
  });
  ThenInDialog([&](win::Hwnd) {
    EXPECT_EQ(*GetTechGridWorking()->GetPixelAddress(slot.left, slot.top), icon)
        << "the slot's icon again";
    PressButton(kModTechCancel);
  });
  EXPECT_EQ(Run(10), 0);
  // If both colours were equal, the checks in the steps would pass without a frame ever being
  // drawn.
  EXPECT_NE(frame, icon);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, AModifiedWeaponGivenANameOnlyKeepsItsIdAndTechnologies) {
  const int m = Modified(10, {1}, "T-8 ｲﾜｵ改");
  ThenInDialog(
      [](win::Hwnd d) { ClickAt(d, kModTechNameButton.left + 10, kModTechNameButton.top + 10); });
  ThenWhen([] {
    win::Hwnd entry = ShownWith(NameEntryDialogProc);
    if (entry == nullptr) return false;
    win::Hwnd edit = win::GetDlgItem(entry, kNameEditId);
    const win::Rect r = RectOf(edit);
    // The click puts the input focus into the edit field, as the keys and the text that follow
    // name no window.
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // More backspaces than the old name has characters (eight), so the new name starts in an empty
    // field.
    for (int i = 0; i < 24; ++i) win::headless::PressKey(win::VK_BACK);
    win::headless::TypeText("TANK MK2");
    return true;
  });
  ThenWhen([] {
    if (ShownWith(NameEntryDialogProc) == nullptr) return false;
    win::headless::PressKey(win::VK_RETURN);
    return true;
  });
  ThenInDialog([](win::Hwnd) { PressButton(kModTechOk); });
  // The new weapon's technologies equal those of m, so OK gives the entered name to m, discards
  // the new weapon and returns 0.
  EXPECT_EQ(Run(m), 0);
  EXPECT_EQ(NameOf(m), "TANK MK2");
  Weapon w;
  w.Attach(m);
  EXPECT_EQ(w.GetTechId(0), 1);
  EXPECT_EQ(Owned(), 1) << "no further weapon stays allocated";
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, AModifiedWeaponGivenAFurtherTechnologyStaysAndTheNewOneIsAnotherWeapon) {
  const int m = Modified(10, {1}, "T-8 ｲﾜｵ改");
  int fresh = WEAPON_NONE;
  ThenInDialog([&fresh](win::Hwnd) {
    // The new weapon starts with the technologies of m, here 1 in slot 0, so the press on place 2
    // fills slot 1.
    fresh = GetModTechNewWeapon();
    Weapon w;
    w.Attach(fresh);
    EXPECT_EQ(w.GetTechId(0), 1) << "the pressed weapon's technologies";
    PressPlace(2);
  });
  ThenInDialog([](win::Hwnd) { PressButton(kModTechOk); });
  EXPECT_EQ(Run(m), 1);
  Weapon w;
  w.Attach(m);
  EXPECT_EQ(w.GetTechId(0), 1);
  EXPECT_EQ(w.GetTechId(1), TECH_NONE) << "the pressed weapon stays as it was";
  w.Attach(fresh);
  EXPECT_EQ(w.GetTechId(0), 1);
  EXPECT_EQ(w.GetTechId(1), 3);
  // Modified weapons do not build on each other: the new one refers to type 10, not to m.
  EXPECT_EQ(w.GetModifiedBase(), 10) << "the base of the pressed weapon's base";
  EXPECT_EQ(Owned(), 2);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, TakingOffAModifiedWeaponsLastTechnologyCountsAsUnchanged) {
  const int m = Modified(10, {1, 3}, "T-8 ｲﾜｵ改");
  ThenInDialog(
      [](win::Hwnd d) { ClickAt(d, kModTechSlotRects[1].left + 5, kModTechSlotRects[1].top + 5); });
  ThenInDialog([](win::Hwnd) { PressButton(kModTechOk); });
  // The new weapon holds 1 and then nothing, against 1 and 3 in m. Slot 0 agrees and slot 1 is
  // empty, which ends the comparison, so OK finds no change and m keeps both.
  EXPECT_EQ(Run(m), 0);
  Weapon w;
  w.Attach(m);
  EXPECT_EQ(w.GetTechId(1), 3) << "the comparison stops at the new weapon's first empty slot";
  EXPECT_EQ(Owned(), 1) << "the new weapon is discarded";
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, DeletingAWeaponUsedByStoredTroopsAsksTwiceAndRemovesThem) {
  const int m = Modified(10, {1}, "T-8 ｲﾜｵ改");
  StoredTroop(0, m);
  StoredTroop(1, m);
  // This troop uses the unmodified base and must still have it after the deletion.
  StoredTroop(2, 10);
  // The second question declined: nothing changes and the dialog stays.
  ThenInDialog([](win::Hwnd d) {
    ClickAt(d, kModTechDeleteButton.left + 10, kModTechDeleteButton.top + 10);
  });
  ThenConfirm(true);
  ThenConfirm(false);
  ThenInDialog([m](win::Hwnd d) {
    EXPECT_EQ(CountTroopsOfWeapon(m), 2);
    EXPECT_EQ(Owned(), 2);  // the weapon and the new one
    // Away from the first press: a second press there would be a double click.
    ClickAt(d, kModTechDeleteButton.left + 30, kModTechDeleteButton.top + 15);
  });
  ThenConfirm(true);
  ThenConfirm(true);
  // No step presses OK or cancel after the second yes: the deletion ends the dialog itself, and
  // both m and the dialog's new weapon are gone.
  EXPECT_EQ(Run(m), 0);
  EXPECT_EQ(CountTroopsOfWeapon(m), 0);
  EXPECT_EQ(Owned(), 0);
  EXPECT_EQ(CampaignCarryOver().GetWeaponState(m), WEAPON_NOT_AVAILABLE);
  Troop t;
  t.Attach(2);
  EXPECT_EQ(t.GetWeaponId(), 10);
  EXPECT_TRUE(StepsDone());
}

TEST_F(ModTechDialogTest, WithoutItsPictureTheDialogTakesTheFullScreenAndNamesTheFileOnce) {
  UseSampleSetWithout("Op2_4.bmp");
  ThenInDialog([](win::Hwnd d) {
    const win::Rect r = RectOf(d);
    EXPECT_EQ(r.Width(), 640);
    EXPECT_EQ(r.Height(), 480);
    PressButton(kModTechCancel);
  });
  EXPECT_EQ(Run(10), 0);
  EXPECT_EQ(Owned(), 0);
  // The second opening names nothing: only the dialog comes up.
  ThenInDialog([](win::Hwnd) { PressButton(kModTechCancel); });
  EXPECT_EQ(Run(10), 0);
  EXPECT_TRUE(StepsDone());
  // Counted once after both openings, so a second box from the second opening would make it 2.
  int boxes = 0;
  for (const win::DialogCall& c : win::DialogLog()) boxes += c.proc == MessageBoxDialogProc;
  EXPECT_EQ(boxes, 1) << "the missing file named once";
}

}  // namespace mod_tech_dialog_test_cases
}  // namespace campaign_test
