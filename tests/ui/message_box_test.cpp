// The message box: the typed text and its line breaks, the button's press and release, its
// sounds, and what a text too long for the box, a missing picture or a box without anything to
// draw on do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/message_box_log_probe.h"
#include "tests/support/golden.h"
#include "box_world.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/av/sound.h"
#include "resources/box_templates.h"
#include "ui/message_box_dialog.h"

namespace box_test {
namespace message_box_test_cases {

// The typewriter's ink: style 0 of the styled texts.
constexpr gdi::ColorRef kTextInk = gdi::Rgb(0, 255, 128);
// "Err_bt.mbm"'s faces: normal and pressed.
constexpr gdi::ColorRef kButtonNormal = gdi::Rgb(51, 102, 170);
constexpr gdi::ColorRef kButtonPressed = gdi::Rgb(0, 51, 85);

class MessageBoxTest : public BoxWorld {
 protected:
  // Ink of the typed text in cells [from, to) of line `line` (8 x 16 pixels a cell).
  static int InkIn(const gdi::Surface& shot, win::Hwnd box, int line, int from, int to) {
    const win::Point at = OnDesktop(box, kMessageTextLeft, kMessageTextTop);
    const gdi::Rect cells{at.x + 8 * from, at.y + 16 * line, at.x + 8 * to, at.y + 16 * line + 16};
    return golden::CountInk(shot, cells, kTextInk);
  }
  static gdi::ColorRef ButtonFace(win::Hwnd box) {
    const win::Point p = OnDesktop(box, kMessageButtonX + 6, kMessageButtonY + 4);
    return DesktopPixel(p.x, p.y);
  }
  // Closes the box with a click on its button.
  void ThenClickOk() {
    Then([] { ClickInBox(kMessageButtonX + 20, kMessageButtonY + 10); });
  }
};

struct LineCase {
  const char* name;
  const char* text;
  // Cells of line 0 and of line 1 that hold ink; a line with [0, 0) holds none.
  int line0_from, line0_to, line1_from, line1_to;
};

TEST_F(MessageBoxTest, TheTextIsTypedIntoItsLinesBrokenAtCrLfWithClosingMarksHanging) {
  const LineCase cases[] = {
      {"CR LF breaks the line", "上書き保存を\r\n失敗しました。", 0, 12, 0, 14},
      {"twelve full-width characters fill a line", "一二三四五六七八九十一二三", 0, 24, 0, 2},
      {"a closing mark hangs as the thirteenth", "一二三四五六七八九十一二。", 0, 26, 0, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Then([&c] {
      const win::Hwnd box = ShownBox();
      ASSERT_NE(box, nullptr);
      const gdi::Surface shot = Shot();
      EXPECT_GT(InkIn(shot, box, 0, c.line0_from, c.line0_to), 0);
      EXPECT_EQ(InkIn(shot, box, 0, c.line0_to, 26), 0);
      if (c.line1_to > c.line1_from) {
        EXPECT_GT(InkIn(shot, box, 1, c.line1_from, c.line1_to), 0);
      }
      EXPECT_EQ(InkIn(shot, box, 1, c.line1_to, 26), 0);
      EXPECT_EQ(InkIn(shot, box, 2, 0, 26), 0);
    });
    ThenClickOk();
    EXPECT_EQ(ShowMessageBox(host_, c.text), 0);
  }
}

TEST_F(MessageBoxTest, APressMovedOutAndReleasedOutsideLeavesTheBoxOpen) {
  Then([] {
    const win::Hwnd box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ButtonFace(box), kButtonNormal);
    // Away from where the closing click lands, which would make it a double click.
    const win::Point in = OnDesktop(box, kMessageButtonX + 50, kMessageButtonY + 14);
    win::headless::MoveMouse(in.x, in.y);
    win::headless::MouseDown(in.x, in.y);
  });
  Then([] {
    EXPECT_EQ(ButtonFace(ShownBox()), kButtonPressed);
    const win::Point out = OnDesktop(ShownBox(), kMessageButtonX - 40, kMessageButtonY + 10);
    win::headless::MoveMouse(out.x, out.y);
    win::headless::MouseUp(out.x, out.y);
  });
  Then([] {
    ASSERT_NE(ShownBox(), nullptr) << "the box closed on a release outside its button";
    EXPECT_EQ(ButtonFace(ShownBox()), kButtonNormal);
  });
  ThenClickOk();
  EXPECT_EQ(ShowMessageBox(host_, "テスト"), 0);
  EXPECT_EQ(StepsDone(), 4u);
}

TEST_F(MessageBoxTest, TheButtonAnswersInsideItsAreaWithoutTheRightAndBottomEdges) {
  struct Click {
    int x, y;
    bool closes;
  };
  const Click clicks[] = {
      {kMessageButtonHitRight, kMessageButtonY + 5, false},
      {kMessageButtonX + 5, kMessageButtonHitBottom, false},
      {kMessageButtonX - 1, kMessageButtonY + 5, false},
      {kMessageButtonX + 5, kMessageButtonY - 1, false},
      {kMessageButtonHitRight - 1, kMessageButtonHitBottom - 1, true},
  };
  for (const Click& c : clicks) {
    Then([c] { ClickInBox(c.x, c.y); });
    if (!c.closes) {
      Then([c] { EXPECT_NE(ShownBox(), nullptr) << c.x << ", " << c.y; });
    }
  }
  EXPECT_EQ(ShowMessageBox(host_, "範囲"), 0);
  EXPECT_EQ(StepsDone(), 9u);
}

TEST_F(MessageBoxTest, SoundsOfTypingOpeningAndPressing) {
  InitDirectSound(host_);
  ASSERT_TRUE(IsDirectSoundActive());
  av::ClearSoundPlayLog();
  ThenClickOk();
  ShowMessageBox(host_, "音");
  std::vector<std::string> played;
  for (const av::SoundPlayRecord& r : av::SoundPlayLog()) played.push_back(r.label);
  // The text is typed at once while the box is set up, so the end of typing (5) sounds before
  // the opening (49); the press is 42.
  ASSERT_EQ(played.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(played[i].find(GetSoundEffectName(std::vector<int>{5, 49, 42}[i])), std::string::npos)
        << played[i];
  ShutdownDirectSound();
}

TEST_F(MessageBoxTest, ALongTextIsCutTo519BytesAndEveryNewPageStartsOnAClearedArea) {
  // 519 bytes fill five pages of 96 cells and 39 cells of a sixth; what lies beyond is not
  // shown. The last page shows only its own 39 cells: line 0 whole, 15 cells of line 1.
  const std::string text = std::string(519, 'a') + std::string(100, 'b');
  Then([] {
    const win::Hwnd box = ShownBox();
    const gdi::Surface shot = Shot();
    EXPECT_GT(InkIn(shot, box, 0, 0, 24), 0);
    EXPECT_GT(InkIn(shot, box, 1, 0, 15), 0);
    EXPECT_EQ(InkIn(shot, box, 1, 15, 26), 0);
    EXPECT_EQ(InkIn(shot, box, 2, 0, 26), 0);
    EXPECT_EQ(InkIn(shot, box, 3, 0, 26), 0);
  });
  ThenClickOk();
  EXPECT_EQ(ShowMessageBox(host_, text.c_str()), 0);
}

TEST_F(MessageBoxTest, WithoutItsPicturesTheBoxKeepsItsTemplateSizeTextAndButtonPlace) {
  UseProgramFolderWith({});
  Then([] {
    const win::Hwnd box = ShownBox();
    ASSERT_NE(box, nullptr);
    const win::Rect r = DesktopRectOf(box);
    EXPECT_EQ(r.right - r.left, kBoxTemplateWidth);
    EXPECT_EQ(r.bottom - r.top, kBoxTemplateHeight);
    EXPECT_GT(InkIn(Shot(), box, 0, 0, 8), 0);
  });
  ThenClickOk();
  EXPECT_EQ(ShowMessageBox(host_, "画像なし"), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(MessageBoxTest, ABoxWithNothingToDrawOnShowsItsTextInTheSystemBoxAndEndsAtOnce) {
  UseProgramFolderWith({});
  win::DialogTemplate nothing;  // no background and no size: no drawing surface can be made
  nothing.style = win::WS_POPUP;
  win::RegisterDialogTemplate(IDD_MESSAGE_BOX, nothing);
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += "あ";  // 600 bytes: the 519-byte cut falls inside a character
  EXPECT_EQ(ShowMessageBox(host_, text.c_str()), 0);
  ASSERT_FALSE(win::MessageBoxLog().empty());
  EXPECT_EQ(win::MessageBoxLog().back().text, text.substr(0, 518));
  EXPECT_EQ(StepsDone(), 0u);
}

}  // namespace message_box_test_cases
}  // namespace box_test
