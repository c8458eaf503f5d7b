// The gallery of the boxes and buttons: each opened over the plain host window on the headless
// desktop at 640 x 480, 800 x 600 and 1024 x 768, a shot of each state compared with its
// reviewed golden picture (text areas skipped there and probed for ink instead). The whole
// desktop of each shot is also written to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/golden.h"
#include "box_world.h"
#include "button_dialog.h"
#include "core/field.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "ui/bitmap_buttons.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"

namespace box_test {
namespace box_gallery_test_cases {

// Opens each box or button dialog once per desktop size and compares it with golden pictures whose
// names carry no size, so the three sizes must look alike. The modal boxes hold the test inside
// their call, so it queues its checks and answers with Then beforehand, and they run one by one
// whenever the desktop is idle. The button dialog's call returns while it is open, so there the
// test drives the mouse itself and pastes the shots of single buttons into one picture. Text areas
// are searched for ink in the two colours below.
constexpr gdi::ColorRef kTypedInk = gdi::Rgb(0, 255, 128);
constexpr gdi::ColorRef kLineInk = gdi::Rgb(192, 220, 192);

class BoxGallery : public BoxWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    // The size is set first because CreateDesktopWindow reads it when it makes a window over the
    // whole desktop.
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    BoxWorld::SetUp();
  }
  // Gives "_640x480", for instance. It goes only into the names of the shots kept for a person, so
  // that the sizes don't overwrite each other.
  std::string Suffix() const {
    return "_" + std::to_string(GetParam().cx) + "x" + std::to_string(GetParam().cy);
  }

  // Compares the box (or window) on show with its golden picture and keeps the desktop.
  void CheckShot(win::Hwnd w, const std::string& name, const std::vector<gdi::Rect>& skip) {
    const gdi::Surface shot = Shot();
    gdi::WritePng(shot, ShotPath("gallery_" + name + Suffix()));
    // The callers give `skip` in the box's own coordinates, while the ink probes take the same
    // areas moved to the desktop.
    EXPECT_TRUE(golden::MatchesGolden(shot, DesktopRectOf(w), name, skip));
  }
  void ExpectCentred(win::Hwnd box) const {
    const win::Rect r = DesktopRectOf(box);
    // The left margin must equal the right one, give or take the odd pixel: a box 301 wide at x
    // 169 of a 640 desktop ends at 470 and leaves 170 on the right.
    EXPECT_NEAR(r.left, GetParam().cx - r.right, 1);
    EXPECT_NEAR(r.top, GetParam().cy - r.bottom, 1);
  }
  static gdi::Rect OnDesktopRect(win::Hwnd box, gdi::Rect r) {
    // Only the top left corner is converted; the width and height are carried over unchanged.
    const win::Point p = OnDesktop(box, r.left, r.top);
    return gdi::Rect{p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
  }
  static void MakeAdvisor(int corps, int face) {
    // The face is reached through a chain: this byte names the corps, the corps record its
    // commander, and the commander record the face. The commander gets the corps's number, so both
    // records are found with one index.
    GetGameImageBlock()[GameImageLayout::kAdvisorCorps] = static_cast<uint8_t>(corps);
    model::SetU16(GetCorpsBlock() + CorpsRecord::kSize * corps, CorpsRecord::kCommander,
                  static_cast<uint16_t>(corps));
    model::SetU16(GetCommanderBlock() + CommanderRecord::kSize * corps, CommanderRecord::kFace,
                  static_cast<uint16_t>(face));
  }
};

TEST_P(BoxGallery, MessageBoxWithItsButtonNormalAndPressed) {
  const gdi::Rect text{kMessageTextLeft, kMessageTextTop, kMessageTextRight, kMessageTextBottom};
  // Both steps are queued before ShowMessageBox below, which returns only once the second has
  // released the button.
  Then([&] {
    const win::Hwnd box = ShownBox();
    ASSERT_NE(box, nullptr);
    ExpectCentred(box);
    EXPECT_TRUE(golden::HasInk(Shot(), OnDesktopRect(box, text), kTypedInk, 100));
    CheckShot(box, "message_box_normal", {text});
    const win::Point p = OnDesktop(box, kMessageButtonX + 30, kMessageButtonY + 12);
    win::headless::MoveMouse(p.x, p.y);
    // The button stays down when the step ends, so the pressed look is painted before the next
    // step takes its shot.
    win::headless::MouseDown(p.x, p.y);
  });
  Then([&] {
    CheckShot(ShownBox(), "message_box_pressed", {text});
    const win::Point p = OnDesktop(ShownBox(), kMessageButtonX + 30, kMessageButtonY + 12);
    win::headless::MouseUp(p.x, p.y);
  });
  EXPECT_EQ(
      ShowMessageBox(host_, "上書き保存を失敗しました。\r\nディスクの空きを確かめて\r\nください。"),
      0);
  // Shows that the box did not close early and leave a step, with its checks, unrun.
  EXPECT_EQ(StepsDone(), 2u);
}

struct ConfirmShot {
  const char* name;
  int face;
  int pressed;  // button held down for the shot, 0 none
};

TEST_P(BoxGallery, ConfirmationWithAndWithoutTheAdvisorsFaceAndItsButtonsPressed) {
  // Covers three lines of text: two line steps below the first, plus the height of one line.
  const gdi::Rect lines{kConfirmLineLeft, kConfirmLineTop, kConfirmLineRight,
                        kConfirmLineTop + 2 * kConfirmLineStep + kConfirmLineHeight};
  const ConfirmShot shots[] = {
      {"confirm_face", 17, 0},
      {"confirm_no_face", 0, 0},
      {"confirm_ok_pressed", 17, 1},
      {"confirm_cancel_pressed", 17, 2},
  };
  for (const ConfirmShot& c : shots) {
    SCOPED_TRACE(c.name);
    // One number serves as corps, commander and face: 17 for the shots with a face, 0 throughout
    // for the one without.
    MakeAdvisor(c.face, c.face);
    ConfirmationText text{};
    std::snprintf(text.lines[0], sizeof text.lines[0], "ターンを更新します。よろし");
    std::snprintf(text.lines[1], sizeof text.lines[1], "いですか？");
    // The step holds `c` and `text` by reference, so it has to run within this pass of the loop,
    // which it does inside RunConfirmationBox.
    Then([&] {
      const win::Hwnd box = ShownBox();
      ASSERT_NE(box, nullptr);
      ExpectCentred(box);
      EXPECT_TRUE(golden::HasInk(Shot(), OnDesktopRect(box, lines), kLineInk, 100));
      // With no button to hold, this single step takes the shot and answers OK, so the box returns
      // 1.
      if (c.pressed == 0) {
        CheckShot(box, c.name, {lines});
        ClickCentreOf(FindBitmapButton(1));
        return;
      }
      const win::Rect b = DesktopRectOf(FindBitmapButton(c.pressed));
      win::headless::MoveMouse(b.left + 20, b.top + 20);
      win::headless::MouseDown(b.left + 20, b.top + 20);
    });
    // Releasing over the held button completes the click: button 1 makes the box return 1, button
    // 2 makes it return 0.
    if (c.pressed != 0) {
      Then([&] {
        CheckShot(ShownBox(), c.name, {lines});
        const win::Rect b = DesktopRectOf(FindBitmapButton(c.pressed));
        win::headless::MouseUp(b.left + 20, b.top + 20);
      });
    }
    SetConfirmation(&text);
    EXPECT_EQ(RunConfirmationBox(host_), c.pressed == 2 ? 0 : 1);
    // `text` lives only for this pass of the loop, so it is withdrawn before the pass ends.
    SetConfirmation(nullptr);
  }
}

TEST_P(BoxGallery, NameEntryInBothWidthsWithTextAndCaret) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    const int width = mode == 1 ? kNameEditWideWidth : kNameEditNarrowWidth;
    const gdi::Rect field{kNameEditX, kNameEditY, kNameEditX + width, kNameEditY + kNameEditHeight};
    SetNameEntryText("第三機甲軍", mode);
    // The click is a step of its own, so the field has taken it and been repainted before the next
    // step looks for the caret.
    Then([] { ClickCentreOf(win::GetDlgItem(ShownBox(), kNameEditId)); });
    Then([&] {
      const win::Hwnd box = ShownBox();
      ExpectCentred(box);
      const gdi::Surface shot = Shot();
      const gdi::Rect on_desktop = OnDesktopRect(box, field);
      EXPECT_TRUE(golden::HasInk(shot, on_desktop, kLineInk, 100));
      // The caret: one column of ink the height of the line, after the text.
      int tallest = 0;
      for (int x = on_desktop.left; x < on_desktop.right; ++x) {
        int run = 0;
        for (int y = on_desktop.top; y < on_desktop.bottom; ++y) {
          // Any other colour starts the count again, so a column with 10 inked pixels, a gap and
          // 18 more counts as 18, not 28.
          run = gdi::ReadPixel(shot, x, y) == kLineInk ? run + 1 : 0;
          tallest = std::max(tallest, run);
        }
      }
      EXPECT_GE(tallest, 18);
      CheckShot(box, mode == 1 ? "name_entry_wide" : "name_entry_narrow", {field});
      ClickCentreOf(FindBitmapButton(1));
    });
    EXPECT_EQ(OpenNameEntryDialog(host_), 1);
    // The field was clicked but nothing typed, so the accepted name is the one put in.
    EXPECT_STREQ(GetEnteredName(), "第三機甲軍");
  }
}

// Pastes `from` over `to` at (x, y), both 32-bit.
void Paste(gdi::Surface& to, const gdi::Surface& from, int x, int y) {
  // A pixel is 4 bytes, so column x starts at byte 4 * x of the row. Nothing is clipped: `from`
  // placed at (x, y) must fit inside `to`.
  for (int row = 0; row < from.height(); ++row)
    std::memcpy(to.Row(y + row) + 4 * x, from.Row(row), static_cast<size_t>(4 * from.width()));
}

// The width and height are the dialog's; `focus` tells whether the family also has a picture of
// its focused buttons.
struct ButtonFamily {
  const char* name;
  std::vector<ButtonPlace> buttons;
  int width, height;
  bool focus;
};

TEST_P(BoxGallery, ButtonsZeroToThirteenNormalPressedAndFocused) {
  // A dialog's first button chooses the sheets for all of them, so the second family begins with
  // 9, which brings the focus sheet too, and lists 7 and 8 last.
  const ButtonFamily families[] = {
      {"buttons_op1",
       {{0, 10, 10},
        {1, 84, 10},
        {2, 158, 10},
        {3, 232, 10},
        {4, 306, 10},
        {5, 380, 10},
        {6, 454, 10}},
       528,
       64,
       false},
      {"buttons_op2",
       {{9, 10, 64},
        {10, 220, 64},
        {11, 10, 122},
        {12, 220, 122},
        {13, 10, 180},
        {7, 10, 10},
        {8, 88, 10}},
       430,
       238,
       true},
  };
  for (const ButtonFamily& f : families) {
    SCOPED_TRACE(f.name);
    ButtonDialogLayout layout;
    layout.width = f.width;
    layout.height = f.height;
    layout.buttons = f.buttons;
    const win::Hwnd dialog = OpenButtonDialog(host_, &layout, 20, 100);
    ASSERT_NE(dialog, nullptr);
    win::headless::RunUntilIdle();
    const win::Rect area = DesktopRectOf(dialog);
    CheckShot(dialog, std::string(f.name) + "_normal", {});
    // Both pictures start as the normal dialog, and each button's changed look is pasted over its
    // own place, so one golden picture covers the whole family.
    gdi::Surface pressed = golden::Crop(Shot(), area);
    gdi::Surface focused = golden::Crop(Shot(), area);
    for (const ButtonPlace& b : f.buttons) {
      const win::Hwnd button = FindBitmapButton(b.id);
      const win::Rect r = DesktopRectOf(button);
      win::headless::MoveMouse(r.left + 5, r.top + 5);
      win::headless::MouseDown(r.left + 5, r.top + 5);
      win::headless::RunUntilIdle();
      // The paste position is relative to the dialog: with the dialog at (20, 100), a button at
      // (104, 110) goes to (84, 10).
      Paste(pressed, golden::Crop(Shot(), r), r.left - area.left, r.top - area.top);
      win::headless::MoveMouse(area.right + 5, area.bottom + 5);  // released away: no command
      win::headless::MouseUp(area.right + 5, area.bottom + 5);
      win::headless::RunUntilIdle();
      if (f.focus && b.id >= BITMAP_BUTTON_FIRST_LARGE) {
        // Setting the focus on a button that already has it changes nothing, so it goes to button
        // 7 first and its return draws the focus look.
        win::SetFocus(FindBitmapButton(7));
        win::SetFocus(button);
        win::headless::RunUntilIdle();
        Paste(focused, golden::Crop(Shot(), r), r.left - area.left, r.top - area.top);
      }
    }
    // Each press was released outside the dialog, so none may have counted as a click.
    EXPECT_TRUE(layout.commands.empty());
    EXPECT_TRUE(golden::MatchesGolden(pressed, pressed.bounds(), std::string(f.name) + "_pressed"));
    gdi::WritePng(pressed, ShotPath(std::string("gallery_") + f.name + "_pressed" + Suffix()));
    if (f.focus) {
      EXPECT_TRUE(golden::MatchesGolden(focused, focused.bounds(), std::string(f.name) + "_focus"));
      gdi::WritePng(focused, ShotPath(std::string("gallery_") + f.name + "_focus" + Suffix()));
    }
    win::DestroyWindow(dialog);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, BoxGallery,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence "640x480".
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

}  // namespace box_gallery_test_cases
}  // namespace box_test
