// The name-entry dialog answered as a player does: a click into the field, typed text, a click
// on OK or Cancel (or Enter and Escape). The byte limits of both modes cut at character
// boundaries; Cancel forgets what was typed; blanks at the end of the initial text are not shown.
#include <gtest/gtest.h>

#include <string>

#include "box_world.h"
#include "resources/box_templates.h"
#include "ui/bitmap_buttons.h"
#include "ui/name_entry_dialog.h"
#include "ui/whole_characters.h"

namespace box_test {
namespace name_entry_test_cases {

// Drives the modal name entry from a script and checks which name comes out. A test sets the
// initial text and mode, queues its steps with Then, and opens the dialog; the steps have to be
// queued first, because the opening call returns only once the dialog has ended. The result is
// then read through GetEnteredName, where null means cancelled. The last test checks the
// byte-cutting helpers directly, without a dialog.
class NameEntryTest : public BoxWorld {
 protected:
  // Looks the field up afresh from the box on show, so it belongs inside a step, when the dialog
  // exists, and not in the code that queues steps.
  static win::Hwnd Edit() { return win::GetDlgItem(ShownBox(), kNameEditId); }
  void ThenType(const std::string& text) {
    // The click and the typing are separate steps, and the text is captured by value because it is
    // used only after this function has returned.
    Then([] { ClickCentreOf(Edit()); });
    Then([text] { win::headless::TypeText(text); });
  }
  void ThenPress(int button) {
    // Button 1 is OK and 2 is Cancel; the window is looked up when the step runs, since it does
    // not exist yet while queueing.
    Then([button] { ClickCentreOf(FindBitmapButton(button)); });
  }
};

struct LimitCase {
  const char* name;
  int mode;
  std::string typed;
  std::string entered;
};

TEST_F(NameEntryTest, TypedNamesAreCutToTheModesLengthAtCharacterBoundaries) {
  const std::string a25(25, 'a');
  // Limits count bytes, and a full-width character takes two. After 19 letters the next character
  // would need bytes 20 and 21, so mode 1 drops it whole and keeps 19. Eleven such characters make
  // 22 bytes, of which ten characters, or 20 bytes, remain.
  const LimitCase cases[] = {
      {"25 bytes in mode 1 keep 20", 1, a25, a25.substr(0, 20)},
      {"25 bytes in mode 2 keep 16", 2, a25, a25.substr(0, 16)},
      {"a character across byte 20 is left out", 1, std::string(19, 'b') + "軍団",
       std::string(19, 'b')},
      {"a character across byte 16 is left out", 2, std::string(15, 'c') + "軍団",
       std::string(15, 'c')},
      {"ten full-width characters fill mode 1", 1, "一二三四五六七八九十壱",
       "一二三四五六七八九十"},
      {"a short name is kept whole", 3, "第七軍", "第七軍"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetNameEntryText("", c.mode);
    ThenType(c.typed);
    ThenPress(1);
    EXPECT_EQ(OpenNameEntryDialog(host_), 1);
    // Stops the test on null, because building a std::string from a null pointer is undefined.
    ASSERT_NE(GetEnteredName(), nullptr);
    EXPECT_EQ(std::string(GetEnteredName()), c.entered);
    EXPECT_EQ(GetNameEntryMode(), c.mode);
  }
}

TEST_F(NameEntryTest, CancelForgetsWhatWasTyped) {
  SetNameEntryText("第一軍", 1);
  ThenType("追加");
  ThenPress(2);
  // The return value is 1 here just as after OK, so it cannot tell the two apart; the null name
  // and the mode reset to 0 do. Even the initial text is not handed back.
  EXPECT_EQ(OpenNameEntryDialog(host_), 1);
  EXPECT_EQ(GetEnteredName(), nullptr);
  EXPECT_EQ(GetNameEntryMode(), 0);
}

TEST_F(NameEntryTest, EnterTakesTheNameAndEscapeCancels) {
  SetNameEntryText("", 1);
  ThenType("北方軍");
  Then([] { win::headless::PressKey(win::VK_RETURN); });
  OpenNameEntryDialog(host_);
  ASSERT_NE(GetEnteredName(), nullptr);
  EXPECT_STREQ(GetEnteredName(), "北方軍");

  SetNameEntryText("南方軍", 1);
  Then([] { win::headless::PressKey(win::VK_ESCAPE); });
  OpenNameEntryDialog(host_);
  EXPECT_EQ(GetEnteredName(), nullptr);
}

// The keys go to the edit line as the entry opens, without a click into it first: the caret
// stands after the proposed name, so the player takes it back or types on.
TEST_F(NameEntryTest, TheKeysGoToTheFieldAsTheEntryOpens) {
  SetNameEntryText("第一軍", 1);
  Then([] {
    EXPECT_EQ(win::GetFocus(), Edit());
    // One Backspace removes both bytes of the last character, leaving "第一" for the typed character
    // to complete.
    win::headless::PressKey(win::VK_BACK);
    win::headless::TypeText("団");
  });
  Then([] { win::headless::PressKey(win::VK_RETURN); });
  OpenNameEntryDialog(host_);
  ASSERT_NE(GetEnteredName(), nullptr);
  EXPECT_STREQ(GetEnteredName(), "第一団");
}

TEST_F(NameEntryTest, TheInitialTextIsShownWithoutItsTrailingBlanksInTheModesWidth) {
  struct WidthCase {
    int mode;
    int width;
  };
  for (const WidthCase c : {WidthCase{1, kNameEditWideWidth}, WidthCase{2, kNameEditNarrowWidth}}) {
    SetNameEntryText("第一軍   ", c.mode);
    Then([c] {
      ASSERT_NE(Edit(), nullptr);
      EXPECT_EQ(win::GetWindowTextString(Edit()), "第一軍");
      win::Rect r;
      win::GetClientRect(Edit(), &r);
      EXPECT_EQ(r.right - r.left, c.width);
      EXPECT_EQ(r.bottom - r.top, kNameEditHeight);
    });
    // Nothing is typed, so the name taken is the initial text, and its three trailing blanks must
    // not come back with it.
    ThenPress(1);
    OpenNameEntryDialog(host_);
    EXPECT_STREQ(GetEnteredName(), "第一軍") << c.mode;
  }
}

TEST_F(NameEntryTest, TheArmyIsNamedByTypingItsName) {
  Then([] {
    ClickCentreOf(Edit());
    // One press for each of the three characters of the proposed name. This relies on the caret
    // standing behind the text after the click; otherwise part of the old name would remain.
    for (int i = 0; i < 3; ++i) win::headless::PressKey(win::VK_BACK);
  });
  Then([] { win::headless::TypeText("東部方面隊"); });
  ThenPress(1);
  // No SetNameEntryText call comes before this: the proposed name goes in as an argument and the
  // entered one is the return value.
  const char* name = AskArmyName(host_, "第一軍");
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "東部方面隊");
}

TEST_F(NameEntryTest, WithoutTheButtonSheetsTheInvisibleButtonsStillAnswer) {
  UseProgramFolderWith({"DATA1/Diarog2.bmp"});
  SetNameEntryText("", 2);
  ThenType("守備隊");
  ThenPress(1);  // at the place of OK, which shows nothing
  OpenNameEntryDialog(host_);
  EXPECT_STREQ(GetEnteredName(), "守備隊");
}

TEST_F(NameEntryTest, ADialogWithNothingToDrawOnEndsAsCancelled) {
  UseProgramFolderWith({});
  win::DialogTemplate nothing;
  nothing.style = win::WS_POPUP;
  win::RegisterDialogTemplate(IDD_PICTURE_BOX, nothing);
  // No steps are queued, so the dialog has to end without any answer. It still returns 1, and the
  // initial text is dropped as on Cancel.
  SetNameEntryText("第一軍", 1);
  EXPECT_EQ(OpenNameEntryDialog(host_), 1);
  EXPECT_EQ(GetEnteredName(), nullptr);
  EXPECT_EQ(StepsDone(), 0u);
}

struct WholeCase {
  const char* name;
  std::string text;
  size_t limit;
  size_t length;
};

TEST(WholeCharacters, CutsNeverLeaveHalfACharacter) {
  // Both limit and length are in bytes. "ab軍" is four bytes long: a limit of 3 splits the last
  // character and gives 2, while 4 keeps everything. A lead byte without its second half is
  // dropped even when the limit is far off.
  const WholeCase cases[] = {
      {"plain text under the limit", "abc", 20, 3},
      {"plain text cut at the limit", "abcdef", 4, 4},
      {"a character across the limit", "ab軍", 3, 2},
      {"a character ending at the limit", "ab軍", 4, 4},
      {"a lone lead byte at the end", std::string("ab") + '\x8C', 20, 2},
      {"snprintf cut a line in two", std::string("特殊能力") + '\x93', 31, 8},
      {"nothing", "", 5, 0},
  };
  for (const WholeCase& c : cases)
    EXPECT_EQ(WholeCharacterLength(c.text.c_str(), c.limit), c.length) << c.name;
  // The terminator takes one of the four bytes, leaving three for text. "a軍" fills them exactly,
  // whereas in "ab軍" the last character would need a fourth and is left out.
  char out[4];
  CopyWholeCharacters(out, sizeof out, "a軍b");
  EXPECT_STREQ(out, "a軍");
  CopyWholeCharacters(out, sizeof out, "ab軍");
  EXPECT_STREQ(out, "ab");
}

}  // namespace name_entry_test_cases
}  // namespace box_test
