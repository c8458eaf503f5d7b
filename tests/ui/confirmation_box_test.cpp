// The confirmation box answered as a player does: clicks on OK (button 1) and Cancel (button 2),
// Enter and Escape; the advisor's face, the three lines, the debug switch that answers OK
// without a box, and what missing pictures or a box without anything to draw on do.
#include "platform/win/message_box_log_probe.h"
#include "ui/confirmation_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "box_world.h"
#include "core/field.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "platform/av/sound.h"
#include "resources/box_templates.h"
#include "ui/bitmap_buttons.h"
#include "ui/bitmap_buttons_probe.h"

namespace box_test {
namespace confirmation_box_test_cases {

// The same colour that text drawn with colour code 0 is expected to have.
constexpr gdi::ColorRef kLineInk = gdi::Rgb(192, 220, 192);
// "op1_bt1.bmp"'s face, and the sunken face place of "Diarog1.bmp".
constexpr gdi::ColorRef kButtonFace = gdi::Rgb(51, 102, 170);
constexpr gdi::ColorRef kFacePlace = gdi::Rgb(35, 35, 35);

// Holds the text the box shows and the helpers that answer it. Steps must be queued with Then or
// ThenPress before Ask, which returns only when the box is done; the steps look up the box while
// it is open.
class ConfirmationBoxTest : public BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    std::snprintf(text_.lines[0], sizeof text_.lines[0], "ゲームを終了します。");
    std::snprintf(text_.lines[1], sizeof text_.lines[1], "よろしいですか？");
    // Left empty so that the face test can expect no ink in the third line.
    text_.lines[2][0] = 0;
  }
  // The advisor of the game image, corps 17, led by commander 17 with face 17.
  static void MakeAdvisor(int corps, int face) {
    // The face is found through a chain: this byte names the corps, the corps record its
    // commander, the commander record the face. The commander gets the same number as the corps,
    // and the byte limits that number to 255.
    GetGameImageBlock()[GameImageLayout::kAdvisorCorps] = static_cast<uint8_t>(corps);
    model::SetU16(GetCorpsBlock() + CorpsRecord::kSize * corps, CorpsRecord::kCommander,
                  static_cast<uint16_t>(corps));
    model::SetU16(GetCommanderBlock() + CommanderRecord::kSize * corps, CommanderRecord::kFace,
                  static_cast<uint16_t>(face));
  }
  int Ask() {
    // The box works on text_ itself, so its changes can be checked after Ask. Resetting the
    // pointer afterwards keeps it from outliving the fixture.
    SetConfirmation(&text_);
    const int answer = RunConfirmationBox(host_);
    SetConfirmation(nullptr);
    return answer;
  }
  void ThenPress(int button) {
    // The button is looked up inside the step, because it does not exist until the box has opened.
    Then([button] { ClickCentreOf(FindBitmapButton(button)); });
  }
  static gdi::Rect LineOnDesktop(int i) {
    // Usable only inside a step, since the place is worked out from the box on show.
    const win::Point p =
        OnDesktop(ShownBox(), kConfirmLineLeft, kConfirmLineTop + kConfirmLineStep * i);
    return gdi::Rect{p.x, p.y, p.x + (kConfirmLineRight - kConfirmLineLeft),
                     p.y + kConfirmLineHeight};
  }
  static gdi::ColorRef InBox(int x, int y) {
    const win::Point p = OnDesktop(ShownBox(), x, y);
    return DesktopPixel(p.x, p.y);
  }

  // Starts zeroed, so a face of 17 after Ask can only have been written while the box ran.
  ConfirmationText text_{};
};

// One way to answer the box, with the expected result of Ask and the number of the sound that must
// follow the opening one.
struct AnswerCase {
  const char* name;
  int button;  // 0: a key instead
  int key;
  int answer;
  int sound;
};

TEST_F(ConfirmationBoxTest, OkAndCancelAnswerOneAndZeroByClickOrKeyWithTheirSounds) {
  InitDirectSound(host_);
  ASSERT_TRUE(IsDirectSoundActive());
  const AnswerCase cases[] = {
      {"a click on OK", 1, 0, 1, 38},
      {"a click on Cancel", 2, 0, 0, 10},
      {"Enter", 0, win::VK_RETURN, 1, 38},
      {"Escape", 0, win::VK_ESCAPE, 0, 10},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that entries 0 and 1 below belong to this box alone.
    av::ClearSoundPlayLog();
    if (c.button != 0) {
      ThenPress(c.button);
    } else {
      Then([&c] { win::headless::PressKey(c.key); });
    }
    EXPECT_EQ(Ask(), c.answer);
    // Stops the test on a wrong count, because the next lines index both entries.
    ASSERT_EQ(av::SoundPlayLog().size(), 2u);
    // Sound 49 comes first whatever the answer; the second depends on it, so Escape must log 49
    // and then 10.
    EXPECT_NE(av::SoundPlayLog()[0].label.find(GetSoundEffectName(49)), std::string::npos);
    EXPECT_NE(av::SoundPlayLog()[1].label.find(GetSoundEffectName(c.sound)), std::string::npos);
  }
  ShutdownDirectSound();
}

TEST_F(ConfirmationBoxTest, DebugSwitchThreeAnswersOkWithoutShowingTheBoxUntilItIsTurnedOff) {
  SetDebugFlag(3, 1);
  EXPECT_EQ(Ask(), 1);
  // No step was queued, as no box should open to take one.
  EXPECT_EQ(StepsDone(), 0u);
  SetDebugFlag(3, 0);
  // Cancel is pressed because its 0 cannot be mistaken for the switch's answer of 1.
  ThenPress(2);
  EXPECT_EQ(Ask(), 0);
  EXPECT_EQ(StepsDone(), 1u);
}

TEST_F(ConfirmationBoxTest, TheAdvisorsFaceShowsBesideTheLines) {
  MakeAdvisor(17, 17);
  // The probes run as a step because the box is gone from the desktop once Ask returns.
  Then([] {
    const gdi::Surface shot = Shot();
    // The face's uniform fills the bottom of its place; the place itself shows where no face is.
    EXPECT_NE(InBox(kConfirmFaceX + 42, kConfirmFaceY + 92), kFacePlace);
    EXPECT_EQ(InBox(kConfirmFaceX + 2, kConfirmFaceY + 2), kFacePlace);
    EXPECT_TRUE(golden::HasInk(shot, LineOnDesktop(0), kLineInk, 20));
    EXPECT_TRUE(golden::HasInk(shot, LineOnDesktop(1), kLineInk, 20));
    EXPECT_EQ(golden::CountInk(shot, LineOnDesktop(2), kLineInk), 0);
  });
  ThenPress(1);
  EXPECT_EQ(Ask(), 1);
  EXPECT_EQ(text_.face, 17);
}

TEST_F(ConfirmationBoxTest, FaceByteZeroShowsNoFaceWhenCorpsZerosCommanderHasNone) {
  MakeAdvisor(0, 0);
  // This is the point the face covers in the test above; with face 0 the sunken place must still
  // show there.
  Then([] { EXPECT_EQ(InBox(kConfirmFaceX + 42, kConfirmFaceY + 92), kFacePlace); });
  ThenPress(1);
  EXPECT_EQ(Ask(), 1);
  EXPECT_EQ(text_.face, 0);
}

TEST_F(ConfirmationBoxTest, ALineCutInsideACharacterShowsOnlyItsWholeCharacters) {
  // A skill name of twelve full-width characters: "特殊能力%sを" into 32 bytes ends half-way
  // through the twelfth.
  const std::string name = std::string("一二三四五六七八九十") + "壱弐";
  std::snprintf(text_.lines[0], sizeof text_.lines[0], "特殊能力%sを", name.c_str());
  // At two bytes a character the prefix takes 8 bytes and the name 24. The buffer keeps 31 and a
  // terminator, so 23 bytes of the name remain: eleven characters and half of the twelfth.
  ASSERT_EQ(std::strlen(text_.lines[0]), 31u);
  // The second line gets the first 30 bytes, the fifteen whole characters, as the picture to
  // match.
  std::memcpy(text_.lines[1], text_.lines[0], 30);
  text_.lines[1][30] = 0;
  Then([] {
    const gdi::Surface shot = Shot();
    const int cut = golden::CountInk(shot, LineOnDesktop(0), kLineInk);
    // Without this check two blank lines would pass as equal.
    EXPECT_GT(cut, 0);
    EXPECT_EQ(cut, golden::CountInk(shot, LineOnDesktop(1), kLineInk));
  });
  ThenPress(1);
  Ask();
}

TEST_F(ConfirmationBoxTest, WithoutTheButtonSheetsTheInvisibleButtonsStillAnswerTheKeyboard) {
  UseProgramFolderWith({"DATA1/Diarog1.bmp"});
  Then([] {
    // Shows that the button's face was not drawn, so the key is answered by a button nobody can
    // see.
    EXPECT_NE(InBox(kConfirmOkX + 10, kConfirmButtonY + 10), kButtonFace);
    win::headless::PressKey(win::VK_RETURN);
  });
  EXPECT_EQ(Ask(), 1);
  // The first step was used up by the first box; the second needs its own.
  Then([] { win::headless::PressKey(win::VK_ESCAPE); });
  EXPECT_EQ(Ask(), 0);
}

TEST_F(ConfirmationBoxTest, WithoutTheBackgroundTheBoxHasItsTemplatesSizeAndWorkingButtons) {
  // Only the pictures for OK and Cancel are there; with no background to take a size from, the
  // template's must hold.
  UseProgramFolderWith({"DATA1/op1_bt1.bmp", "DATA1/op1_bt2.bmp"});
  Then([] {
    const win::Rect r = DesktopRectOf(ShownBox());
    EXPECT_EQ(r.right - r.left, kBoxTemplateWidth);
    EXPECT_EQ(r.bottom - r.top, kBoxTemplateHeight);
    EXPECT_EQ(InBox(kConfirmOkX + 10, kConfirmButtonY + 5), kButtonFace);
    EXPECT_TRUE(golden::HasInk(Shot(), LineOnDesktop(0), kLineInk, 20));
  });
  ThenPress(1);
  EXPECT_EQ(Ask(), 1);
  // A missing background must not raise a message box either.
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ConfirmationBoxTest, ABoxWithNothingToDrawOnAnswersCancelAtOnce) {
  UseProgramFolderWith({});
  win::DialogTemplate nothing;
  // Only the style is set, and the program folder holds no pictures, so neither source gives the
  // box anything to draw on.
  nothing.style = win::WS_POPUP;
  win::RegisterDialogTemplate(IDD_PICTURE_BOX, nothing);
  // With no step queued, Ask has to return by itself, and with Cancel, so that a box nobody saw
  // confirms nothing.
  EXPECT_EQ(Ask(), 0);
  EXPECT_EQ(StepsDone(), 0u);
  // The early end must leave no buttons registered.
  EXPECT_EQ(CountBitmapButtons(), 0);
}

}  // namespace confirmation_box_test_cases
}  // namespace box_test
