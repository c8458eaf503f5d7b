// The About box: the product picture centred with "Version 1.01" and its drawn button, the
// button's press and release, Enter and Escape, a picture larger than the screen, and the box
// without its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_instance.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "resources/shell_templates.h"
#include "shell/about_box.h"
#include "tests/shell/shell_world.h"

namespace shell_test {
namespace about_box_test_cases {

// Runs the box modally and works it with a simulated mouse and keyboard. The call that opens the
// box returns only when it closes, so the steps that look at it and press things are queued with
// Then beforehand, and StepsDone shows afterwards that they ran. Positions are given in the box's
// own coordinates and moved to the desktop just before use, which keeps the same steps valid at
// every desktop size. The cases that count sounds start the sound system and clear its log before
// the box opens.
constexpr gdi::ColorRef kVersionInk = gdi::Rgb(255, 255, 255);  // style 2
// The version's line: 12 characters of the 20-pixel Gothic take at most 130 pixels.
constexpr gdi::Rect kVersionArea{kAboutVersionX, kAboutVersionY, kAboutVersionX + 130,
                                 kAboutVersionY + 24};
// Where " R0.1" would stand if more than the 12 characters were drawn.
constexpr gdi::Rect kReleaseArea{kAboutVersionX + 126, kAboutVersionY, kAboutVersionX + 200,
                                 kAboutVersionY + 24};
constexpr gdi::Rect kButton{kAboutButtonX, kAboutButtonY, kAboutButtonX + kAboutButtonWidth,
                            kAboutButtonY + kAboutButtonHeight};

class AboutBoxTest : public ShellWorld {
 protected:
  // Blocks until the box has ended and returns its result. The templates have to be in place
  // first, since the box is created from IDD_ABOUT.
  intptr_t RunBox() {
    EnsureShellTemplates();
    return win::DialogBoxParam(GetAppInstance(), IDD_ABOUT, host_, AboutDialogProc, 0);
  }
  // Only the corner is converted; width and height are carried over unchanged.
  static gdi::Rect InBox(win::Hwnd box, gdi::Rect r) {
    const win::Point p = OnDesktop(box, r.left, r.top);
    return gdi::Rect{p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
  }
  // The box is looked up at the moment of the call, so this works only in a step that runs while
  // the box is open. ReleaseAt has the same limit.
  static void PressAt(int x, int y) {
    const win::Point p = OnDesktop(ShownBox(), x, y);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::MouseDown(p.x, p.y);
  }
  static void ReleaseAt(int x, int y) {
    const win::Point p = OnDesktop(ShownBox(), x, y);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::MouseUp(p.x, p.y);
  }
  // True when the button on the screen shows its look of "Err_bt.mbm" (key 0 left out).
  static ::testing::AssertionResult ButtonShows(int pressed) {
    auto sheet = SamplePicture("DATA1/Err_bt.mbm");
    const gdi::Surface& shot = win::ComposeDesktop();
    int drawn = 0;
    for (int y = 0; y < kAboutButtonHeight; ++y)
      for (int x = 0; x < kAboutButtonWidth; ++x) {
        // The sheet holds both looks one above the other: the pressed one starts
        // kAboutButtonHeight rows further down.
        const int sy = y + (pressed ? kAboutButtonHeight : 0);
        // A null address means the sheet has no such pixel. Key pixels are passed over because the
        // product picture shows through there.
        if (sheet->GetPixelAddress(x, sy) == nullptr || *sheet->GetPixelAddress(x, sy) == 0)
          continue;
        const win::Point p = OnDesktop(ShownBox(), kAboutButtonX + x, kAboutButtonY + y);
        if (gdi::ReadPixel(shot, p.x, p.y) != ColorOf(sheet.get(), x, sy))
          return ::testing::AssertionFailure()
                 << "the button differs from look " << pressed << " at " << x << ", " << y;
        ++drawn;
      }
    // If every pixel had been passed over, no difference could have been found, so at least one
    // compared pixel is required for success.
    return drawn > 0 ? ::testing::AssertionSuccess()
                     : ::testing::AssertionFailure() << "no button pixels";
  }
};

class AboutBoxAtEachSize : public AboutBoxTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    // The size has to be set before the base set-up, which starts from it.
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    AboutBoxTest::SetUp();
  }
};

TEST_P(AboutBoxAtEachSize, TheProductPictureCentredWithItsVersionAndButton) {
  InitDirectSound(host_);
  // Clearing the log here leaves just the sounds of this box for the count at the end.
  av::ClearSoundPlayLog();
  Then([&] {
    const win::Hwnd box = ShownBox();
    ASSERT_NE(box, nullptr);
    const win::Rect r = DesktopRectOf(box);
    auto product = SamplePicture("DATA1/seihin.mbm");
    EXPECT_EQ(r.Width(), product->GetWidth());
    EXPECT_EQ(r.Height(), product->GetHeight());
    EXPECT_EQ(r.left, (GetParam().cx - product->GetWidth()) / 2);
    EXPECT_EQ(r.top, (GetParam().cy - product->GetHeight()) / 2);
    const gdi::Surface shot = Shot();
    EXPECT_TRUE(golden::HasInk(shot, InBox(box, kVersionArea), kVersionInk, 80));
    EXPECT_EQ(golden::CountInk(shot, InBox(box, kReleaseArea), kVersionInk), 0)
        << "only \"Version 1.01\", never the release part";
    EXPECT_TRUE(ButtonShows(0));
    gdi::WritePng(shot, ShotPath("about_box_" + SizeName()));
    // The area is cut out at the box's own rectangle, so one stored picture fits all three
    // desktops. kVersionArea is passed without InBox because skipped rectangles are relative to
    // that area; the ink probes above cover the text instead.
    EXPECT_TRUE(golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom},
                                      "about_box", {kVersionArea}));
    // The press ends this step, and the next step finds the button already drawn in its pressed
    // look.
    PressAt(kAboutButtonX + 30, kAboutButtonY + 10);
  });
  Then([&] {
    EXPECT_TRUE(ButtonShows(1));
    ReleaseAt(kAboutButtonX + 30, kAboutButtonY + 10);
  });
  EXPECT_EQ(RunBox(), 0) << "the button ends the box with 0";
  EXPECT_EQ(StepsDone(), 2u);
  std::vector<std::string> played;
  for (const av::SoundPlayRecord& rec : av::SoundPlayLog()) played.push_back(rec.label);
  // Two sounds in this order are expected: the opening one, then the press. The release adds none.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NE(played[0].find(GetSoundEffectName(49)), std::string::npos) << "the opening";
  EXPECT_NE(played[1].find(GetSoundEffectName(42)), std::string::npos) << "the press";
  ShutdownDirectSound();
}

// The width alone names each case, so a further size with a width already listed would need
// another naming scheme.
INSTANTIATE_TEST_SUITE_P(Screens, AboutBoxAtEachSize,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx); });

TEST_F(AboutBoxTest, ReleasingOutsideTheButtonRestoresItAndKeepsTheBoxOpen) {
  InitDirectSound(host_);
  av::ClearSoundPlayLog();
  Then([] { PressAt(kAboutButtonX + 5, kAboutButtonY + 5); });
  // The button is still held from the step before. That this press is ignored shows in the sound
  // log, which ends with two entries instead of three.
  Then([] { PressAt(kAboutButtonX + 40, kAboutButtonY + 20); });  // a second press: nothing
  Then([] {
    EXPECT_TRUE(ButtonShows(1));
    // The button covers columns kAboutButtonX to kAboutButtonX + kAboutButtonWidth - 1, so this is
    // the nearest column that counts as outside.
    ReleaseAt(kAboutButtonX + kAboutButtonWidth, kAboutButtonY + 5);  // one pixel right of it
  });
  Then([] {
    ASSERT_NE(ShownBox(), nullptr) << "still open";
    EXPECT_TRUE(ButtonShows(0));
    win::headless::PressKey(win::VK_ESCAPE);
  });
  EXPECT_EQ(RunBox(), 0) << "Escape ends it with 0";
  EXPECT_EQ(StepsDone(), 4u);
  EXPECT_EQ(av::SoundPlayLog().size(), 2u) << "the opening and one press";
  ShutdownDirectSound();
}

TEST_F(AboutBoxTest, EnterEndsTheBoxWithOneAndShowAboutBoxAnswersOne) {
  Then([] { win::headless::PressKey(win::VK_RETURN); });
  EXPECT_EQ(RunBox(), 1);
  Then([] { win::headless::PressKey(win::VK_ESCAPE); });
  // Escape makes the box itself end with 0, yet ShowAboutBox answers 1, so its answer doesn't tell
  // how the box was closed. StepsDone counts the steps of both boxes.
  EXPECT_EQ(ShowAboutBox(host_), 1);
  EXPECT_EQ(StepsDone(), 2u);
}

class AboutBoxSmallScreen : public AboutBoxTest {
 protected:
  void SetUp() override {
    win::SetDesktopSize(640, 480);
    AboutBoxTest::SetUp();
  }
};

TEST_F(AboutBoxSmallScreen, APictureLargerThanTheScreenStandsAtTheTopLeft) {
  // This has to come before the copy, which writes into the folder it prepares. No product picture
  // is in the list, so the 800-pixel-wide wall picture can take that name.
  UseProgramFolderWith({"palette.mbm", "DATA1/Err_bt.mbm"});
  std::filesystem::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/Wall/Wall_m00.bmp",
                             std::filesystem::path(own_folder_.Path()) / "DATA1/seihin.mbm");
  Then([] {
    const win::Rect r = DesktopRectOf(ShownBox());
    // Plain centring would give (640 - 800) / 2 = -80, so the position has to be held at 0.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.Width(), 800);
    win::headless::PressKey(win::VK_ESCAPE);
  });
  RunBox();
  EXPECT_EQ(StepsDone(), 1u);
}

TEST_F(AboutBoxTest, WithoutItsPictureTheBoxTakesItsTemplatesSizeCentredAndStillCloses) {
  UseProgramFolderWith({"palette.mbm", "DATA1/Err_bt.mbm"});
  win::ClearMessageBoxLog();
  Then([] {
    const win::Hwnd box = ShownBox();
    ASSERT_NE(box, nullptr);
    const win::Rect r = DesktopRectOf(box);
    EXPECT_EQ(r.Width(), kAboutTemplateWidth);
    EXPECT_EQ(r.Height(), kAboutTemplateHeight);
    // The left margin must equal the right one, 1024 - r.right. One pixel is allowed because an
    // odd remainder can't be split evenly. The numbers rely on this fixture's desktop being 1024 x
    // 768.
    EXPECT_NEAR(r.left, 1024 - r.right, 1);
    EXPECT_NEAR(r.top, 768 - r.bottom, 1);
    EXPECT_TRUE(golden::HasInk(Shot(), InBox(box, kVersionArea), kVersionInk, 80));
    PressAt(kAboutButtonX + 30, kAboutButtonY + 10);
  });
  Then([] { ReleaseAt(kAboutButtonX + 30, kAboutButtonY + 10); });
  EXPECT_EQ(RunBox(), 0);
  EXPECT_EQ(StepsDone(), 2u);
  EXPECT_TRUE(win::MessageBoxLog().empty()) << "no message for the missing picture";
}

}  // namespace about_box_test_cases
}  // namespace shell_test
